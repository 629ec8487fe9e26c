/*
 * Turns ratings into the probabilities one plate appearance draws on. Fatigue is worked out first
 * from the pitching line and passed in. One helper then fills the outcome shares and the hit
 * chance from batter and pitcher together, and another fills the batted-ball shape from the batter
 * alone. That split lets the memo version redo only the half whose inputs changed.
 */
#include "engine/sim/game/rates.hpp"

#include <algorithm>
#include <cmath>

namespace bt::sim {
namespace {

constexpr double kHomeBonus = 2.0;  // rating points on the home batter's contact and power

struct Platoon {
    double k, bb, hr, babip;
};
constexpr Platoon kSameHand{1.1, 0.92, 0.85, 0.96};
constexpr Platoon kOppositeHand{0.95, 1.03, 1.07, 1.02};

}  // namespace

// Half a point per pitch beyond twenty short of the limit, plus 0.15 per missing percent of
// readiness. With limit 95, 85 pitches and 80 percent: 10 over gives 5, rest gives 3, so 8.
double pitcher_fatigue(const GamePitchingLine& line) {
    // The limit becomes a double before the subtraction; as an unsigned value, a limit under 20
    // would wrap round.
    const double near_limit = std::max(0.0, static_cast<double>(line.limit) - 20);
    const double over = std::max(0.0, static_cast<double>(line.pitches) - near_limit);
    const double rest = 0.15 * (100 - line.pitcher->readiness.percent);
    return std::min(25.0, std::min(25.0, 0.5 * over) + rest);
}

namespace {

// The shape of the batter's balls in play: his own, whoever pitches.
void add_batted_shape(PaRates& r, const Hitter& batter, bool home) {
    const auto& b = batter.ratings;
    const double h = home ? kHomeBonus : 0.0;
    const double pow = scaled_rating(b[hitting::kPower] + h);
    const double spd = scaled_rating(b[hitting::kSpeed]);
    r.double_share = 0.185 * std::exp(0.2 * pow + 0.05 * spd);
    r.triple_share = 0.03 * std::exp(0.35 * spd);
    r.ground_weight = std::exp(-0.12 * pow);
    r.air_weight = std::exp(0.12 * pow);
}

// The shares of the plate appearance's outcomes and the chance of a hit in play: the matchup's.
void add_matchup(PaRates& r, const Hitter& batter, const Pitcher& pitcher, bool home, double fatigue) {
    const auto& b = batter.ratings;
    const auto& p = pitcher.ratings;
    const double h = home ? kHomeBonus : 0.0;
    const double con = scaled_rating(b[hitting::kContact] + h);
    const double pow = scaled_rating(b[hitting::kPower] + h);
    const double eye = scaled_rating(b[hitting::kEye]);
    const double spd = scaled_rating(b[hitting::kSpeed]);
    const double fb = scaled_rating(p[pitching::kFastball] - fatigue);
    const double os = scaled_rating(p[pitching::kOffspeed] - fatigue);
    const double ctl = scaled_rating(p[pitching::kControl] - fatigue);
    const double iq = scaled_rating(p[pitching::kIq]);
    const double stuff = 0.55 * fb + 0.45 * os;

    // A switch hitter never counts as same-handed, so he gets the opposite-hand factors against
    // every pitcher.
    const bool same_hand = batter.bats != Hand::Switch && batter.bats == pitcher.throws;
    const Platoon& f = same_hand ? kSameHand : kOppositeHand;

    // With every scaled rating at zero the exponential is 1, so a same-handed visitor strikes out
    // at 0.213 * 1.1 = 0.234.
    r.k = 0.213 * std::exp(-0.2 * con + 0.22 * stuff + 0.05 * iq - 0.05 * eye) * f.k;
    r.bb = 0.107 * std::exp(0.25 * eye - 0.25 * ctl - 0.05 * iq) * f.bb;
    r.hbp = 0.024 * std::exp(-0.2 * ctl);
    r.hr = 0.022 * std::exp(0.4 * pow - 0.15 * fb - 0.08 * iq) * f.hr;
    r.babip = 0.338 * std::exp(0.07 * con + 0.03 * spd - 0.06 * stuff) * f.babip;
}

}  // namespace

PaRates plate_appearance_rates(const Hitter& batter, const Pitcher& pitcher, bool home, double fatigue) {
    PaRates r;
    add_matchup(r, batter, pitcher, home, fatigue);
    add_batted_shape(r, batter, home);
    return r;
}

const PaRates& remembered_rates(RatesMemo& memo, const Hitter& batter, const Pitcher& pitcher, bool home,
                                double fatigue) {
    // Players are compared by address, so a rating changed in place would go unnoticed.
    if (memo.batter != &batter || memo.home != home) {
        add_batted_shape(memo.rates, batter, home);
        memo.batter = &batter;
        memo.home = home;
        // The matchup also depends on the batter and the side, so clearing the pitcher forces the
        // second block to run.
        memo.pitcher = nullptr;
    }
    if (memo.pitcher != &pitcher || memo.fatigue != fatigue) {
        add_matchup(memo.rates, batter, pitcher, home, fatigue);
        memo.pitcher = &pitcher;
        memo.fatigue = fatigue;
    }
    return memo.rates;
}

}  // namespace bt::sim
