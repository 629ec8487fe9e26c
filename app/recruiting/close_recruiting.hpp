#pragma once
// The close of recruiting, once nobody is open on the commitment board: the class's leftover recruits go
// unsigned for good, walk-ons fill every roster short of its limit, and the recruiting week becomes 6.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Runs inside the caller's transaction (the last signing run's). Each program's walk-ons come from its
// own stream of the seed and the year; a rostered player's position text that is no position code is
// "save file is damaged: unknown position: {}".
void close_recruiting(db::Connection& connection, const GameRow& game);

}  // namespace bt
