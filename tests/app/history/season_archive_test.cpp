/*
 * Checks how a year's box lines are folded into the player_seasons and player_fielding tables, and
 * how the lines are pruned afterwards. Each test fills a fresh save through the insert helpers,
 * calls archive_player_seasons and compares what the tables hold; the prune tests then call
 * prune_ai_box_lines on the same year. Archiving has to come first, because the prune deletes the
 * lines that the year was counted from. The last test reads the year through the statistics
 * loaders while it is open, once archived and once pruned, and expects the same answer each time.
 */
#include "app/history/season_archive.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/db/transaction.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/season_stat_rows.hpp"
#include "app/stats/season_totals.hpp"
#include "app/stats/stat_lines.hpp"
#include "support/app_error.hpp"
#include "support/box_line_rows.hpp"
#include "support/stats_year.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

constexpr std::int64_t kYear = 2030;

// Reads only the first column of each row, so the queries below join their columns into one string
// with ||. In SQLite a NULL in such a join makes the whole string NULL, so the columns compared
// this way must hold values, 0 included.
std::vector<std::string> texts(db::Connection& db, const std::string& sql) {
    std::vector<std::string> out;
    for (const db::Row& row : db.query(sql)) out.push_back(row.get<std::string>(0));
    return out;
}

std::int64_t count(db::Connection& db, const std::string& sql) { return db.query_value<std::int64_t>(sql); }

class SeasonArchiveTest : public ::testing::Test {
protected:
    // Declaration order matters: save is built on session and db refers into save, so each must
    // come after the one it uses. Destruction runs in reverse, which keeps session alive until
    // save is gone.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(SeasonArchiveTest, FoldsTheYearsBoxLinesIntoSeasonAndFieldingRows) {
    test::insert_stats_year(db, kYear);
    test::insert_game(db, 9, kYear - 1, 1, 2);  // another year stays out
    // Together with the recount below, this gives 2029 totals of its own, so an archive that
    // ignored the year would have something to pick up and the last check of this test would count
    // it.
    test::insert_batting_line(db, {.game_id = 9, .player_id = 1, .program_id = 1, .position = "C", .pa = 5});
    recount_season_totals(db, kYear - 1);  // lines written by hand are counted by a recount of their year
    archive_player_seasons(db, kYear);

    // Each string is the two ids, fifteen batting columns and thirteen pitching columns, set apart
    // by bars. Games batted and games pitched are counted separately: player 2 has g 1 but p_g 2.
    EXPECT_EQ(texts(db,
                    "SELECT player_id || ' ' || program_id || ' | ' || g || ' ' || pa || ' ' || ab || ' ' || r || "
                    "' ' || h || ' ' || doubles || ' ' || triples || ' ' || hr || ' ' || rbi || ' ' || bb || ' ' "
                    "|| so || ' ' || hbp || ' ' || sb || ' ' || cs || ' ' || sf || ' | ' || p_g || ' ' || p_gs || "
                    "' ' || p_w || ' ' || p_l || ' ' || p_sv || ' ' || p_outs || ' ' || p_h || ' ' || p_r || ' ' "
                    "|| p_er || ' ' || p_bb || ' ' || p_so || ' ' || p_hr || ' ' || p_hbp FROM player_seasons "
                    "WHERE year = 2030 ORDER BY player_id, program_id"),
              (std::vector<std::string>{
                  // Batted three times and saved one game: one row carries both.
                  "1 1 | 3 11 10 1 3 1 0 1 2 1 2 0 0 0 0 | 1 0 0 0 1 3 0 0 0 0 1 0 0",
                  "2 1 | 1 2 2 0 0 0 0 0 0 0 2 0 0 0 0 | 2 2 1 1 0 33 11 6 5 3 10 1 1",
                  "3 1 | 3 8 7 0 1 0 0 0 0 1 0 0 1 0 0 | 0 0 0 0 0 0 0 0 0 0 0 0 0",
                  "4 2 | 4 17 15 1 6 0 1 2 5 1 0 1 0 1 0 | 0 0 0 0 0 0 0 0 0 0 0 0 0",
                  // Never batted: every batting column 0; relief lines count in p_g, not p_gs.
                  "5 2 | 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 | 4 2 1 1 0 63 14 5 4 5 16 1 2",
              }));
    // Fielding rows split a season by position, so player 1's 8 pa at C and 3 at DH add up to the
    // 11 above. Player 3 has 3 and 4 here against 8 above, the missing one being the pinch-hit
    // line. Player 5 has pitching lines but no batting lines, and gets no row at all.
    EXPECT_EQ(texts(db,
                    "SELECT player_id || ' ' || program_id || ' ' || position || ' | ' || g || ' ' || pa || ' ' || "
                    "outs || ' ' || po || ' ' || a || ' ' || e || ' ' || oaa || ' ' || fld FROM player_fielding "
                    "WHERE year = 2030 ORDER BY player_id, position"),
              (std::vector<std::string>{
                  "1 1 C | 2 8 51 15 1 0 1500 -250",
                  "1 1 DH | 1 3 0 0 0 0 0 0",  // DH forms a row like any position
                  "2 1 SP | 1 2 18 1 0 0 0 0",
                  "3 1 2B | 1 3 24 0 3 0 -100 0",  // the pinch-hit line has no position and no row
                  "3 1 SS | 1 4 27 2 4 1 300 200",
                  "4 2 CF | 4 17 102 14 0 0 1100 600",
              }));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM player_seasons WHERE year <> 2030"), 0);
}

