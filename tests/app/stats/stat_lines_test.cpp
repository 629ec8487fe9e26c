/*
 * Checks two loaders, one for season totals and one for fielding lines, against a temporary save.
 * test::insert_stats_year fills the open year with box lines, while archived_season and
 * archived_fielding write season rows straight into the tables. The loaders are told which year is
 * open and must pick the right source for it. Results are then compared by row, by order and by
 * the error text for stored values that cannot be read.
 */
#include "app/stats/stat_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/app_error.hpp"
#include "support/box_line_rows.hpp"
#include "support/stats_year.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using P = Position;

// Members are built in the order they are declared: the save needs the session, and db is a
// reference taken from the save, so neither can move above what it depends on.
class StatLinesTest : public ::testing::Test {
protected:
    // An archived season row of `year` for (player, program) with its games and plate appearances.
    void archived_season(std::int64_t player, std::int64_t program, std::int64_t year, std::int64_t g) {
        // Plate appearances are derived as four per game, so 50 games store 200. The pitching part
        // is fixed at one game and 3 outs, which lets a test recognise an archived row by its
        // pitching too.
        db.execute(
            "INSERT INTO player_seasons (player_id, year, program_id, g, pa, p_g, p_outs) "
            "VALUES (?1, ?2, ?3, ?4, ?4 * 4, 1, 3)",
            player, year, program, g);
    }
    void archived_fielding(std::int64_t player, std::int64_t program, std::int64_t year, const char* position,
                           std::int64_t g, std::int64_t outs, std::int64_t oaa, std::int64_t fld) {
        // The oaa and fld arguments are stored in thousandths of a run: 1500 is loaded as 1.5 and
        // -250 as -0.25.
        db.execute(
            "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, oaa, fld) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?5 * 4, ?6, ?7, ?8)",
            player, year, program, position, g, outs, oaa, fld);
    }

    // Sorts by year, then player, then program, so that the tests using it do not depend on the
    // order in which the loader mixes archived and open rows. A null year asks for all years.
    std::vector<SeasonStatRow> totals(std::optional<std::int64_t> year) {
        std::vector<SeasonStatRow> rows = load_season_stat_totals(db, year, test::kStatsYear);
        std::sort(rows.begin(), rows.end(), [](const SeasonStatRow& a, const SeasonStatRow& b) {
            return std::tie(a.year, a.player_id, a.program_id) < std::tie(b.year, b.player_id, b.program_id);
        });
        return rows;
    }

    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(StatLinesTest, TheOpenYearIsSummedFromItsBoxLines) {
    test::insert_stats_year(db, test::kStatsYear);
    // Calls the loader directly, not through totals(), because the order it returns is part of
    // what is checked here.
    const std::vector<SeasonStatRow> rows = load_season_stat_totals(db, test::kStatsYear, test::kStatsYear);
    ASSERT_EQ(rows.size(), 5U);
    // Ascending (player, program), every row of the current year.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].player_id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].year, test::kStatsYear);
    }
    // A two-way player: three batting lines and a save in relief.
    EXPECT_EQ(rows[0].batting, (BattingLine{3, 11, 10, 1, 3, 1, 0, 1, 2, 1, 2, 0, 0, 0, 0}));
    // The fields run g, gs, w, l, sv, outs and so on: one game, no start, one save and 3 outs.
    EXPECT_EQ(rows[0].pitching, (PitchingLine{1, 0, 0, 0, 1, 3, 0, 0, 0, 0, 1, 0, 0}));
    // A pitcher who never batted; relief lines count in g but not gs, no decision in none of w, l, sv.
    EXPECT_EQ(rows[4].batting, BattingLine{});
    // 63 outs are 21 innings. Two of the four games are starts, and one win plus one loss leaves
    // two games without a decision.
    EXPECT_EQ(rows[4].pitching, (PitchingLine{4, 2, 1, 1, 0, 63, 14, 5, 4, 5, 16, 1, 2}));
}

