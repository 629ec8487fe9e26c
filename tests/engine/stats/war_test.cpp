/*
 * Checks the step from league sums to baseline rates and the step from one player's season to
 * wins. The tests first fix runs_per_win, then the rates compute_league_baselines draws from
 * totals, then the run parts and the war that compute_player_war builds on such rates. Player
 * cases set the baselines by hand, so a failure there doesn't depend on the league sums.
 */
#include "engine/stats/war.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

using P = Position;

// Half a unit of the fourth decimal: expected values written to four places can differ from the
// exact result by that much through rounding.
constexpr double kTolerance = 5e-5;

// Sets the run level alone; the other rates keep the values a new LeagueBaselines starts with.
LeagueBaselines league_with_ra9(double ra9) {
    LeagueBaselines league;
    league.ra9 = ra9;
    return league;
}

TEST(RunsPerWin, FollowsTheLeagueScoringLevel) {
    const struct {
        double ra9;
        double expected;
    } cases[] = {{4.0, 9.2682}, {5.0, 10.7093}, {6.0, 12.0713}, {7.0, 13.3709}};
    // The steps between the expected values shrink, 1.4411, 1.3620, then 1.2996, so a straight
    // line through two of them would miss the others.
    for (const auto& c : cases) EXPECT_NEAR(runs_per_win(c.ra9), c.expected, kTolerance) << c.ra9;
}

TEST(LeagueBaselines, AnEmptyLeagueGetsTheDefaults) {
    const LeagueBaselines league = compute_league_baselines({});
    EXPECT_EQ(league.runs_per_pa, 0.0);
    // With no outs to divide by, the run level falls back to 6.0 instead of zero, which keeps
    // runs_per_win at a usable 12.0713.
    EXPECT_EQ(league.ra9, 6.0);
    EXPECT_EQ(league.fip_constant, 0.0);
    EXPECT_EQ(league.oaa_per_out, PerPosition{});
    EXPECT_NEAR(runs_per_win(league.ra9), 12.0713, kTolerance);
}

TEST(LeagueBaselines, RatesFromTheLeagueSums) {
    LeagueTotals totals;
    totals.batting = {
        .pa = 100, .ab = 90, .h = 30, .doubles = 5, .triples = 1, .hr = 4, .bb = 8, .hbp = 2, .sb = 3, .cs = 1};
    totals.pitching = {.g = 10, .gs = 5, .outs = 270, .r = 50, .er = 40, .hr = 10, .bb = 30, .hbp = 5, .so = 80};
    // The two shortstop stints are pooled before dividing: oaa 3 - 1 and fld 1.5 + 0.5 both give 2
    // over 100 + 200 outs.
    totals.stints = {{.oaa = 3.0, .fld = 1.5, .pa = 40, .outs = 100, .position = P::SS},
                     {.oaa = -1.0, .fld = 0.5, .pa = 40, .outs = 200, .position = P::SS},
                     {.oaa = 2.0, .fld = 2.0, .pa = 10, .outs = 0, .position = P::C}};
    const LeagueBaselines league = compute_league_baselines(totals);
    EXPECT_NEAR(league.runs_per_pa, 7.25 / 100, 1e-12);
    EXPECT_NEAR(league.ra9, 27.0 * 50 / 270, 1e-12);
    // (27 x 40 - 3 x (130 + 105 - 160)) / 270
    EXPECT_NEAR(league.fip_constant, (1080.0 - 225.0) / 270, 1e-12);
    EXPECT_NEAR(league.oaa_per_out[enum_index(P::SS)], 2.0 / 300, 1e-12);
    EXPECT_NEAR(league.fld_per_out[enum_index(P::SS)], 2.0 / 300, 1e-12);
    EXPECT_EQ(league.oaa_per_out[enum_index(P::C)], 0.0);  // no outs there
}

