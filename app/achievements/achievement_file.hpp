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
// Where a file that did not read whole is kept before a check writes the file anew.
inline constexpr std::string_view kDamagedAchievementsFileName = "achievements.json.bad";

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

// Replaces the file of `folder` in one step with the map; raises the file error.
void store_unlocked(const std::filesystem::path& folder, const UnlockedMap& unlocked);

}  // namespace bt
