#pragma once
// An advisory lock on a whole file, held for as long as the lock object lives: how a save that is
// open in one window, or a save being made, is kept from a second window or the development bridge.
// The lock is taken on its own handle, so it never meets the database's own locks.

#include <filesystem>
#include <optional>

namespace bt {

class FileLock {
public:
    // The file's exclusive lock, or none while another handle (in this process or another) holds it.
    // A file that cannot be opened is the file error with the system's text.
    static std::optional<FileLock> try_take(const std::filesystem::path& file);

    // The exclusive lock of a lock file, made when missing, waiting while another handle holds it: how
    // two processes take turns at a file they both read, change and write. A file that cannot be made or
    // opened is the file error.
    static FileLock wait_for(const std::filesystem::path& file);

    // Whether the locked handle is the file that `file` names now (not one removed or replaced since).
    bool holds(const std::filesystem::path& file) const;

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace bt
