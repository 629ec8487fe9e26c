#pragma once
// The running game before the pitch (wild pitches and passed balls, steals) and the bunt.

#include <cstddef>

#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

// The chance of a wild pitch or passed ball at a plate appearance with runners on, and the base rate
// of the pitcher alone (from his control less his fatigue) that the catcher's fielding credit uses.
struct WildPitchOdds {
    double base = 0.0;
    double chance = 0.0;
};
WildPitchOdds wild_pitch_odds(double control, double fatigue, double catcher_glove);
// The chance that the computer sends a runner of this speed from first.
double steal_attempt_chance(double speed);

// With a runner on: one draw; on a wild pitch every runner moves up and the play is recorded.
// Returns whether it happened.
bool wild_pitch_check(MatchState& s);
// The batting user's steal: of third when second is occupied and third open (with the runner on first
// going too), else of second when first is occupied and second open; otherwise nobody goes.
void user_steal(MatchState& s);
// The computer's steal: only of second, with a runner on first and second open.
void computer_steal_check(MatchState& s);

// The computer's rule: bunt with nobody out, first occupied and third open, in a close game, with a
// weak hitter (or a hitter without power late).
bool computer_bunts(const MatchState& s, const Hitter& batter);
// Plays the bunt of the batter of `line`; returns the play's event.
PlayKind bunt(MatchState& s, const Hitter& batter, std::size_t line);

}  // namespace bt::sim
