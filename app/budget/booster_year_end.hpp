#pragma once
// The boosters' reaction to a season just closed.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// For every program that played the year, in program id order and on its own stream of the year and
// program: each booster's enthusiasm moves, he leaves or stays (a met wish is recorded and replaced),
// then up to two new boosters join while the program has room.
void close_booster_year(db::Connection& connection, const GameRow& game);

}  // namespace bt