TEST_F(SeasonArchiveTest, APlayerWithTwoProgramsInAYearGetsARowForEach) {
    test::insert_game(db, 1, kYear, 1, 2);
    test::insert_game(db, 2, kYear, 2, 3);
    test::insert_batting_line(db, {.game_id = 1, .player_id = 3, .program_id = 1, .position = "SS", .pa = 4});
    test::insert_batting_line(db, {.game_id = 2, .player_id = 3, .program_id = 2, .position = "SS", .pa = 3});
    // The pitching line belongs to program 2 alone, so p_g must be 1 on that row and stay 0 on the
    // row for program 1.
    test::insert_pitching_line(db, {.game_id = 2, .player_id = 3, .program_id = 2, .seq = 1, .outs = 2});
    recount_season_totals(db, kYear);
    archive_player_seasons(db, kYear);
    // ORDER BY 1 sorts the joined text, which is also program order here because the ids have one
    // digit.
    EXPECT_EQ(texts(db, "SELECT program_id || ' ' || g || ' ' || pa || ' ' || p_g FROM player_seasons ORDER BY 1"),
              (std::vector<std::string>{"1 1 4 0", "2 1 3 1"}));
    EXPECT_EQ(texts(db, "SELECT program_id || ' ' || g || ' ' || pa FROM player_fielding ORDER BY 1"),
              (std::vector<std::string>{"1 1 4", "2 1 3"}));
}

TEST_F(SeasonArchiveTest, AYearWithoutBoxLinesWritesNothing) {
    // A game without lines is not enough to make a row for anybody.
    test::insert_game(db, 1, kYear, 1, 2);
    archive_player_seasons(db, kYear);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM player_seasons") + count(db, "SELECT COUNT(*) FROM player_fielding"), 0);
}

TEST_F(SeasonArchiveTest, ASecondArchiveOfTheYearFailsAndRollsBack) {
    test::insert_stats_year(db, kYear);
    archive_player_seasons(db, kYear);
    const std::int64_t rows = count(db, "SELECT COUNT(*) FROM player_seasons");
    // The transaction lives inside the lambda, so the failing insert throws past commit() and tx
    // is destroyed, rolling back, before error_text returns the message. The row count and
    // in_transaction() below therefore see the state after the rollback.
    const std::string error = test::error_text([&] {
        db::Transaction tx(db);
        archive_player_seasons(db, kYear);
        tx.commit();
    });
    // With position 0, rfind can match only at the start, so this is a starts-with test. The
    // prefix ends at the dot because SQLite goes on to name the columns.
    EXPECT_EQ(error.rfind("database error: UNIQUE constraint failed: player_seasons.", 0), 0U) << error;
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM player_seasons"), rows);
    EXPECT_FALSE(db.in_transaction());
}

