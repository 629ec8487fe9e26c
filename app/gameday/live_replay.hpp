#pragma once
// Today's managed game, its stored row, and the replay of the whole game from the first pitch on the
// game's own stream, the same one the day simulation would play it on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/gameday/live_records.hpp"
#include "engine/sim/action.hpp"
#include "engine/sim/live/live_game.hpp"

namespace bt {

// The user's game of the current day.
struct TodaysGame : GameSlot {
    bool started = false;  // it has a live_games row
};

// The decoded live_games row.
struct LiveGame {
    std::size_t user_side = 0;  // 0 away, 1 home
    GameSides sides;
    std::vector<sim::Action> actions;
};

// "no game today" without a live game and without a managed game due on the current day.
TodaysGame find_todays_game(db::Connection& connection, const GameRow& game);

// The row of the game; its texts read back or the damaged-save error.
LiveGame load_live_game(db::Connection& connection, std::int64_t game_id);

// The game replayed with the actions, then played on as `until` says. A refused action (or an action
// left over after the end, "the game is over") is raised as its text.
sim::LivePosition replay_live_game(std::int64_t seed, const TodaysGame& today, const GameSides& sides,
                                   std::size_t user_side, std::vector<sim::Action> actions, sim::Until until);

}  // namespace bt
