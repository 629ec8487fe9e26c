/*
 * Turns plate appearance rates into the shares of reaching base, striking out and homering, for
 * one batter or averaged over a list.
 */
#include "engine/sim/live/odds.hpp"

#include <algorithm>

namespace bt::sim {
namespace {

constexpr double kErrorShare = 0.06;  // of the balls in play that are not hits
constexpr double kMinInPlay = 0.05;

}  // namespace

Odds odds_from_rates(const PaRates& rates) {
    const double s = std::min(rates.babip, 0.6);
    // When this floor applies the five parts add up to more than 1, so each share is divided by
    // their total.
    const double t = std::max(1 - rates.k - rates.bb - rates.hbp - rates.hr, kMinInPlay);
    const double total = rates.k + rates.bb + rates.hbp + rates.hr + t;
    // With k 0.20, bb 0.08, hbp 0.01, hr 0.03 and babip 0.30, t is 0.68 and reach is 0.342 * 0.68
    // + 0.12, about 0.353.
    return Odds{(((1 - s) * kErrorShare + s) * t + rates.bb + rates.hbp + rates.hr) / total, rates.k / total,
                rates.hr / total};
}

double rest_fatigue(const Pitcher& pitcher) { return 0.15 * (100 - pitcher.readiness.percent); }

Odds matchup_odds(std::span<const Hitter> hitters, const Pitcher& pitcher, bool home) {
    Odds sum;
    const double fatigue = rest_fatigue(pitcher);
    for (const Hitter& hitter : hitters) {
        const Odds o = odds_from_rates(plate_appearance_rates(hitter, pitcher, home, fatigue));
        sum.reach += o.reach;
        sum.k += o.k;
        sum.hr += o.hr;
    }
    const double n = hitters.empty() ? 1.0 : static_cast<double>(hitters.size());
    return Odds{sum.reach / n, sum.k / n, sum.hr / n};
}

}  // namespace bt::sim
