#pragma once
// The season projection of the open save: every program's strengths, its conference and the year's
// regular-season games, played a thousand times on the year's projection stream.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/preview/league_projection.hpp"

namespace bt {

// The projection of the game row's year. With `opening` every regular-season game counts as open;
// otherwise finished games keep their results. A program that a game names without strengths plays
// as a short roster; one without a conference is the damaged-save error.
ProjectionMap simulate_season_odds(db::Connection& connection, const GameRow& game, const ProgramStrengths& strengths,
                                   bool opening);

}  // namespace bt
