#pragma once
// One plate appearance of a half-inning turn: the running game before the pitch, a pinch hitter, then
// the batter's outcome with its baserunning, fielding credit and play record. Every draw comes from
// the game's stream in a fixed order, so a game replays exactly from its stream and actions.

#include <optional>

#include "engine/sim/action.hpp"
#include "engine/sim/game_state.hpp"

namespace bt::sim {

// `call`: none when the computer decides, else the user's call for this plate appearance.
void plate_appearance(MatchState& s, std::optional<Call> call);

}  // namespace bt::sim
