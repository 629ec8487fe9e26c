#pragma once
// Achievements as the interface reads them.

#include <vector>

#include "app/achievements/achievement.hpp"
#include "app/achievements/achievement_file.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The catalogue, in order, with the unlock time of each entry from `unlocked` (absent while locked).
std::vector<Achievement> achievement_list(const UnlockedMap& unlocked);

// A JSON array of {id, name, description, unlocked}; `unlocked` is null while locked.
json::OrderedJson write_achievement_list(const std::vector<Achievement>& achievements);

}  // namespace bt