TEST_F(SeasonArchiveTest, PruneKeepsOnlyTheGamesOfTheUsersProgramOfThatYear) {
    test::insert_stats_year(db, kYear);  // games 1-3 are 1 v 2, game 4 is 2 v 3
    test::insert_game(db, 9, kYear - 1, 2, 3);
    test::insert_batting_line(db, {.game_id = 9, .player_id = 4, .program_id = 2, .position = "CF", .pa = 4});
    test::insert_pitching_line(db, {.game_id = 9, .player_id = 5, .program_id = 2, .outs = 27});
    archive_player_seasons(db, kYear);

    // UNION removes repeats, so a game is listed once whether its batting lines, its pitching
    // lines or both survive. The ordered subquery hands the ids to group_concat in rising order.
    const std::string kept =
        "SELECT group_concat(game_id, ',') FROM (SELECT DISTINCT game_id FROM batting_lines UNION "
        "SELECT DISTINCT game_id FROM pitching_lines ORDER BY 1)";
    // Game 9 stands in each expected list because it is of the year before, which the prune must
    // leave alone. Program 3 plays only in game 4, so its case loses games 1 to 3, while program
    // 1's case loses game 4.
    const struct {
        std::optional<std::int64_t> program;
        const char* games_kept;
    } cases[] = {
        {1, "1,2,3,9"},       // every game of program 1, the opponent's lines included
        {3, "4,9"},           // the program of that year, whatever the user coaches now
        {std::nullopt, "9"},  // no user program: every line of the year goes
    };
    for (const auto& c : cases) {
        const db::Transaction tx(db);  // dropped uncommitted: the next case starts from the whole year
        prune_ai_box_lines(db, kYear, c.program);
        EXPECT_EQ(texts(db, kept), std::vector<std::string>{c.games_kept}) << c.program.value_or(0);
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 5);  // games keep their scores
    }
}

// Everything a year's statistics readers answer, for both programs.
struct YearReading {
    std::vector<SeasonStatRow> totals;
    FieldingByPlayer fielding;
    BaselinesByYear baselines;
    PlayerSeasonStats program_1;
    PlayerSeasonStats program_2;

    // The vector in totals compares position by position, so read_year has to put its rows in a
    // fixed order first.
    bool operator==(const YearReading&) const = default;
};

YearReading read_year(db::Connection& db) {
    YearReading r;
    r.totals = load_season_stat_totals(db, kYear, kYear);
    // A player can have a row for each of two programs, so both ids are needed to give every row a
    // definite place.
    std::sort(r.totals.begin(), r.totals.end(), [](const SeasonStatRow& a, const SeasonStatRow& b) {
        return std::tie(a.player_id, a.program_id) < std::tie(b.player_id, b.program_id);
    });
    // The baselines must be loaded before the fielding lines, which take them as an argument.
    r.baselines = load_league_baselines(db, kYear);
    r.fielding = load_fielding_lines(db, FieldingScope{FieldingScope::All{}}, kYear, r.baselines);
    r.program_1 = load_player_season_stats(db, 1, kYear);
    r.program_2 = load_player_season_stats(db, 2, kYear);
    return r;
}

TEST_F(SeasonArchiveTest, AYearReadsTheSameBeforeAndAfterTheArchiveAndThePrune) {
    test::insert_stats_year(db, kYear);
    const YearReading open = read_year(db);
    // Two empty readings would also compare equal, so the starting point must be shown to hold
    // data.
    ASSERT_EQ(open.totals.size(), 5U);
    ASSERT_FALSE(open.program_2.batting.empty());

    archive_player_seasons(db, kYear);
    // Both the lines and the archive hold the year at this point, so a reader that added the two
    // together would give doubled figures here.
    EXPECT_TRUE(read_year(db) == open);

    // Without a user program every box line of the year is gone, and the readers answer from the
    // archive alone.
    prune_ai_box_lines(db, kYear, std::nullopt);
    ASSERT_EQ(count(db, "SELECT COUNT(*) FROM batting_lines") + count(db, "SELECT COUNT(*) FROM pitching_lines"), 0);
    EXPECT_TRUE(read_year(db) == open);
}

}  // namespace
}  // namespace bt
