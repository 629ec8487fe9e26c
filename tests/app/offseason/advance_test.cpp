/*
 * Runs the advance command against save databases and checks the answer, the game row, the tables
 * the move writes and the log. Small worlds are put straight into a phase by SQL, to test refusals
 * and single moves; the league of 18 goes from the regular season to development by successive
 * moves. The failure tests plant a trigger that aborts one statement and expect the database to be
 * as it was before the move; two of them then drop the trigger and run the move again.
 */
#include "app/offseason/advance.hpp"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/db/migrations.hpp"
#include "app/game/rules_store.hpp"
#include "app/stats/season_totals.hpp"
#include "support/box_line_rows.hpp"
#include "support/call.hpp"
#include "support/postseason_league.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

namespace fs = std::filesystem;

std::string phase_of(db::Connection& db) { return db.query_value<std::string>("SELECT phase FROM game WHERE id = 1"); }
std::int64_t year_of(db::Connection& db) { return db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1"); }

// Everything of the game row, to see that nothing of it moved.
std::string game_row_text(db::Connection& db) {
    // In SQL, joining a NULL with || makes the whole text NULL, so an unset user_program_id is
    // read as '-'. With no user the row reads like development|2030|-|0|0.
    return db.query_value<std::string>(
        "SELECT phase || '|' || year || '|' || IFNULL(user_program_id, '-') || '|' || recruiting_week || '|' || "
        "signing_wave FROM game WHERE id = 1");
}

bool log_written(const test::TempHome& home) { return fs::exists(home.data_folder() / "logs" / "app.log"); }

// A log that can't be opened gives an empty text, so a search in it finds nothing and the calling
// test fails on its expectation.
std::string read_log(const test::TempHome& home) {
    std::string text;
    if (FILE* f = std::fopen((home.data_folder() / "logs" / "app.log").c_str(), "r")) {
        char buffer[4096];
        // Only the n bytes just read are appended, because the last block can be shorter than the
        // buffer; a read of 0 ends the loop.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// The small test world in a session: program 1 with head coach 1, year 2030.
struct SmallWorld {
    // Members are built in this order and destroyed in reverse: ctx needs session and shell, save
    // needs session, db needs save, and home outlives them all.
    test::TempHome home;
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    test::TestSave save{session};
    db::Connection& db = save.db();

    Answer advance() { return test::call(ctx, "advance"); }
};

TEST(Advance, NeedsAnOpenSave) {
    test::TempHome home;
    test::Harness harness;
    EXPECT_EQ(test::error_of(harness("advance")), "no save is open");
}

TEST(Advance, EachPhaseRefusesWithItsTextAndWritesAndLogsNothing) {
    // The four evaluation cases bound the block on a fired coach: a 'fired' row of 2030 for the
    // user's present program stops the move, while the same row for the program he left, a 'kept'
    // row or a 'fired' row of 2029 lets it through.
    const struct {
        const char* name;
        const char* setup;    // SQL run on the small world before `advance`
        const char* refusal;  // "" when the move goes ahead
        const char* next_phase;
    } cases[] = {
        {"preseason without a program", "UPDATE game SET phase = 'preseason'", "choose a program first", ""},
        {"preseason with a program", "UPDATE game SET phase = 'preseason', user_program_id = 1", "", "regular_season"},
        {"one regular game unplayed",
         "UPDATE game SET phase = 'regular_season', user_program_id = 1;"
         "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs) VALUES (2030, 1, 'regular', 1, "
         "2, 3, 2);"
         "INSERT INTO games (year, day, stage, home_id, away_id) VALUES (2030, 2, 'regular', 2, 1)",
         "finish the regular season first", ""},
        {"postseason without a champion",
         "UPDATE game SET phase = 'postseason', user_program_id = 1;"
         "INSERT INTO brackets (year, stage, number, format, first_day) VALUES (2030, 'final', 1, 'series', 120)",
         "the postseason isn't over", ""},
        {"user's coach fired at his program",
         "UPDATE game SET phase = 'postseason_wrap', user_program_id = 1;"
         "INSERT INTO evaluations (coach_id, program_id, year, expectation, score, grade, security, seasons, outcome) "
         "VALUES (1, 1, 2030, 60, 40, -20, 0, 3, 'fired')",
         "take a job first", ""},
        {"fired coach who took a job elsewhere",
         "UPDATE game SET phase = 'postseason_wrap', user_program_id = 2;"
         "UPDATE coaches SET program_id = NULL WHERE id = 2; UPDATE coaches SET program_id = 2 WHERE id = 1;"
         "INSERT INTO evaluations (coach_id, program_id, year, expectation, score, grade, security, seasons, outcome) "
         "VALUES (1, 1, 2030, 60, 40, -20, 0, 3, 'fired')",
         "", "program_investment"},
        {"user's coach kept",
         "UPDATE game SET phase = 'postseason_wrap', user_program_id = 1;"
         "INSERT INTO evaluations (coach_id, program_id, year, expectation, score, grade, security, seasons, outcome) "
         "VALUES (1, 1, 2030, 60, 70, 10, 80, 3, 'kept')",
         "", "program_investment"},
        {"fired last year only",
         "UPDATE game SET phase = 'postseason_wrap', user_program_id = 1;"
         "INSERT INTO evaluations (coach_id, program_id, year, expectation, score, grade, security, seasons, outcome) "
         "VALUES (1, 1, 2029, 60, 40, -20, 0, 3, 'fired')",
         "", "program_investment"},
        {"signing not finished", "UPDATE game SET phase = 'recruiting', recruiting_week = 5", "finish signing first",
         ""},
        {"signing finished", "UPDATE game SET phase = 'recruiting', recruiting_week = 6", "", "class_rankings"},
        {"program investment", "UPDATE game SET phase = 'program_investment'", "", "roster_attrition"},
        {"roster attrition", "UPDATE game SET phase = 'roster_attrition'", "", "recruiting"},
    };
    for (const auto& c : cases) {
        // A new world for each case, so neither rows nor a log file from the case before can
        // affect this one.
        SmallWorld world;
        world.db.execute_script(c.setup);
        const std::string before = game_row_text(world.db);
        const Answer answer = world.advance();
        if (*c.refusal != '\0') {
            EXPECT_EQ(test::error_of(answer), c.refusal) << c.name;
            EXPECT_EQ(game_row_text(world.db), before) << c.name;
            // A refusal must not even create the log file, whereas a database error is written to
            // it, as AFailingStepRollsTheWholeMoveBack checks.
            EXPECT_FALSE(log_written(world.home)) << c.name;
        } else {
            ASSERT_TRUE(answer.ok) << c.name << ": " << test::error_of(answer);
            EXPECT_EQ(answer.value["phase"], c.next_phase) << c.name;
            EXPECT_EQ(phase_of(world.db), c.next_phase) << c.name;
            // None of the moves in the table changes the year; the move out of development does,
            // from 2030 to 2031.
            EXPECT_EQ(year_of(world.db), 2030) << c.name;
        }
    }
}

TEST(Advance, IntoDevelopmentClearsTheRecruitingCounters) {
    SmallWorld world;
    world.db.execute("UPDATE game SET phase = 'class_rankings', recruiting_week = 6, signing_wave = 3");
    ASSERT_TRUE(world.advance().ok);
    EXPECT_EQ(game_row_text(world.db), "development|2030|-|0|0");
}

// The small world's year 2030 with two finished games and a box line in each: 1 against 2 and 2
// against 3. Program 1 won the final against 2.
struct PlayedSmallWorld : SmallWorld {
    PlayedSmallWorld() {
        // Only the first game involves program 1, the user's. The test of the new year relies on
        // that to tell kept box lines from deleted ones.
        test::insert_game(db, 1, 2030, 1, 2);
        test::insert_game(db, 2, 2030, 2, 3);
        test::insert_batting_line(
            db, {.game_id = 1, .player_id = 1, .program_id = 1, .position = "C", .pa = 4, .ab = 4, .h = 2});
        test::insert_batting_line(
            db, {.game_id = 2, .player_id = 4, .program_id = 2, .position = "CF", .pa = 4, .ab = 3, .h = 1, .bb = 1});
        recount_season_totals(db, 2030);  // lines written by hand are counted by a recount of their year
        // The final has a champion, so the move out of the postseason isn't refused. The bracket
        // goes in before its teams, which refer to it by id.
        db.execute_script(
            "UPDATE game SET user_program_id = 1;"
            "INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) "
            "VALUES (1, 2030, 'final', 1, 'series', 120, 1);"
            "INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (1, 1, 1), (1, 2, 2)");
    }

    // Takes the programs in id order, so equal texts mean that no program's prestige moved.
    std::string prestige() {
        return db.query_value<std::string>(
            "SELECT group_concat(prestige, ',') FROM (SELECT prestige FROM programs ORDER BY id)");
    }
    std::int64_t count(const char* sql) { return db.query_value<std::int64_t>(sql); }
};

// The season archive fails after the season rows and prestige of every program are written.
TEST(Advance, ALaterStepFailingUndoesTheEarlierStepsWrites) {
    PlayedSmallWorld world;
    // RAISE(ABORT) undoes only the statement that fired the trigger and leaves the transaction
    // open with its earlier writes. The season rows and prestige changes are therefore gone
    // afterwards only if the command itself rolls back.
    world.db.execute_script(
        "UPDATE game SET phase = 'postseason';"
        "CREATE TRIGGER fail_step BEFORE INSERT ON player_seasons BEGIN SELECT RAISE(ABORT, 'archive made to fail'); "
        "END");
    const std::string prestige = world.prestige();

    EXPECT_EQ(test::error_of(world.advance()), "database error: archive made to fail");
    EXPECT_EQ(phase_of(world.db), "postseason");
    EXPECT_EQ(world.count("SELECT COUNT(*) FROM seasons"), 0);
    EXPECT_EQ(world.prestige(), prestige);

    world.db.execute("DROP TRIGGER fail_step");
    ASSERT_TRUE(world.advance().ok);
    // One season row for each of the 3 programs, and below it one archived row for each of the 2
    // players with a box line.
    EXPECT_EQ(world.count("SELECT COUNT(*) FROM seasons WHERE year = 2030"), 3);
    EXPECT_EQ(world.count("SELECT COUNT(*) FROM player_seasons WHERE year = 2030"), 2);
    EXPECT_NE(world.prestige(), prestige);
}

TEST(Advance, TheNewYearKeepsTheBoxLinesOfTheUsersGamesOnly) {
    PlayedSmallWorld world;
    world.db.execute("UPDATE game SET phase = 'development'");
    const Answer answer = world.advance();
    ASSERT_TRUE(answer.ok) << test::error_of(answer);
    EXPECT_EQ(game_row_text(world.db), "preseason|2031|1|0|0");
    EXPECT_EQ(world.count("SELECT COUNT(*) FROM batting_lines WHERE game_id = 1"), 1);
    // Programs 2 and 3 played this game, so its line goes, although the line of the user's own
    // game in the same year stays.
    EXPECT_EQ(world.count("SELECT COUNT(*) FROM batting_lines WHERE game_id = 2"), 0);
}

// A league of 18 programs with its regular season played, a field of 8, the user at program 1.
class LeagueAdvanceTest : public ::testing::Test {
protected:
    test::TempHome home;
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    // A pointer, because the connection exists only once SetUp has filled session.save. It points
    // into that OpenSave and is valid only while the save stays open there.
    db::Connection* db = nullptr;

    void SetUp() override {
        session.save.emplace(
            OpenSave{"league", {}, test::save_at_version(home.path() / "league.sqlite", db::kSchemaVersion), {}, {}});
        db = &session.save->connection;
        const test::League league = test::insert_league(*db, {10, 8}, "regular_season");
        Rules rules;
        // Stored before any test advances, because the move out of the regular season creates the
        // brackets.
        rules.field = 8;
        store_rules(*db, rules);
        test::play_regular_season(*db, league);
        db->execute("UPDATE game SET user_program_id = 1");
    }

    Answer advance() { return test::call(ctx, "advance"); }
    std::int64_t count(const char* sql) { return db->query_value<std::int64_t>(sql); }
};

TEST_F(LeagueAdvanceTest, FromTheRegularSeasonIntoRecruitingAndOnToDevelopment) {
    // The one game without a score, enough to hold the season open. The UPDATE below finds it by
    // its NULL home_runs, as the other games have been played.
    db->execute("INSERT INTO games (year, day, stage, home_id, away_id) VALUES (2030, 97, 'regular', 3, 4)");
    EXPECT_EQ(test::error_of(advance()), "finish the regular season first");
    db->execute("UPDATE games SET home_runs = 4, away_runs = 1 WHERE home_runs IS NULL");

    const Answer into_postseason = advance();
    ASSERT_TRUE(into_postseason.ok) << test::error_of(into_postseason);
    EXPECT_EQ(into_postseason.value["phase"], "postseason");
    EXPECT_GT(count("SELECT COUNT(*) FROM brackets WHERE year = 2030"), 0) << "the postseason comes with the move";

    EXPECT_EQ(test::error_of(advance()), "the postseason isn't over");
    test::play_out(*db);

    const Answer into_wrap = advance();
    ASSERT_TRUE(into_wrap.ok) << test::error_of(into_wrap);
    EXPECT_EQ(phase_of(*db), "postseason_wrap");
    EXPECT_EQ(count("SELECT COUNT(*) FROM seasons WHERE year = 2030"), 18);
    EXPECT_EQ(count("SELECT COUNT(*) FROM seasons WHERE year = 2030 AND finish = 'champion'"), 1);

    // These three moves need nothing done in between, unlike the next one, which waits for
    // recruiting to end.
    for (const char* phase : {"program_investment", "roster_attrition", "recruiting"}) {
        const Answer answer = advance();
        ASSERT_TRUE(answer.ok) << phase << ": " << test::error_of(answer);
        EXPECT_EQ(answer.value["phase"], phase);
    }
    EXPECT_EQ(test::error_of(advance()), "finish signing first");
    // Sets the counters directly instead of playing the recruiting weeks. The move goes ahead at
    // week 6; week 5 is refused in the case table above.
    db->execute("UPDATE game SET recruiting_week = 6, signing_wave = 4");
    ASSERT_TRUE(advance().ok);
    EXPECT_EQ(phase_of(*db), "class_rankings");
    ASSERT_TRUE(advance().ok);
    EXPECT_EQ(game_row_text(*db), "development|2030|1|0|0");
}

// Each case makes one write of the move fail after the phase and earlier writes are made: the whole
// move is undone and the error, a database error, is the answer and a line of the log.
TEST_F(LeagueAdvanceTest, AFailingStepRollsTheWholeMoveBack) {
    // Into the postseason, then to a champion, so that the next advance is the move that writes
    // season rows and prestige.
    ASSERT_TRUE(advance().ok);
    test::play_out(*db);
    const std::string prestige_before = db->query_value<std::string>(
        "SELECT group_concat(prestige, ',') FROM (SELECT prestige FROM programs ORDER BY id)");
    const std::string row_before = game_row_text(*db);

    // The last program's row fails, after every other program's season row and prestige are written.
    db->execute_script(
        "CREATE TRIGGER fail_step BEFORE INSERT ON seasons WHEN NEW.program_id = 18 "
        "BEGIN SELECT RAISE(ABORT, 'step made to fail'); END");
    EXPECT_EQ(test::error_of(advance()), "database error: step made to fail");
    EXPECT_EQ(game_row_text(*db), row_before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM seasons"), 0);
    EXPECT_EQ(db->query_value<std::string>(
                  "SELECT group_concat(prestige, ',') FROM (SELECT prestige FROM programs ORDER BY id)"),
              prestige_before);
    EXPECT_NE(read_log(home).find("database error: step made to fail"), std::string::npos);
    // A transaction left open would take in the DROP TRIGGER and the second attempt below.
    EXPECT_FALSE(db->in_transaction());

    db->execute("DROP TRIGGER fail_step");
    ASSERT_TRUE(advance().ok) << "the same move goes through once nothing fails";
    EXPECT_EQ(count("SELECT COUNT(*) FROM seasons"), 18);
}

TEST_F(LeagueAdvanceTest, AFailingLastWriteUndoesThePhase) {
    db->execute("UPDATE game SET phase = 'class_rankings', recruiting_week = 6, signing_wave = 4");
    // The trigger fires only for an UPDATE that sets recruiting_week, so a write of the phase
    // alone passes and the clearing of the counters fails. It must be created after the UPDATE
    // above, which sets that column too.
    db->execute_script(
        "CREATE TRIGGER fail_step BEFORE UPDATE OF recruiting_week ON game "
        "BEGIN SELECT RAISE(ABORT, 'counters made to fail'); END");
    EXPECT_EQ(test::error_of(advance()), "database error: counters made to fail");
    EXPECT_EQ(game_row_text(*db), "class_rankings|2030|1|6|4");
}

}  // namespace
}  // namespace bt
