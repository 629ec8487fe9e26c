#pragma once
// The season projection of the open save: every program's strengths, its conference and the year's
// regular-season games, played a thousand times on the year's projection stream.

#include <cstdint>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/preview/league_projection.hpp"

namespace bt {

// One regular-season game of the year as the projection reads it, with its id.
struct StoredSeasonGame {
    std::int64_t id = 0;
    SeasonGameRow row;
};

// The year's regular-season games in schedule order (day, then id).
std::vector<StoredSeasonGame> load_season_games(db::Connection& connection, std::int64_t year);

// The projection of the game row's year. With `opening` every regular-season game counts as open;
// otherwise finished games keep their results. A program that a game names without strengths plays
// as a short roster; one without a conference is the damaged-save error.
ProjectionMap simulate_season_odds(db::Connection& connection, const GameRow& game, const ProgramStrengths& strengths,
                                   bool opening);

// The same with the year's games already read by load_season_games.
ProjectionMap simulate_season_odds(db::Connection& connection, const GameRow& game, const ProgramStrengths& strengths,
                                   bool opening, std::span<const StoredSeasonGame> games);

}  // namespace bt
