#pragma once
// Closing the coaching market when the season review ends.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// The year's offers still open lapse, and every program without a head coach gets a new one, drawn on
// the stream of the year and the program and hired for the coming year at two and a half times the
// market salary of his ratings.
void close_coaching_vacancies(db::Connection& connection, const GameRow& game);

}  // namespace bt
