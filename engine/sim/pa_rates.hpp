#pragma once
// The rates of one batter against one pitcher, and the last of them a batting slot used: a batter's
// rates change only when he, the pitcher or the pitcher's fatigue does, so a game keeps them.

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

// The rates of the last plate appearance of one batting slot, with what they were computed for.
struct RatesMemo {
    const Hitter* batter = nullptr;
    const Pitcher* pitcher = nullptr;
    bool home = false;
    double fatigue = 0.0;
    PaRates rates;
};

}  // namespace bt::sim
