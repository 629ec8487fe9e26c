#pragma once
// Closing a finished game: the pitchers' decisions, the batting lines in batting-order sequence, the
// pitching lines as they are stored, the line scores and the play-by-play.

#include <vector>

#include "engine/sim/game_state.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// Consumes a decided game (the runs differ). A game without a lead change is the fatal error "a decided
// game had a lead change".
GameResult finish_game(MatchState&& s);

// By batting slot, then by line: each slot's starter first, then the players who took the slot in the
// order they entered.
std::vector<GameBattingLine> sort_game_batting_lines(const TeamState& team);
// In order of appearance.
std::vector<PitchingResult> pitching_results(const TeamState& team);

}  // namespace bt::sim
