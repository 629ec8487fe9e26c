#pragma once
// A save file being made: written under a hidden temporary name in the saves folder, so that neither
// the list of saves nor a second creation ever sees it half made, and given its save name only when it
// is complete. Dropped before that, it is removed with its companion files.

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/host/file_lock.hpp"

namespace bt {

class PartialSave {
public:
    // A new empty file ".creating-{id}-XXXXXX" in the folder, locked while it is being made; the file
    // error when it cannot be made.
    PartialSave(const std::filesystem::path& folder, std::string_view id);
    ~PartialSave();
    PartialSave(const PartialSave&) = delete;
    PartialSave& operator=(const PartialSave&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Renames the finished file (its connection closed) to `file` without replacing anything: false,
    // leaving the partial file to go when dropped, when something is there already.
    bool claim(const std::filesystem::path& file);

    // The file's lock, which goes with it under its new name: taken over by the save once claimed.
    FileLock take_lock();

private:
    std::filesystem::path path_;
    std::optional<FileLock> lock_;
    bool claimed_ = false;
};

// Removes what a creation that never finished left in the saves folder (a process killed while making
// a save): each ".creating-" file whose lock no process holds, with its companions. A file that a
// process is still making is locked by it from the moment it is made, whenever that was.
void remove_leftover_partial_saves(const std::filesystem::path& folder);

// Removes a save file and its companions when dropped, unless kept: a save that was claimed but failed
// before it could be opened is not left behind.
class SaveFileGuard {
public:
    explicit SaveFileGuard(std::filesystem::path file) : file_(std::move(file)) {}
    ~SaveFileGuard();
    SaveFileGuard(const SaveFileGuard&) = delete;
    SaveFileGuard& operator=(const SaveFileGuard&) = delete;

    void keep() { kept_ = true; }

private:
    std::filesystem::path file_;
    bool kept_ = false;
};

}  // namespace bt
