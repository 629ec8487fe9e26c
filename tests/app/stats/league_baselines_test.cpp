/*
 * Loads league baselines from rows written by hand into a test save and compares them with figures
 * worked out in the assertions. An archived year draws on its stored season and fielding rows, the
 * open year on its box lines unless a season row already exists for it. One test checks that
 * fielding lines read once and grouped against those baselines match a direct load. The player
 * value test needs no save: it builds a league and a player's lines in memory and checks which of
 * them count.
 */
#include "app/stats/league_baselines.hpp"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "app/stats/season_totals.hpp"
#include "support/app_error.hpp"
#include "support/box_line_rows.hpp"
#include "support/stats_year.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using P = Position;

// Keeps the map's own order, so comparing with an ascending list checks the order as well as that
// no extra year has an entry.
std::vector<std::int64_t> years_of(const BaselinesByYear& baselines) {
    std::vector<std::int64_t> years;
    for (const auto& [year, league] : baselines) years.push_back(year);
    return years;
}

class LeagueBaselinesTest : public ::testing::Test {
protected:
    // Members are built top to bottom: save takes the session and db refers into save, so neither
    // may move above what it uses.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(LeagueBaselinesTest, TheOpenYearFromEveryBoxLine) {
    test::insert_stats_year(db, test::kStatsYear);
    const BaselinesByYear baselines = load_league_baselines(db, test::kStatsYear);
    ASSERT_EQ(years_of(baselines), std::vector<std::int64_t>{test::kStatsYear});
    const LeagueBaselines& league = baselines.at(test::kStatsYear);
    // 38 PA: 5 singles, a double, a triple, 3 home runs, 4 BB + HBP, a steal, a caught stealing, 24 outs.
    EXPECT_NEAR(league.runs_per_pa, 3.02 / 38, 1e-12);
    // Nine innings are 27 outs, so 11 runs over 99 outs make 3.0.
    EXPECT_NEAR(league.ra9, 27.0 * 11 / 99, 1e-12);
    // The constant is the gap between the league's ERA and its raw FIP: 9 earned runs, 2 home
    // runs, 11 walks and hit batters and 27 strikeouts give (243 - 3 x 5) / 99, about 2.303. The
    // inner factor of 3 turns outs into innings.
    EXPECT_NEAR(league.fip_constant, (27.0 * 9 - 3 * (13.0 * 2 + 3 * 11 - 2 * 27)) / 99, 1e-12);
    EXPECT_NEAR(league.oaa_per_out[enum_index(P::CF)], 1.1 / 102, 1e-12);
    EXPECT_NEAR(league.fld_per_out[enum_index(P::C)], -0.25 / 51, 1e-12);
    EXPECT_EQ(league.oaa_per_out[enum_index(P::DH)], 0.0);  // no outs at DH
}

TEST_F(LeagueBaselinesTest, EveryArchivedYearAndTheGivenOne) {
    db.execute(
        "INSERT INTO player_seasons (player_id, year, program_id, pa, p_outs, p_r) VALUES "
        "(1, 2028, 1, 10, 27, 4), (2, 2028, 1, 5, 27, 2)");
    // A year with fielding rows only still gets an entry, with an empty league's pitching.
    db.execute(
        "INSERT INTO player_fielding (player_id, year, program_id, position, g, outs, oaa) "
        "VALUES (3, 2027, 1, 'SS', 10, 200, 400)");
    const BaselinesByYear baselines = load_league_baselines(db, test::kStatsYear);
    EXPECT_EQ(years_of(baselines), (std::vector<std::int64_t>{2027, 2028, test::kStatsYear}));
    // With no outs pitched there is nothing to divide by, and the rate is the empty league's 6.0.
    EXPECT_EQ(baselines.at(2027).ra9, 6.0);
    // Fielding rows hold thousandths: 400 is 0.4, and 0.4 over 200 outs is 0.002.
    EXPECT_DOUBLE_EQ(baselines.at(2027).oaa_per_out[enum_index(P::SS)], 0.002);
    EXPECT_EQ(baselines.at(2028).ra9, 27.0 * 6 / 54);
    // The open year without a game yet: an all-zero league.
    EXPECT_EQ(baselines.at(test::kStatsYear), compute_league_baselines({}));
}

TEST_F(LeagueBaselinesTest, AnArchivedYearIsNotCountedTwice) {
    test::insert_stats_year(db, test::kStatsYear);
    db.execute("INSERT INTO player_seasons (player_id, year, program_id, p_outs, p_r) VALUES (2, ?1, 1, 27, 9)",
               test::kStatsYear);
    // The season row alone gives 27 x 9 / 27 = 9.0. The box lines alone would give 3.0, and the
    // two added together 27 x 20 / 126, about 4.29.
    EXPECT_EQ(load_league_baselines(db, test::kStatsYear).at(test::kStatsYear).ra9, 9.0);
}

