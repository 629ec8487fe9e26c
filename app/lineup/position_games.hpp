#pragma once
// The games a player played at each position in one year, and his pitching appearances and starts,
// counted from the stored box-score lines of every stage of that year.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {

struct PositionGames {
    std::vector<PositionCount> positions;  // one per position of his batting lines, games at it
    std::int32_t appearances = 0;          // pitching lines
    std::int32_t starts = 0;               // pitching lines as his team's first pitcher
};

// Player id to his games of `year`, for `player_id` alone or every player; a player without a line
// that year has no entry. A batting line's position that is no code damages the save.
std::map<std::int64_t, PositionGames> count_position_games(db::Connection& connection, std::int64_t year,
                                                           std::optional<std::int64_t> player_id);

}  // namespace bt
