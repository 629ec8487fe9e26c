#pragma once
// The unlock times of every save, kept together in "achievements.json" in the data folder: one
// JSON object of id -> seconds since 1970, keys in byte order, two-space indentation.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bt {

using UnlockedMap = std::map<std::string, std::uint64_t>;

inline constexpr std::string_view kAchievementsFileName = "achievements.json";
// The lock file that every process holds while it reads, changes and writes the achievements file.
inline constexpr std::string_view kAchievementsLockName = "achievements.json.lock";

struct UnlockedRead {
    UnlockedMap unlocked;              // every entry that could be read
    std::optional<std::string> fault;  // why the text did not read whole; none when it did
};

// Reads the file's text. A JSON object keeps its members whose values are non-negative integers
// (a key given twice keeps its last value) and drops the others; a text that is no JSON at all
// keeps the lines that still read as `"id": seconds`; any other JSON value keeps nothing.
UnlockedRead read_unlocked_text(std::string_view text);

// Reads "achievements.json" of `folder`: a missing file is an empty map without a fault, a file
// that cannot be read an empty map with one.
UnlockedRead read_unlocked_file(const std::filesystem::path& folder);

// The unlocked map of the data folder's file; empty while no data folder is fixed.
UnlockedMap load_unlocked();

// The file's text for a map.
std::string write_unlocked_text(const UnlockedMap& unlocked);

// Adds the map to the file of `folder` and replaces the file in one step, holding the folder's
// achievements lock meanwhile: the file is read again under the lock, so what another process (the
// window and the development bridge share the data folder) stored since is kept, an id already there
// keeping its time. A file that does not read whole is first kept aside ("achievements.json.bad",
// numbered when taken) with a line in the log, and what did read of it is kept. Answers the map written;
// raises the file error.
UnlockedMap store_unlocked(const std::filesystem::path& folder, const UnlockedMap& unlocked);

}  // namespace bt