TEST_F(LeagueBaselinesTest, EveryArchivedYearHasAnEntryAndFieldingReadOnceGroupsAsLoaded) {
    test::insert_stats_year(db, test::kStatsYear);
    db.execute(
        "INSERT INTO player_seasons (player_id, year, program_id, pa, p_outs, p_r) VALUES "
        "(1, 2028, 1, 10, 27, 4), (2, 2028, 2, 5, 27, 2), (3, 2029, 1, 7, 30, 5)");
    // Several players at one year and position, odd thousandths of both signs, a year with fielding only.
    db.execute(
        "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, oaa, fld) VALUES "
        "(1, 2028, 1, 'SS', 10, 40, 200, 401, -3), (2, 2028, 2, 'SS', 3, 9, 31, -77, 1), "
        "(2, 2028, 2, 'C', 5, 20, 60, 13, 999), (3, 2029, 1, 'CF', 8, 30, 90, -1, -1001), "
        "(4, 2027, 1, '1B', 2, 4, 7, 3, 7)");
    const std::int64_t current_year = test::kStatsYear;
    const FieldingRead read = read_fielding_lines(db, FieldingScope{FieldingScope::All{}}, current_year);
    ASSERT_EQ(read.archived, 5U);
    ASSERT_GT(read.lines.size(), read.archived);  // the open year's lines follow
    const BaselinesByYear baselines = load_league_baselines(db, current_year);
    EXPECT_EQ(years_of(baselines), (std::vector<std::int64_t>{2027, 2028, 2029, test::kStatsYear}));
    // Both sides use the same baselines, so a difference can only come from how the lines are read
    // or grouped.
    EXPECT_EQ(fielding_by_player(read.lines, baselines),
              load_fielding_lines(db, FieldingScope{FieldingScope::All{}}, current_year, baselines));
}

TEST_F(LeagueBaselinesTest, ABoxLinePositionThatIsNoCodeDamagesTheSave) {
    test::insert_game(db, 1, test::kStatsYear, 1, 2);
    test::insert_batting_line(db, {.game_id = 1, .player_id = 1, .program_id = 1, .position = "P", .pa = 4});
    // The recount accepts the unknown code; the error is expected from the load that follows it.
    recount_season_totals(db, test::kStatsYear);
    EXPECT_EQ(test::error_text([&] { load_league_baselines(db, test::kStatsYear); }),
              "save file is damaged: unknown position: P");
}

TEST(PlayerValue, UsesTheLinesOfItsYearAndProgramOnly) {
    LeagueBaselines league;
    league.ra9 = 6.0;
    const BattingLine batting{.g = 30,
                              .pa = 100,
                              .ab = 90,
                              .h = 30,
                              .doubles = 5,
                              .triples = 1,
                              .hr = 4,
                              .bb = 8,
                              .hbp = 2,
                              .sb = 3,
                              .cs = 1};
    const auto line = [](std::int64_t year, std::int64_t program, P position, std::uint32_t pa, double fld) {
        FieldingLine l;
        l.year = year;
        l.program_id = program;
        l.position = position;
        l.pa = pa;
        l.fld = fld;
        l.fld_above_league = fld - 1.0;  // not used: the raw value counts
        return l;
    };
    const std::vector<FieldingLine> fielding = {line(2030, 1, P::SS, 300, 2.0), line(2030, 2, P::C, 50, 9.0),
                                                line(2029, 1, P::C, 50, 9.0), line(2030, 1, P::DH, 100, 0.0)};
    const PlayerValue v = player_value(league, 2030, 1, P::CF, batting, PitchingLine{}, fielding);
    // Only the 2030 lines of program 1 count: 2.0 at SS and 0.0 at DH. Summing fld_above_league
    // instead would give 1.0 - 1.0 = 0.0, and each line of the other year or program would add
    // 9.0.
    EXPECT_DOUBLE_EQ(v.fielding_runs, 2.0);
    EXPECT_DOUBLE_EQ(v.positional_runs, 1.0);  // 300 x 7 / 600 + 100 x (-15) / 600
    EXPECT_NEAR(v.batting_runs, 7.25, 1e-9);

    // Without a league there is nothing to measure against, so the result is the default value
    // even though lines are given.
    EXPECT_EQ(player_value(std::nullopt, 2030, 1, P::CF, batting, PitchingLine{}, fielding), PlayerValue{});
}

}  // namespace
}  // namespace bt
