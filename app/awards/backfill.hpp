#pragma once
// What an older save lacks of the award history and the Mount Rushmore faces, filled in when it is
// opened. Each reads first and writes nothing when nothing is missing; otherwise it writes in one
// transaction of its own, all or nothing.

#include "app/db/connection.hpp"

namespace bt {

// Awards (with finalists), finalists, coach awards, and gold gloves and silver sluggers, each for the
// closed years that lack them.
void backfill_history(db::Connection& connection);

// The yearly Mount Rushmore carving replayed for every season year, when the save has at least two
// and neither a face nor a carving event yet.
void backfill_rushmore(db::Connection& connection);

}  // namespace bt
