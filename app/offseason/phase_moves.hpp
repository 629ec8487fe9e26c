#pragma once
// The order of the year and the steps each move from one phase to the next runs.

#include <string_view>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// The phase after `phase`; after development comes the next year's preseason.
Phase next_phase(Phase phase);

// What `advance` answers when the phase may not end yet; empty for the phases that always may.
std::string_view refusal_text(Phase phase);

// Runs the steps of the move out of `game.phase` in their order, inside the caller's transaction,
// with the game row as it was read before the move. A failing step raises its error and runs no later
// one; the caller rolls the whole move back.
void run_move_steps(db::Connection& connection, const GameRow& game);

}  // namespace bt
