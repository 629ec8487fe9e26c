#pragma once
// The rates of one batter against one pitcher: the shares of the plate appearance's outcomes and the
// shape of his balls in play, built from exponentials of scaled ratings around fixed base rates.

#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"
#include "engine/sim/pa_rates.hpp"

namespace bt::sim {

// A rating as steps of ten points from the average of 50.
inline double scaled_rating(double rating) { return (rating - 50) / 10; }

// Rating points the pitcher in the game loses to his pitch count near his limit and to his want of rest;
// at most 25.
double pitcher_fatigue(const GamePitchingLine& line);

// `home`: the batter's team is the home team. `fatigue` lowers the pitcher's fastball, offspeed and
// control (not his iq).
PaRates plate_appearance_rates(const Hitter& batter, const Pitcher& pitcher, bool home, double fatigue);

// The rates plate_appearance_rates gives, kept from the last call with the same batter, pitcher, side
// and fatigue: the batter's shape of balls in play is kept while he is the same, the matchup's shares
// while the pitcher and his fatigue are too.
const PaRates& remembered_rates(RatesMemo& memo, const Hitter& batter, const Pitcher& pitcher, bool home,
                                double fatigue);

}  // namespace bt::sim
