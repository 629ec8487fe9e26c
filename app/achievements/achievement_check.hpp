#pragma once
// The achievement check that runs after every command that changes the save, and the unlock list that
// the interface collects.

#include <string>
#include <vector>

#include "app/achievements/achievement_file.hpp"
#include "app/command/session.hpp"

namespace bt {

// Runs the test of every achievement against the open save, stamps the newly passed ones with the
// current time, rewrites the achievements file and queues them on the save in catalogue order.
// Never fails its caller: a failure is logged ("achievements: {}") and the check abandoned. Does
// nothing while no data folder is fixed or when every catalogue entry is already unlocked.
void check_achievements(OpenSave& save);

// The ids of the achievements whose tests pass on the save, in catalogue order, leaving out (and not
// testing) those in `skip`. Raises the database error of a failing query.
std::vector<std::string> passing_achievements(db::Connection& connection, const UnlockedMap& skip = {});

}  // namespace bt
