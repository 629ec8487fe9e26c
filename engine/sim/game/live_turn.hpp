#pragma once
// The user's part of a turn in a live game: the stored actions are applied in order until one fixes
// the call for the plate appearance, or the game stops. When they run out, the way of playing on
// decides: stop, or let the staff take the turn (its entry is appended to the actions).

#include <optional>

#include "engine/sim/action.hpp"
#include "engine/sim/game_state.hpp"

namespace bt::sim {

// The call for this plate appearance (none: the staff decides). Sets the state's stop, with the refusal
// text when an action cannot be applied, to end the turn without a plate appearance.
std::optional<Call> user_turn(MatchState& s);

}  // namespace bt::sim