TEST(PlayerWar, TheWorkedSeasons) {
    struct Case {
        const char* name;
        WarInput input;
        PlayerValue expected;
    };
    // Expected values run batting, fielding, positional, pitching, replacement, war. The starter
    // shows the pitching sum: 6 x 180 / 27 = 40 league runs less 19, the mean of r and er, gives
    // 21. In the case with stints, their positions count and the catcher position doesn't: 3.5 for
    // 300 pa at shortstop less 2.5 for 100 pa as designated hitter gives 1.
    const Case cases[] = {
        {"shortstop without stints",
         {.stints = {},
          .batting =
              {.pa = 100, .ab = 90, .h = 30, .doubles = 5, .triples = 1, .hr = 4, .bb = 8, .hbp = 2, .sb = 3, .cs = 1},
          .pitching = {},
          .position = P::SS},
         {7.25, 0.0, 1.1667, 0.0, 3.3333, 0.9734}},
        {"starter",
         {.stints = {},
          .batting = {},
          .pitching = {.g = 10, .gs = 10, .outs = 180, .r = 20, .er = 18},
          .position = P::SP},
         {0.0, 0.0, 0.0, 21.0, 8.0, 2.4024}},
        {"reliever",
         {.stints = {}, .batting = {}, .pitching = {.g = 20, .gs = 0, .outs = 60, .r = 6, .er = 5}, .position = P::RP},
         {0.0, 0.0, 0.0, 7.8333, 1.3333, 0.7594}},
        {"designated hitter without stints",
         {.stints = {}, .batting = {.pa = 600, .ab = 600}, .pitching = {}, .position = P::DH},
         {-162.0, 0.0, -15.0, 0.0, 20.0, -157.0 / 12.0713}},
        {"shortstop and designated hitter stints",
         {.stints = {{.oaa = 9.0, .fld = 2.0, .pa = 300, .outs = 0, .position = P::SS},
                     {.oaa = 0.0, .fld = 0.0, .pa = 100, .outs = 0, .position = P::DH}},
          .batting = {},
          .pitching = {},
          .position = P::C},
         {0.0, 2.0, 1.0, 0.0, 0.0, 3.0 / 12.0713}},
        {"hits below extra bases and at-bats below hits clamp at zero",
         {.stints = {},
          .batting = {.pa = 3, .ab = 1, .h = 2, .doubles = 2, .triples = 1},
          .pitching = {},
          .position = P::SP},
         {0.78 * 2 + 1.05, 0.0, 0.0, 0.0, 0.1, (2.61 + 0.1) / 12.0713}},
    };
    const LeagueBaselines league = league_with_ra9(6.0);
    for (const Case& c : cases) {
        const PlayerValue v = compute_player_war(league, c.input);
        EXPECT_NEAR(v.batting_runs, c.expected.batting_runs, kTolerance) << c.name;
        EXPECT_NEAR(v.fielding_runs, c.expected.fielding_runs, kTolerance) << c.name;
        EXPECT_NEAR(v.positional_runs, c.expected.positional_runs, kTolerance) << c.name;
        EXPECT_NEAR(v.pitching_runs, c.expected.pitching_runs, kTolerance) << c.name;
        EXPECT_NEAR(v.replacement_runs, c.expected.replacement_runs, kTolerance) << c.name;
        // The five run parts are added and divided by runs per win: the first case has 7.25 +
        // 1.1667 + 3.3333 = 11.75, over 12.0713.
        EXPECT_NEAR(v.war, c.expected.war, kTolerance) << c.name;
    }
}

TEST(PlayerWar, FieldingRunsAreMeasuredAgainstTheLeagueAtEachPosition) {
    LeagueBaselines league = league_with_ra9(6.0);
    league.fld_per_out[enum_index(P::CF)] = 0.01;
    // A negative league rate turns a stint with fld 0 into a gain of one run over 50 outs.
    league.fld_per_out[enum_index(P::LF)] = -0.02;
    const WarInput input{.stints = {{.oaa = 5.0, .fld = 3.0, .pa = 0, .outs = 100, .position = P::CF},
                                    {.oaa = 5.0, .fld = 0.0, .pa = 0, .outs = 50, .position = P::LF}},
                         .batting = {},
                         .pitching = {},
                         .position = P::CF};
    // 3 - 100 x 0.01, then 0 + 50 x 0.02; oaa plays no part.
    EXPECT_NEAR(compute_player_war(league, input).fielding_runs, 3.0, 1e-12);
}

}  // namespace
}  // namespace bt