TEST_F(StatLinesTest, ArchivedYearsComeFromTheSeasonTable) {
    test::insert_stats_year(db, test::kStatsYear);
    archived_season(1, 1, 2028, 40);
    archived_season(3, 2, 2029, 50);

    // With no year asked for, the two archived rows are joined by the five players of the open
    // year, seven rows in all. A year without rows gives an empty list, not an error.
    const struct {
        std::optional<std::int64_t> year;
        std::vector<std::int64_t> years;  // the rows' years, sorted
    } cases[] = {
        {std::nullopt,
         {2028, 2029, test::kStatsYear, test::kStatsYear, test::kStatsYear, test::kStatsYear, test::kStatsYear}},
        {2029, {2029}},  // a past year: its archived rows only
        {2027, {}},      // neither archived nor current
        {test::kStatsYear, {test::kStatsYear, test::kStatsYear, test::kStatsYear, test::kStatsYear, test::kStatsYear}},
    };
    for (const auto& c : cases) {
        std::vector<std::int64_t> years;
        for (const SeasonStatRow& row : totals(c.year)) years.push_back(row.year);
        EXPECT_EQ(years, c.years) << c.year.value_or(0);
    }
    const std::vector<SeasonStatRow> past = totals(2029);
    // The 50 games come from the argument and the 3 outs from the constant in archived_season, so
    // the row cannot stem from box lines.
    EXPECT_EQ(past[0].batting.g, 50U);
    EXPECT_EQ(past[0].pitching.outs, 3U);

    // Once one row of the current year is archived, only the season table is read for it.
    archived_season(2, 1, test::kStatsYear, 7);
    // Five players have box lines, yet one row comes back with 7 games. The two sources are not
    // merged player by player, so a year archived only in part would hide everyone else.
    const std::vector<SeasonStatRow> current = totals(test::kStatsYear);
    ASSERT_EQ(current.size(), 1U);
    EXPECT_EQ(current[0].batting.g, 7U);
}

TEST_F(StatLinesTest, FieldingLinesByPlayerInTheirOrder) {
    test::insert_stats_year(db, test::kStatsYear);
    archived_fielding(3, 1, 2029, "SS", 20, 500, 1500, -250);
    archived_fielding(3, 1, 2029, "2B", 30, 700, 0, 0);
    archived_fielding(3, 2, 2028, "3B", 30, 700, 0, 0);

    // The last argument maps a year to its league baselines. It is empty here, so the values above
    // league stay equal to the raw ones.
    const FieldingByPlayer all = load_fielding_lines(db, FieldingScope{FieldingScope::All{}}, test::kStatsYear, {});
    std::vector<std::string> order;
    for (const FieldingLine& line : all.at(3)) {
        order.push_back(std::to_string(line.year) + " " + std::string(to_text(line.position)));
    }
    // Archived years first by year, games descending; then the open year, equal games by position text.
    EXPECT_EQ(order, (std::vector<std::string>{"2028 3B", "2029 2B", "2029 SS", "2030 2B", "2030 SS"}));

    // Index 2 is the 2029 shortstop line, after 2028 3B and 2029 2B. It was inserted before the 2B
    // line but has 20 games against 30.
    const FieldingLine& ss = all.at(3)[2];
    // 1.5 and -0.25 have exact binary forms, so plain equality is enough here.
    EXPECT_EQ(ss.oaa, 1.5);
    EXPECT_EQ(ss.fld, -0.25);
    EXPECT_EQ(ss.oaa_above_league, 1.5);  // no baselines: the raw values
    EXPECT_EQ(ss.fld_above_league, -0.25);

    // The pinch-hit line without a position gives no line; DH does.
    const std::vector<FieldingLine>& catcher = all.at(1);
    // His three games split into two at catcher and one as DH, and 51 outs are 17 innings behind
    // the plate.
    ASSERT_EQ(catcher.size(), 2U);
    EXPECT_EQ(catcher[0].position, P::C);  // more games first
    EXPECT_EQ(catcher[0].g, 2U);
    EXPECT_EQ(catcher[0].outs, 51U);
    EXPECT_EQ(catcher[1].position, P::DH);
}

