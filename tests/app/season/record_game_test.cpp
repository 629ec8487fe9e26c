/*
 * Checks how a finished game is written to the save and summed into the season totals.
 * record_game_result fills the game's row, stores its batting and pitching lines and adds them to
 * a batch in memory; store_season_totals later writes that batch to the tables and empties it. The
 * tests feed in one fixed result built by hand and read the tables back with plain queries.
 * Undoing a failed recording is left to the caller's transaction.
 */
#include "app/season/record_game.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "app/db/transaction.hpp"
#include "support/app_error.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

using sim::Decision;
using sim::Entry;

class RecordGameTest : public ::testing::Test {
protected:
    db::Connection conn = test::memory_save();
    // Program 2 visits program 1.
    const DayGame game{"regular", 10, 1, 2, false};
    // The batch starts empty for 2030 and grows with each game a test records. It lives in memory,
    // so a database rollback doesn't take anything out of it.
    SeasonTotalsBatch totals{2030, {}, {}};
    // Built from `conn`, so it must be declared after it: members are constructed in this order
    // and destroyed in reverse, and the statements may not outlive their connection.
    BoxLineStatements lines{conn};

    void SetUp() override {
        test::insert_small_world(conn);
        // The small world has to be there first, because these rows refer to its programs. They
        // add a pitcher for each side and two unplayed games between the same programs, the second
        // with home and away swapped.
        conn.execute_script(R"sql(
            INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class,
                                 hometown, home_state, home_lat, home_lon, stamina, fastball, offspeed, control, iq)
            VALUES (4, 2, 'rostered', 'Di', 'Dorn', 'RP', 'R', 'R', 2028, 'Southville', 'ST', 30.0, -95.0,
                    400, 500, 500, 500, 500),
                   (5, 1, 'rostered', 'Ed', 'Eng', 'RP', 'R', 'R', 2028, 'Northtown', 'NS', 40.5, -90.25,
                    400, 500, 500, 500, 500);
            INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (10, 2030, 3, 'regular', 1, 2),
                                                                              (11, 2030, 4, 'regular', 2, 1);
        )sql");
    }

    static sim::GameBattingLine batter(std::int64_t id, Position position, Entry entered, double oaa) {
        sim::GameBattingLine line;
        line.player_id = id;
        line.position = position;
        line.entered = entered;
        line.oaa = oaa;
        // The opposite sign makes a mix-up of the two columns visible whenever `oaa` isn't zero.
        line.fld = -oaa;
        line.pa = 4;
        line.ab = 3;
        line.h = 2;
        line.bb = 1;
        line.fo = 27;
        return line;
    }

    static sim::PitchingResult pitcher(std::int64_t id, Decision decision) {
        sim::PitchingResult line;
        line.player_id = id;
        line.outs = 27;
        line.bf = 33;
        line.pitches = 112;
        line.so = 9;
        line.decision = decision;
        return line;
    }

    // Ten innings: the away side bats all ten, the home side wins in its tenth.
    static sim::GameResult finished_game() {
        // The lines are fixed values that don't have to add up: both home pitchers have 27 outs,
        // for example. The tests expect them to be stored as given.
        sim::GameResult result;
        result.away_innings = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        result.home_innings = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
        result.away_runs = 1;
        result.home_runs = 2;
        result.away_hits = 6;
        result.home_hits = 8;
        result.away_errors = 1;
        result.home_errors = 0;
        // 0.0125 is 12.5 thousandths, halfway between two stored integers. The tests thereby also
        // fix the rounding, which goes away from zero: 13 here and -13 for the home catcher.
        result.away_batting = {batter(3, Position::SS, Entry::Lineup, 0.0125)};
        result.away_pitching = {pitcher(4, Decision::L)};
        // Player 2 comes in as a pinch runner and is also the winning pitcher below, so one player
        // can have a batting and a pitching line in the same game.
        result.home_batting = {batter(1, Position::C, Entry::Lineup, -0.0125),
                               batter(2, Position::DH, Entry::PinchRunner, 0.0)};
        result.home_pitching = {pitcher(5, Decision::None), pitcher(2, Decision::W)};
        sim::Play play;
        // The fields left unset keep their defaults, and these show up in the expected JSON: first
        // inning, top half, no outs, runs or bases, a null zone and no moves.
        play.batter = 3;
        play.pitcher = 5;
        play.event = sim::PlayKind::Strikeout;
        play.pitches = 4;
        result.plays = {play};
        return result;
    }
};

