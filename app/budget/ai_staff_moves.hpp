#pragma once
// The computer programs' assistant hires and releases when the budget phase ends.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Every program but the user's with books for the year takes its turn, highest net first, on one
// shared market of free coaches; releases are written before hires.
void run_ai_staff_moves(db::Connection& connection, const GameRow& game);

}  // namespace bt
