#pragma once
// The achievement check that runs after every command that changes the save, and the unlock list that
// the interface collects.

#include <string>
#include <vector>

#include "app/achievements/achievement_file.hpp"
#include "app/command/session.hpp"

namespace bt {

// Tests the achievements the save has not passed yet against what changed since the last check (the
// years and kinds of records its changes marked; the whole career the first time, or when the user's
// head coach changed), records those that pass on the save, stamps every passed one the achievements
// file does not hold yet with the current time, rewrites the file and queues them on the save in
// catalogue order. Never fails its caller: a failure is logged ("achievements: {}") and the check
// abandoned. Does nothing while no data folder is fixed or when every catalogue entry is already
// unlocked.
void check_achievements(OpenSave& save);

// The ids of the achievements whose tests pass on the whole save, in catalogue order, leaving out (and
// not testing) those in `skip`. Raises the database error of a failing query.
std::vector<std::string> passing_achievements(db::Connection& connection, const UnlockedMap& skip = {});

}  // namespace bt
