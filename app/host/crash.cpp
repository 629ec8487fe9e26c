/*
 * Keeps crash reports as files in the logs folder and decides whether the newest still has to be
 * shown. The second in a report's file name is its only timestamp: listing, pruning and the
 * comparison with the acknowledged marker all rest on it, never on file dates. Writing and
 * dismissing raise when there is no data folder yet, while `last_crash` then simply finds nothing.
 */
#include "app/host/crash.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/error/error.hpp"
#include "app/host/app_info.hpp"
#include "app/host/files.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"
#include "app/host/text.hpp"

namespace bt {
namespace fs = std::filesystem;

namespace {

// An unsigned decimal number with at most one leading '+', fitting 64 bits.
std::optional<std::uint64_t> parse_seconds(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "+5" gives 5, while "12a", "++5", "-5" and a number beyond
    // 64 bits give none.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    // All-blank text must end here, as the substring below needs a position to start from.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Creates the report file under a name no other file has: "crash-{now}.txt", then
// "crash-{now}-{n}.txt" with the clock read again for every further attempt.
fs::path create_report_file(const fs::path& logs, std::string_view text) {
    fs::path path = logs / fmt::format("crash-{}.txt", unix_now());
    for (std::uint64_t n = 1;; ++n) {
        std::error_code ec;
        if (!fs::exists(path, ec)) {
            // O_EXCL makes creation fail if another process took the name after the check above.
            // EEXIST then leads to the next name, and any other error is raised.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                write_file(path, text);
                return path;
            }
            if (errno != EEXIST) raise(AppError::file(os_error_text(errno)));
        }
        path = logs / fmt::format("crash-{}-{}.txt", unix_now(), n);
    }
}

}  // namespace

std::string_view system_name() {
#if defined(__x86_64__)
    return "linux x86_64";
#elif defined(__aarch64__)
    return "linux aarch64";
#else
    return "linux unknown";
#endif
}

std::string format_crash_report(std::string_view kind, std::string_view message, std::string_view detail) {
    return fmt::format("{} {}\n{}: {}\nWhen: {}\nSystem: {}\n\n{}\n", kProductName, kAppVersion, kind, message,
                       log_stamp(unix_now()), system_name(), detail);
}

fs::path logs_folder() {
    const auto folder = data_folder();
    if (!folder) raise(AppError::fixed("logs aren't available yet"));
    return *folder / "logs";
}

fs::path write_crash_report(std::string_view text) {
    const fs::path logs = logs_folder();
    make_folder(logs);
    const fs::path written = create_report_file(logs, text);
    auto reports = list_crash_reports(logs);
    // The list is oldest first, so with 12 reports indexes 0 and 1 are removed. Adding on the left
    // avoids the unsigned wrap that subtracting would cause with fewer than ten. A failed removal
    // is ignored, since the new report is already written.
    for (std::size_t i = 0; i + kKeptCrashReports < reports.size(); ++i) {
        std::error_code ignored;
        fs::remove(reports[i].path, ignored);
    }
    return written;
}

std::vector<CrashEntry> list_crash_reports(const fs::path& folder) {
    std::vector<CrashEntry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string stem = it->path().stem().string();
        if (!valid_utf8(stem) || !stem.starts_with("crash-")) continue;
        const std::string_view rest = std::string_view(stem).substr(6);
        // Takes the digits up to the next hyphen, so "crash-1700" and "crash-1700-2" both give
        // 1700; without a hyphen the whole rest is read.
        const auto seconds = parse_seconds(rest.substr(0, rest.find('-')));
        if (seconds) entries.push_back({*seconds, it->path()});
    }
    std::sort(entries.begin(), entries.end(), [](const CrashEntry& a, const CrashEntry& b) {
        return a.time != b.time ? a.time < b.time : a.path < b.path;
    });
    return entries;
}

std::optional<CrashReport> last_crash() {
    const auto folder = data_folder();
    if (!folder) return std::nullopt;
    const fs::path logs = *folder / "logs";
    const auto marker = read_file(logs / "acknowledged");
    // A missing or malformed marker counts as 0, so nothing has been acknowledged.
    const std::uint64_t acknowledged = marker ? parse_seconds(trim(*marker)).value_or(0) : 0;
    const auto reports = list_crash_reports(logs);
    // A report from the very second of the dismissal counts as seen.
    if (reports.empty() || reports.back().time <= acknowledged) return std::nullopt;
    return CrashReport{reports.back().time, read_file(reports.back().path).value_or("")};
}

void dismiss_crash() {
    const fs::path logs = logs_folder();
    make_folder(logs);
    write_file(logs / "acknowledged", std::to_string(unix_now()));
}

}  // namespace bt
