#pragma once
// Closing the money of a season just played, for every program of the league.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Tops up the coach pool, then for each program in id order: pays its boosters' gifts, writes the
// year's books, adds the result to the reserves (the university covering a shortfall) and sets next
// year's grant; a computer program then sets its allocations and may start one facility project. A
// refusal of either ends the step with its text, like any database error.
void close_season_finances(db::Connection& connection, const GameRow& game);

}  // namespace bt
