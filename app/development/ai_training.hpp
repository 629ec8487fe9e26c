#pragma once
// The computer programs' preseason training, in the move into the regular season.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Every program but the user's spends all its picks, by program id: its best players by overall
// rating, one pick each in the rating that weighs most at his position, recorded as the user's picks
// are. Runs inside the caller's transaction; the first error ends it.
void run_ai_training(db::Connection& connection, const GameRow& game);

}  // namespace bt
