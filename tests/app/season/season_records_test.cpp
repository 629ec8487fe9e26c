/*
 * Checks the records counted from stored games, both for a whole year at once and for one program
 * alone, and requires the two to agree. The fixture inserts games with chosen scores, and the
 * tests compare the totals and the list of results with counts worked out by hand. Unfinished
 * games and other years must leave no trace.
 */
#include "app/season/season_records.hpp"

#include <gtest/gtest.h>

#include "app/db/migrations.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {

class SeasonRecordsTest : public ::testing::Test {
protected:
    // Declared before conn, whose database file lies under this folder.
    test::TempHome home;
    db::Connection conn = test::save_at_version(home.path() / "records.db", db::kSchemaVersion);

    void SetUp() override {
        test::insert_small_world(conn);
        conn.execute_script(R"sql(
            INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige,
                                  roster_limit)
            VALUES (3, 1, 'East Tech', 'Hawks', 'Easton', 'NS', 41.0, -89.0, 50, 34);
        )sql");
    }

    // Every game falls on day 4, so the day cannot tell them apart. Empty runs make a game
    // unfinished.
    void game(std::int64_t year, std::string_view stage, std::int64_t conference, std::int64_t home_id,
              std::int64_t away_id, std::optional<std::int64_t> home_runs, std::optional<std::int64_t> away_runs) {
        conn.execute(
            "INSERT INTO games (year, day, stage, conference, home_id, away_id, home_runs, away_runs) "
            "VALUES (?1, 4, ?2, ?3, ?4, ?5, ?6, ?7)",
            year, stage, conference, home_id, away_id, home_runs, away_runs);
    }
};

TEST_F(SeasonRecordsTest, CountsFinishedGamesOfTheYear) {
    game(2030, "regular", 1, 1, 3, 5, 2);                        // conference: 1 beats 3 at home
    game(2030, "regular", 1, 3, 1, 4, 6);                        // conference: 1 wins at 3
    game(2030, "regular", 0, 2, 1, 7, 1);                        // 2 beats 1 at home
    game(2030, "regular", 0, 2, 3, std::nullopt, std::nullopt);  // not played yet
    game(2030, "regional", 0, 3, 2, 3, 2);                       // postseason: 3 beats 2
    game(2029, "regular", 1, 1, 3, 0, 9);                        // another year

    const SeasonResults season = load_season_records(conn, 2030);
    EXPECT_EQ(season.records.size(), 3U);
    // The fields are wins, losses, conference wins and conference losses. Program 1 wins 5-2 and
    // 6-4 in conference games and loses 1-7 outside them, giving 2, 1, 2, 0.
    EXPECT_EQ(find_season_record(season.records, 1), (SeasonRecord{2, 1, 2, 0}));
    EXPECT_EQ(find_season_record(season.records, 2), (SeasonRecord{1, 1, 0, 0}));
    EXPECT_EQ(find_season_record(season.records, 3), (SeasonRecord{1, 2, 0, 2}));  // the regional is no conference game
    // A program without a finished game has no record at all, rather than one of zeros.
    EXPECT_EQ(find_season_record(season.records, 4), std::nullopt);
    // One program's record, read through its own games, counts the same (home and away wins, conference).
    for (const std::int64_t program : {1, 2, 3, 4}) {
        EXPECT_EQ(load_program_record(conn, 2030, program), find_season_record(season.records, program)) << program;
    }

    // Each finished game gives two entries, the home side's first: team, opponent, whether it won,
    // whether it was at home. The four finished games of 2030 make eight, the regional included.
    const std::vector<TeamResult> expected{{1, 3, true, true},  {3, 1, false, false}, {3, 1, false, true},
                                           {1, 3, true, false}, {2, 1, true, true},   {1, 2, false, false},
                                           {3, 2, true, true},  {2, 3, false, false}};
    EXPECT_EQ(season.results, expected);
}

TEST_F(SeasonRecordsTest, YearWithoutFinishedGamesIsEmpty) {
    game(2030, "regular", 0, 1, 2, std::nullopt, std::nullopt);
    const SeasonResults season = load_season_records(conn, 2030);
    EXPECT_TRUE(season.records.empty());
    EXPECT_TRUE(season.results.empty());
    EXPECT_EQ(load_program_record(conn, 2030, 1), std::nullopt);
    // An empty list of results has to give an empty table too.
    EXPECT_TRUE(compute_rpi(season.results).empty());
}

}  // namespace
}  // namespace bt
