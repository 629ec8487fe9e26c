/*
 * Values a player-season in wins against league averages. compute_league_baselines first reduces a
 * year's totals to rates, and compute_player_war then measures one player against them, so both
 * must use the same weights, which linear_weights supplies. Each component is worked out in runs,
 * and only the final sum is divided by the runs that make a win. No state is held between calls.
 */
#include "engine/stats/war.hpp"

#include <cmath>

namespace bt {
namespace {

constexpr double kSingle = 0.47;
constexpr double kDouble = 0.78;
constexpr double kTriple = 1.05;
constexpr double kHomeRun = 1.4;
constexpr double kWalkOrHitByPitch = 0.33;
constexpr double kStolenBase = 0.2;
// Negative, as is the out weight, so linear_weights adds every term.
constexpr double kCaughtStealing = -0.4;
constexpr double kBattingOut = -0.27;

constexpr double kOutsPerNine = 27.0;
constexpr double kFipHomeRun = 13.0;
constexpr double kFipWalk = 3.0;
constexpr double kFipStrikeout = 2.0;
constexpr double kDefaultRa9 = 6.0;

constexpr double kSeasonPa = 600.0;
constexpr double kHitterReplacement = 20.0;
constexpr double kReliefReplacement = 0.1;
constexpr double kStarterReplacement = 0.2;

// Runs per 600 plate appearances at each position; everything after RF counts as DH.
double positional_adjustment(Position position) {
    switch (position) {
    case Position::C: return 10.0;
    case Position::FirstBase: return -10.0;
    case Position::SecondBase: return 3.0;
    case Position::SS: return 7.0;
    case Position::ThirdBase: return 2.0;
    case Position::LF: return -7.0;
    case Position::CF: return 3.0;
    case Position::RF: return -7.0;
    default: return -15.0;
    }
}

// Signed 64-bit parameters let 32-bit counts be summed and compared without wrapping; inconsistent
// counts, such as more hits than at-bats, give 0.
double clamped_difference(std::int64_t a, std::int64_t b) { return a > b ? static_cast<double>(a - b) : 0.0; }

// The linear-weights run value of a batting line, its terms added in a fixed order.
double linear_weights(const BattingCounts& b) {
    const double singles = clamped_difference(b.h, std::int64_t{b.doubles} + b.triples + b.hr);
    const double outs = clamped_difference(b.ab, b.h);
    double runs = kSingle * singles;
    runs += kDouble * b.doubles;
    runs += kTriple * b.triples;
    runs += kHomeRun * b.hr;
    runs += kWalkOrHitByPitch * (static_cast<double>(b.bb) + b.hbp);
    runs += kStolenBase * b.sb;
    runs += kCaughtStealing * b.cs;
    runs += kBattingOut * outs;
    return runs;
}

std::size_t index_of(Position position) { return enum_index(position); }

}  // namespace

BattingCounts batting_counts(const BattingLine& line) {
    // The values fill BattingCounts by position, so their order must match its field order.
    return {line.pa, line.ab, line.h, line.doubles, line.triples, line.hr, line.bb, line.hbp, line.sb, line.cs};
}

PitchingCounts pitching_counts(const PitchingLine& line) {
    return {line.g, line.gs, line.outs, line.r, line.er, line.hr, line.bb, line.hbp, line.so};
}

// At 4.5 runs per nine innings the base is 1, so a win costs 10 runs.
double runs_per_win(double ra9) { return 9.0 * std::pow(2.0 * ra9 / 9.0, 0.72) + 1.0; }

LeagueBaselines compute_league_baselines(const LeagueTotals& totals) {
    LeagueBaselines out;

    // Sums per position come first, so the averages below are weighted by outs instead of
    // averaging the stints' own rates.
    std::array<std::uint64_t, kPositionCount> outs{};
    PerPosition oaa{};
    PerPosition fld{};
    for (const FieldingStint& stint : totals.stints) {
        const std::size_t p = index_of(stint.position);
        outs[p] += stint.outs;
        oaa[p] += stint.oaa;
        fld[p] += stint.fld;
    }
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        // A position without outs keeps a baseline of 0, which leaves a player's raw fielding runs
        // there unchanged.
        if (outs[p] == 0) continue;
        out.oaa_per_out[p] = oaa[p] / static_cast<double>(outs[p]);
        out.fld_per_out[p] = fld[p] / static_cast<double>(outs[p]);
    }

    const BattingCounts& b = totals.batting;
    if (b.pa > 0) out.runs_per_pa = linear_weights(b) / b.pa;

    const PitchingCounts& p = totals.pitching;
    if (p.outs == 0) {
        // A nonzero default keeps the expected runs and the win divisor usable in a year without
        // pitching.
        out.ra9 = kDefaultRa9;
        out.fip_constant = 0.0;
    } else {
        const double outs_total = p.outs;
        out.ra9 = kOutsPerNine * p.r / outs_total;
        const double fip_core =
            kFipHomeRun * p.hr + kFipWalk * (static_cast<double>(p.bb) + p.hbp) - kFipStrikeout * p.so;
        // Chosen so that 3 * fip_core / outs plus the constant equals the league's earned run
        // average, 27 * er / outs.
        out.fip_constant = (kOutsPerNine * p.er - 3.0 * fip_core) / outs_total;
    }
    return out;
}

PlayerValue compute_player_war(const LeagueBaselines& league, const WarInput& player) {
    PlayerValue v;
    const BattingCounts& b = player.batting;
    const PitchingCounts& p = player.pitching;

    // What he produced beyond a league-average hitter in as many plate appearances; a line at
    // exactly the league rate gives 0.
    v.batting_runs = linear_weights(b) - league.runs_per_pa * b.pa;

    if (!player.stints.empty()) {
        for (const FieldingStint& stint : player.stints) {
            // Subtracts what an average fielder would save in the same outs at that position.
            v.fielding_runs += stint.fld - stint.outs * league.fld_per_out[index_of(stint.position)];
        }
        for (const FieldingStint& stint : player.stints) {
            // Prorated by the plate appearances of each stint: 300 at SS add 300 * 7 / 600 = 3.5
            // runs.
            v.positional_runs += stint.pa * positional_adjustment(stint.position) / kSeasonPa;
        }
    } else if (!is_pitcher(player.position)) {
        // Without stints the listed position covers all his plate appearances; a listed pitcher
        // gets no adjustment, so he isn't charged the default -15.
        v.positional_runs = b.pa * positional_adjustment(player.position) / kSeasonPa;
    }

    const double expected = league.ra9 * p.outs / kOutsPerNine;
    // Averages total and earned runs, so an unearned run costs him half as much as an earned one.
    v.pitching_runs = expected - 0.5 * (static_cast<double>(p.r) + p.er);

    const double start_share = p.g == 0 ? 0.0 : static_cast<double>(p.gs) / p.g;
    // Blends the two rates by share of starts: 10 starts in 20 games give 0.15 of the expected
    // runs.
    const double replacement_share = kReliefReplacement * (1.0 - start_share) + kStarterReplacement * start_share;
    v.replacement_runs = replacement_share * expected + kHitterReplacement * b.pa / kSeasonPa;

    // The grouping fixes the order of the floating-point additions; another order could change the
    // last bits of the result.
    const double runs = ((v.batting_runs + v.fielding_runs) + v.positional_runs) + v.pitching_runs;
    v.war = (v.replacement_runs + runs) / runs_per_win(league.ra9);
    return v;
}

}  // namespace bt
