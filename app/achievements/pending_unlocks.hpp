#pragma once
// The unlocks waiting for the interface: the achievement check queues them on the open save and
// take_unlocks hands them over once.

#include <vector>

#include "app/achievements/achievement.hpp"
#include "app/command/session.hpp"

namespace bt {

inline std::vector<Achievement>& pending_unlocks(OpenSave& save) {
    return save.unlocks.get<std::vector<Achievement>>();
}

}  // namespace bt
