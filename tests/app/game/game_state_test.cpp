/*
 * Checks the game_state command by writing rows into a save with SQL and reading the answer back
 * through the command. The tests grow one save step by step: rows from earlier lines stay in force
 * unless they are deleted or updated, so the order of the steps is part of what is tested. Calls
 * to state() between the changes show that the answer follows the stored rows. The cases cover the
 * next day and week, whether the phase may advance, the user's game of the day, the postseason
 * standing and damaged or absent saves.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/command/dispatcher.hpp"
#include "engine/universe/universe_json.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

struct GameStateTest : test::SaveFixture {
    // An ASSERT macro can't be used in a function that returns a value, so a refused command is
    // reported here with its answer and the test goes on.
    OrderedJson state() {
        const Answer a = test::call(ctx, "game_state");
        EXPECT_TRUE(a.ok) << a.value.dump();
        return a.value;
    }

    void set_phase(const char* phase) { db.execute("UPDATE game SET phase = ?1", std::string(phase)); }

    // A played game is stored as a 4-2 win for the home team, so a test that needs a program to
    // lose makes it the away team. Otherwise both run columns stay NULL, which is what marks a
    // game as still to be played.
    std::int64_t game(std::int32_t day, std::int64_t home, std::int64_t away, bool played = false,
                      const char* stage = "regular", bool managed = false,
                      std::optional<std::int64_t> bracket = std::nullopt) {
        db.execute(
            "INSERT INTO games (year, day, stage, bracket_id, home_id, away_id, home_runs, away_runs, managed) "
            "VALUES (2030, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            day, std::string(stage), bracket, home, away, played ? std::optional<std::int64_t>(4) : std::nullopt,
            played ? std::optional<std::int64_t>(2) : std::nullopt, managed);
        return db.last_insert_rowid();
    }

    // Seeds follow the order of teams, starting at 1. Without a champion the column is NULL and
    // the bracket counts as undecided.
    std::int64_t bracket(const char* stage, const char* format, std::vector<std::int64_t> teams,
                         std::optional<std::int64_t> champion = std::nullopt) {
        db.execute(
            "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) "
            "VALUES (2030, ?1, 1, ?2, 60, ?3)",
            std::string(stage), std::string(format), champion);
        // Read before the team rows go in, because those inserts can change the last row id.
        const std::int64_t id = db.last_insert_rowid();
        for (std::size_t i = 0; i < teams.size(); ++i) {
            db.execute("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (?1, ?2, ?3)", id,
                       static_cast<std::int64_t>(i + 1), teams[i]);
        }
        return id;
    }
};

TEST_F(GameStateTest, ANewSaveBeforeItsProgramIsChosen) {
    // The whole text is compared, so the order of the keys counts as well as their values. Doubled
    // braces are fmt's way to write a single one.
    EXPECT_EQ(
        state().dump(),
        fmt::format(R"({{"naming":{},"save_id":"test-save","name":"Test Save","year":2030,"phase":"preseason",)"
                    R"("user_program_id":null,"transfers_enabled":false,"next_day":null,"week":null,)"
                    R"("can_advance":false,"recruiting_week":0,"signing_wave":0,"game_day":null,"standing":null}})",
                    serialize_naming(default_naming()).dump()));
    db.execute("UPDATE game SET user_program_id = 2, universe = 'Real World 2027'");
    const OrderedJson s = state();
    EXPECT_EQ(s["user_program_id"], 2);
    EXPECT_EQ(s["can_advance"], true);
    EXPECT_EQ(s["naming"]["playoff"], "NCAA Tournament");
}

TEST_F(GameStateTest, TheWeekOfTheNextDay) {
    // Weeks are seven days long, counted from day 0: day / 7 + 1 gives week 1 for day 6, week 2
    // for day 7 and week 3 for day 14.
    for (const auto& [day, week] : {std::pair{0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}}) {
        db.execute("DELETE FROM games");
        game(day, 1, 2);
        // A later unplayed game, which must not be taken for the next day.
        game(day + 3, 2, 1);
        // A finished game must be skipped even when it comes first: for day 7 it lies on day 6.
        // Day 0 has no day before it, so there the finished game goes to day 50.
        game(day > 0 ? day - 1 : 50, 1, 3, /*played=*/true);
        const OrderedJson s = state();
        EXPECT_EQ(s["next_day"], day);
        EXPECT_EQ(s["week"], week) << day;
    }
    db.execute("UPDATE games SET home_runs = 1, away_runs = 0");
    EXPECT_TRUE(state()["next_day"].is_null());
    EXPECT_TRUE(state()["week"].is_null());
}