TEST_F(RecordGameTest, StoresTotalsAndLineScore) {
    record_game_result(conn, lines, game, finished_game(), false, totals);
    const auto [away_runs, home_runs, away_hits, home_hits, away_errors, home_errors, linescore, plays] =
        conn.query_one(
                "SELECT away_runs, home_runs, away_hits, home_hits, away_errors, home_errors, linescore, "
                "plays FROM games WHERE id = 10")
            .as<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::string,
                std::optional<std::string>>();
    EXPECT_EQ(std::tuple(away_runs, home_runs, away_hits, home_hits, away_errors, home_errors),
              std::tuple(1, 2, 6, 8, 1, 0));
    // The away innings come before the bar and the home innings after it, ten for each side.
    EXPECT_EQ(linescore, "0,1,0,0,0,0,0,0,0,0|0,0,0,0,0,0,0,1,0,1");
    EXPECT_EQ(plays, std::nullopt);  // neither side is the user's program
    // The other game of the fixture is untouched.
    EXPECT_EQ(conn.query_value<std::optional<std::int64_t>>("SELECT home_runs FROM games WHERE id = 11"), std::nullopt);
}

TEST_F(RecordGameTest, PlayByPlayOnlyForTheUsersGames) {
    const struct {
        bool user_game;
        std::optional<std::string> plays;
    } cases[] = {
        {false, std::nullopt},
        {true, R"([{"inning":1,"top":true,"batter":3,"pitcher":5,"event":"strikeout","outs":0,"runs":0,)"
               R"("bases":0,"pitches":4,"zone":null,"moves":[]}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user_game);
        // Nothing commits this transaction, so it is undone at the end of each pass. Without that,
        // the second pass would store the same players' lines for game 10 again, which the
        // database refuses.
        db::Transaction tx(conn);
        record_game_result(conn, lines, game, finished_game(), c.user_game, totals);
        // This has to be read before the pass ends, while the uncommitted row can still be seen on
        // this connection.
        EXPECT_EQ(conn.query_value<std::optional<std::string>>("SELECT plays FROM games WHERE id = 10"), c.plays);
    }  // rolled back: the next case records the same game again
}

TEST_F(RecordGameTest, BattingLinesBySideInListOrder) {
    record_game_result(conn, lines, game, finished_game(), false, totals);
    // Descending program ids put the visitors, program 2, first. The slot alone wouldn't give a
    // fixed order, since it starts again at 0 for each side.
    const auto rows = conn.query(
        "SELECT player_id, program_id, slot, position, pa, ab, h, bb, entered, fo, oaa, fld "
        "FROM batting_lines WHERE game_id = 10 ORDER BY program_id DESC, slot");
    ASSERT_EQ(rows.size(), 3U);
    using Line =
        std::tuple<std::int64_t, std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t, std::int64_t,
                   std::int64_t, std::optional<std::string>, std::int64_t, std::int64_t, std::int64_t>;
    // A player from the starting lineup has NULL in `entered`; only a substitute has a text there.
    // The last two columns are `oaa` and `fld` in thousandths.
    const Line expected[] = {
        {3, 2, 0, "SS", 4, 3, 2, 1, std::nullopt, 27, 13, -13},
        {1, 1, 0, "C", 4, 3, 2, 1, std::nullopt, 27, -13, 13},
        {2, 1, 1, "DH", 4, 3, 2, 1, "pinch_runner", 27, 0, 0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the commas between the template types.
        EXPECT_EQ(
            (rows[i]
                 .as<std::int64_t, std::int64_t, std::int64_t, std::string, std::int64_t, std::int64_t, std::int64_t,
                     std::int64_t, std::optional<std::string>, std::int64_t, std::int64_t, std::int64_t>()),
            expected[i]);
    }
}

TEST_F(RecordGameTest, PitchingLinesInOrderOfAppearance) {
    record_game_result(conn, lines, game, finished_game(), false, totals);
    const auto rows = conn.query(
        "SELECT player_id, program_id, seq, outs, bf, pitches, so, decision FROM pitching_lines "
        "WHERE game_id = 10 ORDER BY program_id DESC, seq");
    using Line = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                            std::int64_t, std::optional<std::string>>;
    // `seq` counts from 0 within a side in list order, so player 5 pitched before player 2 for
    // program 1. A pitcher without a decision is stored with NULL.
    const std::vector<Line> expected{
        {4, 2, 0, 27, 33, 112, 9, "L"},
        {5, 1, 0, 27, 33, 112, 9, std::nullopt},
        {2, 1, 1, 27, 33, 112, 9, "W"},
    };
    std::vector<Line> got;
    for (const db::Row& row : rows) {
        got.push_back(row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                             std::int64_t, std::optional<std::string>>());
    }
    EXPECT_EQ(got, expected);
}

TEST_F(RecordGameTest, FailingLineLeavesTheGameUnplayedAfterRollback) {
    sim::GameResult result = finished_game();
    // The database refuses a second batting line for player 1 in this game, at a point where
    // earlier rows may already be written.
    result.home_batting.push_back(result.home_batting.front());  // the same player twice
    {
        // The exception is caught inside error_text, so this block ends normally. The rows still
        // disappear, because the transaction ends without a commit.
        db::Transaction tx(conn);
        EXPECT_NE(test::error_text([&] {
                      record_game_result(conn, lines, game, result, true, totals);
                  }).find("database error"),
                  std::string::npos);
    }
    EXPECT_EQ(conn.query_value<std::optional<std::int64_t>>("SELECT home_runs FROM games WHERE id = 10"), std::nullopt);
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines"), 0);
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM pitching_lines"), 0);
}

TEST_F(RecordGameTest, ADayOfGamesPreparesEachStatementOnce) {
    record_game_result(conn, lines, game, finished_game(), false, totals);
    const std::size_t after_first = conn.cached_statements();
    // The second game has another id, swapped sides and a play-by-play. A statement whose text
    // depended on any of these would add an entry to the cache.
    record_game_result(conn, lines, DayGame{"regular", 11, 2, 1, false}, finished_game(), true, totals);
    EXPECT_EQ(conn.cached_statements(), after_first);
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 2);
}

// What the recorded games add to the kept season totals is what a recount of their lines finds.
TEST_F(RecordGameTest, TheGamesLinesAddToTheSeasonTotalsOnceStored) {
    // Takes every column of both totals tables in a fixed row order, so two snapshots are equal
    // only if all stored values are.
    const auto kept = [&] {
        std::vector<std::vector<db::Value>> rows;
        for (const char* table : {"program_season_totals", "position_season_totals"}) {
            for (const db::Row& row : conn.query(fmt::format("SELECT * FROM {} ORDER BY 1, 2", table))) {
                rows.push_back(row.values());
            }
        }
        return rows;
    };
    record_game_result(conn, lines, game, finished_game(), false, totals);
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM program_season_totals"), 0) << "not yet stored";
    record_game_result(conn, lines, DayGame{"regular", 11, 2, 1, false}, finished_game(), false, totals);
    store_season_totals(conn, totals);
    // Storing must empty the batch; otherwise the next store would add the same games a second
    // time.
    EXPECT_TRUE(totals.programs.empty() && totals.positions.empty());
    // The four sums are packed into one number. Program 1 is home in game 10 and away in game 11,
    // so it has 2 games, 2 + 1 = 3 pitching lines, 2 starts and 8 + 4 = 12 plate appearances:
    // 2332.
    EXPECT_EQ(conn.query_value<std::int64_t>(
                  "SELECT games * 1000 + p_lines * 100 + p_starts * 10 + pa FROM program_season_totals WHERE "
                  "program_id = 1"),
              2000 + 300 + 20 + 12);
    // Each line is rounded before it is added: -12.5 becomes -13, and twice that is -26. Adding
    // first would give -25, which a recount from the stored lines couldn't match. The sum also
    // spans both programs, as the home catcher's line belongs to program 1 in game 10 and to
    // program 2 in game 11.
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT oaa FROM position_season_totals WHERE position = 'C'"), -26);

    // The snapshot has to be taken before the recount, which writes these tables anew from the
    // stored lines.
    const auto stored = kept();
    recount_season_totals(conn, 2030);
    EXPECT_EQ(kept(), stored);
}

TEST_F(RecordGameTest, ExecuteWithIdTakesExactlyOneParameter) {
    record_game_result(conn, lines, game, finished_game(), false, totals);
    // The result is the number of rows changed: one away pitcher and two home pitchers.
    EXPECT_EQ(execute_with_id(conn, "DELETE FROM pitching_lines WHERE game_id = ?1", 10), 3);
    EXPECT_EQ(test::error_text([&] {
                  execute_with_id(conn, "DELETE FROM batting_lines WHERE game_id = ?1 AND player_id = ?2", 10);
              }),
              "database error: Wrong number of parameters passed to query. Got 1, needed 2");
    // All three batting lines are still there, so the statement with a missing parameter was
    // refused before it deleted anything.
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines"), 3);
}

}  // namespace
}  // namespace bt
