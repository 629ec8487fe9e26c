/*
 * Turns clock seconds into UTC dates and appends stamped lines to the log. Each entry opens and
 * closes the file anew, after the rotation check, so a rotation needs no open handle to be
 * replaced. A failed file step drops the entry silently.
 */
#include "app/host/log.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>

#include "app/host/paths.hpp"

namespace bt {
namespace fs = std::filesystem;

CivilTime civil_time(std::int64_t unix_seconds) noexcept {
    if (unix_seconds < 0) unix_seconds = 0;
    // For 90061 this leaves 1 day and 3661 seconds, which is 1970-01-02 01:01:01.
    const std::int64_t days = unix_seconds / 86400;
    const auto second_of_day = static_cast<unsigned>(unix_seconds % 86400);
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    return CivilTime{static_cast<int>(date.year()),     static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), second_of_day / 3600,
                     second_of_day / 60 % 60,           second_of_day % 60};
}

std::int64_t unix_now() noexcept {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return seconds < 0 ? 0 : seconds;
}

std::string log_stamp(std::int64_t unix_seconds) {
    const CivilTime t = civil_time(unix_seconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void append_app_log(std::string_view message) {
    const auto folder = data_folder();
    if (!folder) return;
    std::error_code ec;
    const fs::path logs = *folder / "logs";
    fs::create_directories(logs, ec);
    if (ec) return;
    const fs::path current = logs / "app.log";
    const auto size = fs::file_size(current, ec);
    // A log that does not exist yet sets `ec` and skips the rotation. The size is taken before the
    // append, so the entry that crosses the limit still lands in the current file.
    if (!ec && size > kLogRotateBytes) {
        // The rename replaces an earlier app.old.log, so one old log is kept.
        fs::rename(current, logs / "app.old.log", ec);
        if (ec) return;
    }
    const auto now = unix_now();
    // One write per entry keeps lines of different threads from mixing.
    const std::string entry = fmt::format("[{}] {}\n", log_stamp(now), message);
    std::FILE* file = std::fopen(current.c_str(), "ab");
    if (file == nullptr) return;
    std::fwrite(entry.data(), 1, entry.size(), file);
    std::fclose(file);
}

}  // namespace bt
