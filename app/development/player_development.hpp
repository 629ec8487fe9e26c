#pragma once
// The yearly development of every returning player, in the move into the development phase.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Raises the ratings of every rostered player whose recruiting class is before the game row's year
// (the season just played) and writes his development row for that year. Runs inside the caller's
// transaction; the first error ends it.
void develop_players(db::Connection& connection, const GameRow& game);

}  // namespace bt
