#pragma once
// The rates of one batter against one pitcher: the shares of the plate appearance's outcomes and the
// shape of his balls in play, built from exponentials of scaled ratings around fixed base rates.

#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

struct PaRates {
    double k = 0.0;  // shares of the plate appearance
    double bb = 0.0;
    double hbp = 0.0;
    double hr = 0.0;
    double babip = 0.0;         // chance a ball in play falls for a hit, before the fielder counts
    double double_share = 0.0;  // shares of hits
    double triple_share = 0.0;
    double ground_weight = 0.0;  // multipliers of the batted-ball direction weights
    double air_weight = 0.0;
};

// Rating points the pitcher in the game loses to his pitch count near his limit and to his want of rest;
// at most 25.
double pitcher_fatigue(const GamePitchingLine& line);

// `home`: the batter's team is the home team. `fatigue` lowers the pitcher's fastball, offspeed and
// control (not his iq).
PaRates plate_appearance_rates(const Hitter& batter, const Pitcher& pitcher, bool home, double fatigue);

}  // namespace bt::sim