TEST_F(StatLinesTest, FieldingScopesFilterPlayerProgramAndYear) {
    test::insert_stats_year(db, test::kStatsYear);
    archived_fielding(3, 1, 2029, "SS", 20, 500, 0, 0);
    archived_fielding(4, 2, 2029, "CF", 20, 500, 0, 0);

    // Reduces a load to "player:number of lines". The expected lists are in ascending player
    // order, so they also rely on the order in which the result is walked.
    const auto lines_per_player = [&](const FieldingScope& scope) {
        std::vector<std::string> out;
        for (const auto& [player, lines] : load_fielding_lines(db, scope, test::kStatsYear, {})) {
            out.push_back(std::to_string(player) + ":" + std::to_string(lines.size()));
        }
        return out;
    };
    // Player 3 has two positions in the open year and one archived line, hence 3:2, 3:1 and 3:3. A
    // player with no matching line is missing from the result and does not appear with a count of
    // 0. Player 5, who never batted, has no fielding entry under any scope.
    const struct {
        const char* name;
        FieldingScope scope;
        std::vector<std::string> expected;
    } cases[] = {
        {"player", {FieldingScope::Player{3}}, {"3:3"}},
        {"player and open year", {FieldingScope::PlayerYear{3, test::kStatsYear}}, {"3:2"}},
        {"player and past year", {FieldingScope::PlayerYear{3, 2029}}, {"3:1"}},
        {"player and year he did not field", {FieldingScope::PlayerYear{1, 2029}}, {}},
        {"program and open year", {FieldingScope::ProgramYear{2, test::kStatsYear}}, {"4:1"}},
        {"program and past year", {FieldingScope::ProgramYear{1, 2029}}, {"3:1"}},
        {"past year", {FieldingScope::Year{2029}}, {"3:1", "4:1"}},
        {"open year", {FieldingScope::Year{test::kStatsYear}}, {"1:2", "2:1", "3:2", "4:1"}},
        {"all", {FieldingScope::All{}}, {"1:2", "2:1", "3:3", "4:2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(lines_per_player(c.scope), c.expected) << c.name;
}

// The two rows differ only in their year, and a baseline is given for 2029 alone. Any difference
// between the loaded lines therefore comes from looking up the league by the line's own year.
TEST_F(StatLinesTest, LeagueRelativeFieldingUsesTheLinesYear) {
    archived_fielding(3, 1, 2029, "SS", 20, 500, 1500, -250);
    archived_fielding(3, 1, 2028, "SS", 20, 500, 1500, -250);
    LeagueBaselines league;
    league.oaa_per_out[enum_index(P::SS)] = 0.003;
    league.fld_per_out[enum_index(P::SS)] = -0.001;
    const FieldingByPlayer lines =
        load_fielding_lines(db, FieldingScope{FieldingScope::Player{3}}, test::kStatsYear, {{2029, league}});
    ASSERT_EQ(lines.at(3).size(), 2U);
    const FieldingLine& unknown_league = lines.at(3)[0];
    const FieldingLine& measured = lines.at(3)[1];
    EXPECT_EQ(unknown_league.year, 2028);
    EXPECT_EQ(unknown_league.oaa_above_league, 1.5);
    // The league rate is multiplied by the outs and subtracted: 500 outs at 0.003 make 1.5, which
    // leaves about 0. For fld, 500 at -0.001 make -0.5, so -0.25 rises to 0.25.
    EXPECT_DOUBLE_EQ(measured.oaa_above_league, 1.5 - 500 * 0.003);
    EXPECT_DOUBLE_EQ(measured.fld_above_league, -0.25 + 500 * 0.001);
    EXPECT_EQ(measured.oaa, 1.5);  // the raw values stay
}

// The valid row of player 3 does not save the load: one unknown position fails the call for
// everybody. The table accepts "XX", so the check happens on reading.
TEST_F(StatLinesTest, AStoredPositionThatIsNoCodeDamagesTheWholeLoad) {
    test::insert_stats_year(db, test::kStatsYear);
    archived_fielding(3, 1, 2029, "SS", 20, 500, 0, 0);
    archived_fielding(4, 2, 2029, "XX", 20, 500, 0, 0);
    EXPECT_EQ(
        test::error_text([&] { load_fielding_lines(db, FieldingScope{FieldingScope::All{}}, test::kStatsYear, {}); }),
        "save file is damaged: unknown position: XX");
}

TEST_F(StatLinesTest, ACountOutsideItsRangeIsADatabaseError) {
    // The insert stands outside error_text, so it has to succeed. Storing -1 games, and with it -4
    // plate appearances, is possible, and the error must come from the load.
    archived_season(1, 1, 2029, -1);
    const std::string error = test::error_text([&] { load_season_stat_totals(db, std::nullopt, test::kStatsYear); });
    // rfind with start 0 is a prefix test. The rest of the message is left open and is printed if
    // the test fails.
    EXPECT_EQ(error.rfind("database error: ", 0), 0U) << error;
}

}  // namespace
}  // namespace bt
