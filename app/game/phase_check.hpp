#pragma once
// Whether the current phase of the year may end.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// preseason: a program is chosen; regular_season: every regular game of the year is played;
// postseason: the final has a champion; postseason_wrap: the user's head coach was not fired at
// his program this year; recruiting: recruiting is done (week 6); the other phases: always.
bool check_can_advance(db::Connection& connection, const GameRow& game);

}  // namespace bt
