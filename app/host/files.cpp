/*
 * Reads, writes, replaces and lists files, turning failed system calls into file errors where the
 * caller must know and swallowing them in cleanup. Replacement goes through a temporary file whose
 * name carries the process id; the cleanup parses that name back and asks the system whether the
 * writer still runs. The builder and the parser of these names must therefore change together.
 */
#include "app/host/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>

#include "app/error/error.hpp"
#include "engine/text/unicode.hpp"

namespace bt {
namespace fs = std::filesystem;

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

constexpr std::string_view kTemporarySuffix = ".tmp";

// The temporary file of replace_file: ".{name}.{pid}.{n}.tmp" beside the file, named for the process and
// the call.
fs::path temporary_path(const fs::path& file, std::uint64_t call) {
    // For "settings.json", process 4120 and call 0 this gives ".settings.json.4120.0.tmp". Staying
    // in the same folder keeps the later rename within one file system, where it can replace the
    // target in one step.
    return file.parent_path() /
           fmt::format(".{}.{}.{}{}", file.filename().string(), ::getpid(), call, kTemporarySuffix);
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in a name made by temporary_path, or none for any other name.
std::optional<std::string_view> temporary_writer(std::string_view name) {
    // The name is taken apart from the right, because the file's own name may hold dots.
    // ".settings.json.4120.0.tmp" loses its suffix, then the call "0", and what follows the last
    // remaining dot is "4120".
    if (!name.starts_with('.') || !name.ends_with(kTemporarySuffix)) return std::nullopt;
    name.remove_suffix(kTemporarySuffix.size());
    const auto call_dot = name.rfind('.');
    if (call_dot == std::string_view::npos || !all_digits(name.substr(call_dot + 1))) return std::nullopt;
    name = name.substr(0, call_dot);
    const auto pid_dot = name.rfind('.');
    // A file's own name comes between the leading dot and the process id.
    if (pid_dot == std::string_view::npos || pid_dot < 2) return std::nullopt;
    const std::string_view pid = name.substr(pid_dot + 1);
    if (!all_digits(pid)) return std::nullopt;
    return pid;
}

}  // namespace

void make_folder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) raise(AppError::file(os_error_text(ec.value())));
}

void write_file(const fs::path& file, std::string_view text) {
    File out(std::fopen(file.c_str(), "wb"));
    if (!out) raise(AppError::file(os_error_text(errno)));
    if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size()) {
        raise(AppError::file(os_error_text(errno)));
    }
    // Buffered text may reach the system only at the close, so a full disk can show up here. The
    // pointer is released first because fclose must not run twice on one stream.
    if (std::fclose(out.release()) != 0) raise(AppError::file(os_error_text(errno)));
}

bool process_ended(std::string_view pid) {
    pid_t id = 0;
    const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), id);
    // The whole text must be a positive number that fits. "12x" and an overflowing id answer
    // false, and so does 0, which kill would take as the caller's process group.
    if (ec != std::errc() || end != pid.data() + pid.size() || id <= 0) return false;
    // Signal 0 delivers nothing and only checks that the process exists. A process of another user
    // fails with EPERM, not ESRCH, and so counts as running.
    return ::kill(id, 0) != 0 && errno == ESRCH;
}

std::vector<fs::path> left_by_ended_writers(const fs::path& folder,
                                            std::optional<std::string_view> (*writer_of)(std::string_view)) {
    std::vector<fs::path> left;
    std::error_code ec;
    // A folder that cannot be opened, or an error midway, ends the loop without raising; the
    // entries found so far are still returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto writer = writer_of(name);
        if (writer && process_ended(*writer)) left.push_back(it->path());
    }
    return left;
}

void remove_leftover_temporaries(const fs::path& folder) {
    for (const fs::path& path : left_by_ended_writers(folder, temporary_writer)) {
        struct stat info {};
        // lstat does not follow links, so a symbolic link or a folder that happens to carry a
        // matching name is left alone.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
}

void replace_file(const fs::path& file, std::string_view text) {
    make_folder(file.parent_path());
    static std::atomic<std::uint64_t> written{0};
    // The counter is shared by all threads, and the atomic increment hands each call its own
    // number.
    const fs::path temporary = temporary_path(file, written++);
    try {
        File out(std::fopen(temporary.c_str(), "wb"));
        if (!out) raise(AppError::file(os_error_text(errno)));
        // The order matters: fflush passes the stream's buffer to the system, and fsync then puts
        // it on the disk. Both come before the rename, so the final name does not point at content
        // that is still unwritten.
        if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0 ||
            ::fsync(fileno(out.get())) != 0) {
            raise(AppError::file(os_error_text(errno)));
        }
        if (std::fclose(out.release()) != 0) raise(AppError::file(os_error_text(errno)));
        std::error_code ec;
        fs::rename(temporary, file, ec);
        if (ec) raise(AppError::file(os_error_text(ec.value())));
    } catch (const AppErrorException&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

std::optional<fs::path> keep_aside(const fs::path& file) {
    for (std::uint64_t n = 1;; ++n) {
        const fs::path aside =
            n == 1 ? fs::path(file.string() + ".bad") : fs::path(fmt::format("{}.bad.{}", file.string(), n));
        // The check for a taken name and the move are one step, so a file that appears in between
        // is not overwritten. EEXIST moves on to the next number.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == ENOENT) return std::nullopt;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) raise(AppError::file(os_error_text(errno)));
        // A file system without an exclusive rename: a hard link refuses an existing name as well.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            ::unlink(file.c_str());
            return aside;
        }
        if (errno == ENOENT) return std::nullopt;
        if (errno != EEXIST) raise(AppError::file(os_error_text(errno)));
    }
}

FileRead read_file_or_error(const fs::path& file, std::size_t limit) {
    File in(std::fopen(file.c_str(), "rb"));
    if (!in) return {std::nullopt, errno};
    // Cleared so that a read error that sets no errno is told apart from an old value and reported
    // as EIO below.
    errno = 0;
    std::string text;
    char buffer[8192];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        text.append(buffer, n);
        // Checked after each chunk of up to 8192 bytes, so a file of exactly `limit` bytes passes
        // and a huge one is dropped early.
        if (text.size() > limit) return {std::nullopt, 0, true};
    }
    // A folder opens and fails on its first read.
    if (std::ferror(in.get())) return {std::nullopt, errno != 0 ? errno : EIO};
    return {std::move(text), 0};
}

std::optional<std::string> read_file(const fs::path& file) { return read_file_or_error(file).text; }

std::optional<std::string> read_utf8_file(const fs::path& file) {
    auto text = read_file(file);
    if (!text || !text::is_valid_utf8(*text)) return std::nullopt;
    return text;
}

std::vector<fs::path> list_folder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) entries.push_back(it->path());
    // The constructor and each increment share `ec`, so this one check covers both; a partial list
    // is not returned.
    if (ec) raise(AppError::file(os_error_text(ec.value())));
    return entries;
}

}  // namespace bt
