#pragma once
// The user's Game Day: the live game in progress, or his managed game due on the next day.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

struct GameDayStatus {
    std::int64_t game_id = 0;
    bool started = false;  // true for the live game, false for the managed game of the next day
};

std::optional<GameDayStatus> load_game_day(db::Connection& connection, const GameRow& game);

}  // namespace bt
