#pragma once
// The requests of Game Day on the open save: the preview and start of today's managed game, and every
// request on the game in progress, which replays it, stores the longer action list or, when the game
// ends, records it like any other game.

#include <optional>

#include "app/db/connection.hpp"
#include "app/gameday/live_view.hpp"
#include "app/season/pick.hpp"
#include "engine/sim/action.hpp"

namespace bt {

// Replays the live game with the new action (if any) and plays on as `until` says. "the game hasn't
// started" before start_game; a refused action is answered with its text and nothing is stored.
LiveView run_live_game(db::Connection& connection, const std::optional<sim::Action>& action, sim::Until until);

// Today's game before the start, with the sides the pick gives (nothing is written), or the game in
// progress where it stands.
LiveView game_day_view(db::Connection& connection, const Pick& pick);

// Plays the day's other games, builds both sides with the pick, stores the live game and answers its
// first position. "the game is under way" once started.
LiveView start_live_game(db::Connection& connection, const Pick& pick);

}  // namespace bt