TEST_F(GameStateTest, ThePhaseCheck) {
    set_phase("regular_season");
    const std::int64_t last = game(3, 1, 2);
    game(9, 1, 2, false, "conference");  // only regular games hold the season
    EXPECT_EQ(state()["can_advance"], false);
    // Only the regular game gets a score. The conference game of day 9 is still unplayed when the
    // season may advance.
    db.execute("UPDATE games SET home_runs = 3, away_runs = 1 WHERE id = ?1", last);
    EXPECT_EQ(state()["can_advance"], true);

    set_phase("postseason");
    // Without a final bracket the postseason can't end, and a final whose champion is still NULL
    // holds it too.
    EXPECT_EQ(state()["can_advance"], false);
    const std::int64_t final = bracket("final", "series", {1, 2});
    EXPECT_EQ(state()["can_advance"], false);
    db.execute("UPDATE brackets SET champion_id = 2 WHERE id = ?1", final);
    EXPECT_EQ(state()["can_advance"], true);

    set_phase("recruiting");
    // Recruiting is held at week 5 and released at week 6, while the signing wave of 3 is passed
    // on as stored.
    db.execute("UPDATE game SET recruiting_week = 5, signing_wave = 3");
    EXPECT_EQ(state()["can_advance"], false);
    EXPECT_EQ(state()["signing_wave"], 3);
    db.execute("UPDATE game SET recruiting_week = 6");
    EXPECT_EQ(state()["can_advance"], true);
    EXPECT_EQ(state()["recruiting_week"], 6);

    // No user program is set here, yet these phases can advance, unlike the preseason in the first
    // test.
    for (const char* phase : {"program_investment", "roster_attrition", "class_rankings", "development"}) {
        set_phase(phase);
        EXPECT_EQ(state()["can_advance"], true) << phase;
    }
}

TEST_F(GameStateTest, ThePhaseCheckAfterTheEvaluation) {
    set_phase("postseason_wrap");
    EXPECT_EQ(state()["can_advance"], true);  // no user program
    db.execute("UPDATE game SET user_program_id = 1");
    EXPECT_EQ(state()["can_advance"], true);  // no evaluation this year
    // Clears the table first, so exactly one evaluation exists after each call and no earlier
    // outcome can decide the answer.
    const auto evaluate = [&](std::int64_t year, std::int64_t program, const char* outcome) {
        db.execute("DELETE FROM evaluations");
        db.execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (1, ?1, ?2, 0, 0, 0, 10, 3, ?3)",
            year, program, std::string(outcome));
    };
    // The hold needs everything to match: this year, the user's program, the outcome "fired" and a
    // coach still at the program. The steps below break one of these at a time.
    evaluate(2030, 1, "fired");
    EXPECT_EQ(state()["can_advance"], false);
    for (const char* outcome : {"kept", "retired"}) {
        evaluate(2030, 1, outcome);
        EXPECT_EQ(state()["can_advance"], true) << outcome;
    }
    evaluate(2029, 1, "fired");
    EXPECT_EQ(state()["can_advance"], true);
    evaluate(2030, 2, "fired");
    EXPECT_EQ(state()["can_advance"], true);
    // Puts the blocking row back, so that only the coach's departure can explain the change.
    evaluate(2030, 1, "fired");
    db.execute("UPDATE coaches SET program_id = NULL WHERE id = 1");  // the program has no head coach
    EXPECT_EQ(state()["can_advance"], true);
}

