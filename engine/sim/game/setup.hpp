#pragma once
// Turning two Sides into a game in progress: each team's in-game state, the pitch limits, the
// defensive factors, and the state a game starts from.

#include <cstdint>

#include "engine/rng/rng.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

// round((stamina + 45) * (0.6 * percent / 100 + 0.4)): 95 for a rested 50-stamina starter.
std::uint32_t start_pitch_limit(const Pitcher& pitcher);
// round((0.6 * percent / 100 + 0.4) * (0.6 * stamina + 10)): 40 for a rested 50-stamina reliever.
std::uint32_t relief_pitch_limit(const Pitcher& pitcher);

// Recomputes of_arm, c_arm and c_glove from the positions the team's lineup plays now.
void update_defense(TeamState& team);

// The team's state at the first pitch. The Side must outlive the state; a lineup of other than nine is
// the fatal error "lineup needs nine".
TeamState setup_side(const Side& side);

// A game about to start in the top of the first, away team's state first, with no user side.
MatchState new_match(const Side& away, const Side& home, bool mercy, Rng rng);

}  // namespace bt::sim
