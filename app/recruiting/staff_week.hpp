#pragma once
// The user's pitching week handed to his staff: it scouts with all the capacity left, then pitches whom
// the computer would target for his program, each pitch an automatic card game on the recruit's pitch
// stream of the week. The week itself does not end.

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

// {"scouted": [{recruit_id, name, position, stars}...], "pitches": [{recruit_id, name, position, stars,
// coach, gain, before, after}...]}, "before" and "after" being the program's suitor rank for the recruit
// around the pitch. Refusals: "recruiting weeks are over", "choose a program first". Each scouting report
// is filed on its own; the pitches are stored in one transaction.
json::OrderedJson run_staff_week(db::Connection& connection);

}  // namespace bt