TEST_F(GameStateTest, GameDay) {
    set_phase("regular_season");
    db.execute("UPDATE game SET user_program_id = 1");
    const std::int64_t others = game(2, 2, 3);
    const std::int64_t mine = game(4, 1, 2, false, "regular", /*managed=*/true);
    EXPECT_TRUE(state()["game_day"].is_null());  // the next day belongs to other programs
    // With day 2 finished, day 4 becomes the next day and the managed game on it is shown.
    db.execute("UPDATE games SET home_runs = 1, away_runs = 0 WHERE id = ?1", others);
    EXPECT_EQ(state()["game_day"].dump(), fmt::format(R"({{"game_id":{},"started":false}})", mine));
    db.execute("UPDATE games SET managed = 0");
    EXPECT_TRUE(state()["game_day"].is_null());

    // The mark was removed above, so the live row alone brings the game back, now as started.
    db.execute("INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (?1, 1, '[]', '[]')", mine);
    EXPECT_EQ(state()["game_day"].dump(), fmt::format(R"({{"game_id":{},"started":true}})", mine));
    set_phase("postseason_wrap");  // the live game shows in any phase
    EXPECT_EQ(state()["game_day"]["started"], true);
    db.execute("DELETE FROM live_games");
    // Marked and unplayed again, but without a live game the mark doesn't show in this phase.
    db.execute("UPDATE games SET managed = 1");
    EXPECT_TRUE(state()["game_day"].is_null());
}

TEST_F(GameStateTest, TheStandingInThePostseason) {
    db.execute("UPDATE game SET user_program_id = 1");
    set_phase("postseason");
    const std::int64_t conference = bracket("conference", "double_elim", {1, 3}, 3);
    // Program 1 loses its conference game and the title goes to 3, yet neither ends its
    // postseason.
    game(40, 3, 1, true, "conference", false, conference);
    EXPECT_EQ(state()["standing"], "alive");  // the field is not drawn yet

    bracket("regional", "double_elim", {2, 3});
    EXPECT_EQ(state()["standing"], "out");  // not in the field

    const std::int64_t regional = bracket("regional", "double_elim", {1, 2});
    // Home program 2 wins, so this is the first loss of program 1. Double elimination forgives
    // one, and the game of day 61 is the second.
    game(60, 2, 1, true, "regional", false, regional);
    EXPECT_EQ(state()["standing"], "alive");
    game(61, 2, 1, true, "regional", false, regional);
    EXPECT_EQ(state()["standing"], "out");
    db.execute("UPDATE brackets SET format = 'single' WHERE id = ?1", regional);
    // Leaves only the loss of day 60, so the format alone decides the next answer.
    db.execute("DELETE FROM games WHERE day = 61");
    EXPECT_EQ(state()["standing"], "out");  // one loss ends a single game

    // The loss of day 60 is still stored, but the bracket's champion outweighs it.
    db.execute("UPDATE brackets SET champion_id = 1 WHERE id = ?1", regional);
    EXPECT_EQ(state()["standing"], "alive");  // won its regional
    const std::int64_t final = bracket("final", "series", {1, 3}, 1);
    EXPECT_EQ(state()["standing"], "champion");
    db.execute("UPDATE brackets SET champion_id = 3 WHERE id = ?1", final);
    EXPECT_EQ(state()["standing"], "out");

    // The same brackets remain, so the null comes from the phase alone.
    set_phase("postseason_wrap");
    EXPECT_TRUE(state()["standing"].is_null());
}

TEST_F(GameStateTest, FailuresAreAnsweredWithoutBeingLogged) {
    // Valid JSON of the wrong type. rfind with position 0 tests for a prefix, which leaves the
    // rest of the message open.
    db.execute("UPDATE game SET naming = '\"x\"'");
    EXPECT_EQ(test::error_of(test::call(ctx, "game_state")).rfind("save file is damaged: invalid type: string", 0), 0u);
    db.execute("DELETE FROM game");
    EXPECT_EQ(test::error_of(test::call(ctx, "game_state")), "save file is damaged: missing game row");
    EXPECT_FALSE(fs::exists(home.data_folder() / "logs" / "app.log"));
}

// Uses no fixture, because the fixture would bring an open save.
TEST(GameStateWithoutSave, NeedsASave) {
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    EXPECT_EQ(test::error_of(test::call(ctx, "game_state")), "no save is open");
}

}  // namespace
}  // namespace bt
