/*
 * Checks the team statistics computed from season totals: the catalogue's order and direction, the
 * formulas, and the ranks and averages across programs. Each evaluation takes all programs' totals
 * and their conferences but returns the results of one program, which the tests look up by key.
 */
#include "engine/results/team_metrics.hpp"

#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace bt {
namespace {

// Returns a reference into the given results. When they are a temporary, the value must be copied
// or read within the same expression, as the tests below do.
const TeamMetricResult& metric(const std::vector<TeamMetricResult>& results, std::string_view key) {
    for (const TeamMetricResult& r : results) {
        if (r.metric->key == key) return r;
    }
    // Throwing makes a missing key fail the test instead of leaving nothing to return.
    throw std::runtime_error("no metric " + std::string(key));
}

TeamTotals played(double games) {
    TeamTotals t;
    t.games = games;
    return t;
}

TEST(TeamMetrics, CatalogueOrderAndDirection) {
    std::string keys;
    std::string lower;
    for (const TeamMetric& m : team_metric_catalogue()) {
        keys += std::string(m.key) + " ";
        if (m.lower_is_better) lower += std::string(m.key) + " ";
    }
    // Every key is followed by a space, including the last, hence the trailing space in both
    // expectations.
    EXPECT_EQ(keys, "rpg avg obp slg hr sb era ra whip k9 bb9 hr9 fpct e ");
    EXPECT_EQ(lower, "era ra whip bb9 hr9 e ");
}

TEST(TeamMetrics, ValuesOfOneProgram) {
    TeamTotals t = played(4);
    t.ab = 100, t.h = 30, t.doubles = 5, t.triples = 1, t.hr = 4, t.bb = 10, t.hbp = 2, t.sf = 3, t.sb = 6, t.r = 20;
    t.po = 100, t.a = 40, t.e = 5;
    // 108 outs are 36 innings, so the nine-inning rates divide by 4: 12 earned runs give an ERA of
    // 3.0 and 40 strikeouts a k9 of 10. For slugging, 30 hits are 20 singles, 5 doubles, a triple
    // and 4 home runs: 20 + 10 + 3 + 16 = 49 bases.
    t.p_outs = 108, t.p_h = 36, t.p_r = 16, t.p_er = 12, t.p_bb = 12, t.p_so = 40, t.p_hr = 4;
    const auto results = evaluate_team_metrics({{1, t}}, {{1, 10}}, 1);
    const struct {
        const char* key;
        double value;
    } cases[] = {
        {"rpg", 5.0},
        {"avg", 0.3},
        {"obp", 42.0 / 115.0},
        {"slg", 49.0 / 100.0},
        {"hr", 4.0},
        {"sb", 6.0},
        {"era", 3.0},
        {"ra", 4.0},
        {"whip", 4.0 / 3.0},
        {"k9", 10.0},
        {"bb9", 3.0},
        {"hr9", 1.0},
        {"fpct", 140.0 / 145.0},
        {"e", 5.0},
    };
    for (const auto& c : cases) {
        const TeamMetricResult& r = metric(results, c.key);
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.key;
        // Alone: first of one, league mean its own value.
        EXPECT_EQ(r.league, r.value) << c.key;
        EXPECT_EQ(r.national, 1U);
        EXPECT_EQ(r.teams, 1U);
        EXPECT_EQ(r.conference, 1U);
        EXPECT_EQ(r.conference_teams, 1U);
    }
}

TEST(TeamMetrics, SharedRanksSkipTheNextAndZeroDenominatorsCountZero) {
    auto pitched = [](double er, double outs) {
        TeamTotals t = played(1);
        t.p_er = er;
        t.p_outs = outs;
        return t;
    };
    // ERA: 1 and 2 at 3.00, 3 at 6.00, 4 without an out (0, so the best); 5 never played.
    const std::map<std::int64_t, TeamTotals> totals{
        {1, pitched(1, 9)}, {2, pitched(2, 18)}, {3, pitched(2, 9)}, {4, pitched(3, 0)}, {5, TeamTotals{}}};
    const std::map<std::int64_t, std::int64_t> conferences{{1, 7}, {2, 8}, {3, 7}};  // 4 has none
    const TeamMetricResult era3 = metric(evaluate_team_metrics(totals, conferences, 3), "era");
    // A rank is one more than the number of strictly better programs. At 6.00, program 3 trails 0,
    // 3.00 and 3.00, so it is 4th, and the two at 3.00 share 2nd. Program 5 has no games and is
    // left out of both the count of 4 and the league mean.
    EXPECT_EQ(era3.national, 4U);
    EXPECT_EQ(era3.teams, 4U);
    EXPECT_EQ(era3.conference, 2U);
    EXPECT_EQ(era3.conference_teams, 2U);
    EXPECT_DOUBLE_EQ(era3.league, (3.0 + 3.0 + 6.0 + 0.0) / 4);
    EXPECT_EQ(metric(evaluate_team_metrics(totals, conferences, 1), "era").national, 2U);
    EXPECT_EQ(metric(evaluate_team_metrics(totals, conferences, 2), "era").national, 2U);
    const TeamMetricResult era4 = metric(evaluate_team_metrics(totals, conferences, 4), "era");
    EXPECT_EQ(era4.national, 1U);
    EXPECT_EQ(era4.conference_teams, 1U);  // alone among the programs without a conference
    // A program with no putouts, assists or errors fields 0.
    EXPECT_EQ(metric(evaluate_team_metrics(totals, conferences, 1), "fpct").value, 0.0);
}

TEST(TeamMetrics, NotPlayedOrUnknownIsEmpty) {
    // Program 2 is present with zero games and 3 is absent altogether; both must give an empty
    // list, not a row of zeros.
    const std::map<std::int64_t, TeamTotals> totals{{1, played(2)}, {2, TeamTotals{}}};
    EXPECT_TRUE(evaluate_team_metrics(totals, {}, 2).empty());
    EXPECT_TRUE(evaluate_team_metrics(totals, {}, 3).empty());
}

}  // namespace
}  // namespace bt
