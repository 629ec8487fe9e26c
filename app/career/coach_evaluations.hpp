#pragma once
// The athletic directors' grading of every head coach at a season close.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// One evaluation per head coach whose program played the year: the user's coach is paid his points,
// fired and retired computer coaches leave their programs, and the user's coach gets his job offers
// (in the fired mode when he was fired and a post is open; a firing with no open post is withdrawn).
void evaluate_coaches(db::Connection& connection, const GameRow& game);

}  // namespace bt
