/*
 * Ties a flock lock to the object that owns its descriptor. Both ways of taking a lock build the
 * FileLock right after the open, so a later raise or early return closes the descriptor through
 * the destructor. Once a lock is held, holds tells whether the path still leads to the locked
 * file.
 */
#include "app/host/file_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "app/error/error.hpp"

namespace bt {

std::optional<FileLock> FileLock::try_take(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raise(AppError::file(os_error_text(errno)));
    FileLock lock(fd);
    int rc = 0;
    // A signal can interrupt flock before it decides, so EINTR asks again instead of counting as a
    // failure.
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return lock;
    if (errno == EWOULDBLOCK) return std::nullopt;
    raise(AppError::file(os_error_text(errno)));
}

FileLock FileLock::wait_for(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) raise(AppError::file(os_error_text(errno)));
    FileLock lock(fd);
    int rc = 0;
    do rc = ::flock(fd, LOCK_EX);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) raise(AppError::file(os_error_text(errno)));
    return lock;
}

bool FileLock::holds(const std::filesystem::path& file) const {
    struct stat locked {};
    struct stat named {};
    // Device and inode together identify a file: another file renamed over the path gives a
    // different pair, and a path that is gone fails stat, so both answer false.
    return fd_ >= 0 && ::fstat(fd_, &locked) == 0 && ::stat(file.c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last handle releases the lock
}

}  // namespace bt
