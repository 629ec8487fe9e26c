#pragma once
// Steps of the year's phase moves whose subsystems are not built yet. Each does nothing (the prior
// program answers the user's program) until its subsystem lands; the move's table then calls the real
// step in place of the one here. All run inside the transaction of the move.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt::pending {

// Preseason training of the computer programs.
void run_ai_training(db::Connection& connection, const GameRow& row);

// Every rostered player listed at the position he played most.
void change_positions(db::Connection& connection, std::int64_t year);

// The yearly development of every returning player.
void develop_players(db::Connection& connection, const GameRow& row);

}  // namespace bt::pending
