#include "app/saves/partial_save.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/error/error.hpp"
#include "app/saves/saves_folder.hpp"

namespace bt {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialPrefix = ".creating-";

}  // namespace

PartialSave::PartialSave(const fs::path& folder, std::string_view id) {
    // Between making the file and locking it, another process's clean-up may take it for a leftover and
    // remove it: then the lock is on no file of that name, and a new file is made.
    constexpr int kAttempts = 8;
    for (int attempt = 1;; ++attempt) {
        std::string pattern = (folder / (std::string(kPartialPrefix) + std::string(id) + "-XXXXXX")).string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) raise(AppError::file(os_error_text(errno)));
        ::close(fd);
        path_ = pattern;
        try {
            lock_ = FileLock::try_take(path_);
        } catch (const AppErrorException&) {
            lock_.reset();
            if (attempt == kAttempts) {
                discard_save_file_set(path_);
                throw;
            }
        }
        if (lock_ && lock_->holds(path_)) return;
        lock_.reset();
        if (attempt == kAttempts) raise(AppError::file("the new save's file was removed while it was made"));
    }
}

FileLock PartialSave::take_lock() {
    if (!lock_) raise(AppError::file("the new save's lock is gone"));
    FileLock lock = std::move(*lock_);
    lock_.reset();
    return lock;
}

void remove_leftover_partial_saves(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        if (!name.starts_with(kPartialPrefix) || name.ends_with("-wal") || name.ends_with("-shm")) continue;
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        try {
            const std::optional<FileLock> lock = FileLock::try_take(path);
            // Removed while locked, so no one starts on it meanwhile.
            if (lock && lock->holds(path)) discard_save_file_set(path);
        } catch (const AppErrorException&) {}
    }
}

PartialSave::~PartialSave() {
    if (!claimed_) discard_save_file_set(path_);
}

bool PartialSave::claim(const fs::path& file) {
    int result = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without an exclusive rename: a hard link refuses an existing name as well.
        result = ::link(path_.c_str(), file.c_str());
        if (result == 0) ::unlink(path_.c_str());
    }
    if (result != 0) {
        if (errno == EEXIST) return false;
        raise(AppError::file(os_error_text(errno)));
    }
    claimed_ = true;
    // What is left of the partial file's companions goes with it.
    discard_save_file_set(path_);
    return true;
}

SaveFileGuard::~SaveFileGuard() {
    if (!kept_) discard_save_file_set(file_);
}

}  // namespace bt
