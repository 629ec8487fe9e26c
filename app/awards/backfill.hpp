#pragma once
// What an older save lacks of the award history and the Mount Rushmore faces, filled in when it is
// opened. Until awards and Mount Rushmore are built both do nothing.

#include "app/db/connection.hpp"

namespace bt {

// Awards, finalists, coach awards and fielding and hitting awards for the years that lack them.
void backfill_history(db::Connection& connection);

// The yearly Mount Rushmore selection replayed for every season, when no face or event exists yet.
void backfill_rushmore(db::Connection& connection);

}  // namespace bt
