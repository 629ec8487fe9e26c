#pragma once
// What a batter can expect against a pitcher, as the live game and its pregame show it: the shares of
// plate appearances that reach base, strike out and leave the park.

#include <cstdint>
#include <span>

#include "engine/sim/game/rates.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

struct Odds {
    double reach = 0.0;  // hits, walks, hit batters, home runs and the balls in play that become errors
    double k = 0.0;
    double hr = 0.0;

    friend bool operator==(const Odds&, const Odds&) = default;
};

struct PlayerOdds {
    std::int64_t id = 0;
    Odds odds;

    friend bool operator==(const PlayerOdds&, const PlayerOdds&) = default;
};

// The shares of one plate appearance's outcomes, six in a hundred other balls in play counted as
// reaching on an error.
Odds odds_from_rates(const PaRates& rates);

// The fatigue a pitcher brings in from his want of rest alone: 0.15 rating points per point of readiness
// below 100.
double rest_fatigue(const Pitcher& pitcher);

// The average odds of the hitters against a pitcher who has not thrown yet today (his want of rest
// counts); `home`: the hitters' team is the home team. No hitters: all zero.
Odds matchup_odds(std::span<const Hitter> hitters, const Pitcher& pitcher, bool home);

}  // namespace bt::sim
