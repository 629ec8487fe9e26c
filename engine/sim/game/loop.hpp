#pragma once
// A game from first pitch to last: the half-innings, the order in which the computer manager, the
// user's actions and the plate appearances take their turns, and the rules that end a game.

#include "engine/rng/rng.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// One whole game on the game's own stream; `mercy` for regular-season games. Pure: the same sides,
// flag and stream give the same result.
GameResult simulate_game(const Side& away, const Side& home, bool mercy, Rng rng);

// Plays on from the state's inning and half until the game ends or a live game stops.
void play_game(MatchState& s);

// Plays the half given by the state's inning and half until its third out, a walk-off or a stop of a
// live game. The caller moves the inning and half on between calls.
void play_half_inning(MatchState& s);

// The end rules, tested between half-innings: regulation, extra innings, the mercy rule.
bool game_is_over(const MatchState& s, std::uint8_t half_just_played);

}  // namespace bt::sim
