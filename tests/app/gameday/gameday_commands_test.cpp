/*
 * Checks the commands that preview, start and play the user's managed game, with the live game
 * held as a row of sides and actions. Accepted actions are added to the stored list, while refused
 * ones and mere pauses leave it as it was. Playing to the end writes the result and the box lines
 * and removes the live row. The tests mostly write that row by hand, so the players' ids are known
 * in advance.
 */
#include <gtest/gtest.h>

#include "app/gameday/live_records.hpp"
#include "engine/json/write.hpp"
#include "engine/sim/action_json.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt {
namespace {

// The user's program 1 hosts program 2 in game 40, the first unplayed game of the regular season.
struct GamedayCommands : test::SaveFixture {
    // The away side comes first. The user is at home here, so his team is side 1 in the stored row
    // and teams[1] in the answers.
    GameSides sides{test::sample_side(6, 1000), test::sample_side(6, 2000)};

    void SetUp() override {
        db.execute("UPDATE game SET phase = 'regular_season', user_program_id = 1 WHERE id = 1");
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, managed) VALUES (40, 2030, 3, 'regular', 1, 2, "
            "1)");
    }

    // The generated players, known to the save (as former players) so their box lines can be stored.
    void add_players() {
        // Collects lineup, bench, starter and bullpen of both sides, since any of them may enter
        // the game and get a box line.
        std::vector<std::int64_t> ids;
        for (const sim::Side& side : sides) {
            for (const auto& e : side.lineup) ids.push_back(e.hitter.id);
            for (const auto& h : side.bench) ids.push_back(h.id);
            ids.push_back(side.starter.id);
            for (const auto& p : side.bullpen) ids.push_back(p.id);
        }
        for (const std::int64_t id : ids) {
            db.execute(
                "INSERT INTO players (id, status, first_name, last_name, position, bats, throws, hs_class, "
                "hometown, home_state, home_lat, home_lon) "
                "VALUES (?1, 'departed', 'Gen', 'Erated', 'C', 'R', 'R', 2026, 'Town', 'ST', 0.0, 0.0)",
                id);
        }
    }

    // Skips start_game, so the stored sides are exactly those of the test and the small stored
    // roster needn't field a team. The empty list means that nothing has been decided yet.
    void start_by_hand() {
        db.execute("INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (40, 1, ?1, '[]')",
                   write_sides(sides));
    }

    std::string stored_actions() {
        return db.query_value<std::string>("SELECT actions FROM live_games WHERE game_id = 40");
    }

    // Sends the action as the text the engine itself writes for it, so the command reads the same
    // form that is stored.
    Answer act(const sim::Action& action) {
        return test::call(ctx, "game_action",
                          Json{{"action", Json::parse(json::write_text(sim::write_action(action)))}});
    }
    Answer sim_until(const char* until) { return test::call(ctx, "game_sim", Json{{"until", until}}); }
};

// Gives "(ok)" for a success, so an unexpected one fails the comparison instead of throwing when
// an object is read as a string.
std::string error_of(const Answer& a) { return a.ok ? "(ok)" : a.value.get<std::string>(); }

TEST_F(GamedayCommands, ArgumentsAreReadBeforeTheSaveIsUsed) {
    test::Harness no_save;
    EXPECT_EQ(error_of(no_save("game_sim", {{"until", "end"}})), "no save is open");
    // The game hasn't been started, yet the bad argument is what gets reported: arguments are read
    // before the game is looked up.
    EXPECT_EQ(
        error_of(sim_until("later")),
        "invalid args `until` for command `game_sim`: unknown variant `later`, expected one of `pause`, `half`, `end`");
    EXPECT_EQ(error_of(test::call(ctx, "game_day", {{"pick", nullptr}})),
              "invalid args `pick` for command `game_day`: invalid type: null, expected struct Pregame");
    EXPECT_EQ(error_of(test::call(ctx, "game_action", {{"action", {{"kind", "pinch_run"}, {"id", 4}}}})),
              "invalid args `action` for command `game_action`: missing field `base`");
    // A missing key and an explicit null are told apart by their messages.
    EXPECT_EQ(error_of(test::call(ctx, "start_game", Json::object())),
              "invalid args `pick` for command `start_game`: command start_game missing required key pick");
}

TEST_F(GamedayCommands, PlayingNeedsAStartedGameOfToday) {
    EXPECT_EQ(error_of(sim_until("pause")), "the game hasn't started");
    // An unplayed game without its managed mark isn't the user's to play, so the answer changes
    // from not started to no game.
    db.execute("UPDATE games SET managed = 0 WHERE id = 40");
    EXPECT_EQ(error_of(sim_until("pause")), "no game today");
    EXPECT_EQ(error_of(test::call(ctx, "game_day", {{"pick", Json::object()}})), "no game today");
    EXPECT_EQ(error_of(test::call(ctx, "start_game", {{"pick", Json::object()}})), "no game today");
}

TEST_F(GamedayCommands, ActionsGrowTheStoredListAndRefusalsLeaveIt) {
    start_by_hand();
    const Answer paused = sim_until("pause");
    ASSERT_TRUE(paused.ok) << error_of(paused);
    EXPECT_TRUE(paused.value["started"].get<bool>());
    EXPECT_EQ(paused.value["user_side"], 1);
    // The first pause comes before any decision, so reaching it stores nothing.
    EXPECT_EQ(stored_actions(), "[]");

    // The home team fields in the top of the first, so the user can change pitchers straight away.
    const std::int64_t reliever = sides[1].bullpen[1].id;
    const Answer changed = act(sim::action::BringIn{reliever});
    ASSERT_TRUE(changed.ok) << error_of(changed);
    EXPECT_EQ(changed.value["state"]["teams"][1]["pitcher"]["id"], reliever);
    EXPECT_EQ(changed.value["state"]["inning"], 1);
    EXPECT_EQ(changed.value["state"]["outs"], 0);
    // A pitching change goes into the action list but isn't a play, and it moves neither the
    // inning nor the outs.
    EXPECT_EQ(changed.value["state"]["plays"].size(), 0U);
    EXPECT_EQ(stored_actions(), R"([{"kind":"pitcher","id":)" + std::to_string(reliever) + "}]");

    // The reliever is already in the game, and a pinch hitter needs the user's team at bat. Both
    // refusals must leave the stored list with its single action.
    EXPECT_EQ(error_of(act(sim::action::BringIn{reliever})), "he's already pitched today");
    EXPECT_EQ(error_of(act(sim::action::PinchHit{sides[1].bench[0].id})), "your team is in the field");
    EXPECT_EQ(stored_actions(), R"([{"kind":"pitcher","id":)" + std::to_string(reliever) + "}]");

    const Answer pitched = act(sim::action::MakeCall{sim::Call::Normal});
    ASSERT_TRUE(pitched.ok);
    EXPECT_EQ(pitched.value["state"]["teams"][0]["up"], 1);
    EXPECT_EQ(pitched.value, sim_until("pause").value);  // pausing again changes nothing

    const Answer half = sim_until("half");
    ASSERT_TRUE(half.ok);
    // Playing on to the half ends the top of the inning and stops in the bottom half with no outs.
    EXPECT_FALSE(half.value["state"]["top"].get<bool>());
    EXPECT_EQ(half.value["state"]["outs"], 0);
    EXPECT_EQ(error_of(test::call(ctx, "start_game", {{"pick", Json::object()}})), "the game is under way");
    // Once the game is under way the pick no longer matters: starter 999 isn't refused, and the
    // answer is the live state, unchanged since the last command.
    const Answer day = test::call(ctx, "game_day", {{"pick", {{"starter", 999}}}});
    ASSERT_TRUE(day.ok) << error_of(day);
    EXPECT_EQ(day.value, half.value);
}

TEST_F(GamedayCommands, TheEndRecordsTheGameLikeAnyOtherAndClosesTheLiveGame) {
    // Must come before the end is played, because the box lines can only be stored for players the
    // save knows.
    add_players();
    start_by_hand();
    const Answer end = sim_until("end");
    ASSERT_TRUE(end.ok) << error_of(end);
    EXPECT_TRUE(end.value["state"]["over"].get<bool>());
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM live_games"), 0);
    const auto [home_runs, away_runs, managed, has_plays] =
        db.query_one("SELECT home_runs, away_runs, managed, plays IS NOT NULL FROM games WHERE id = 40")
            .as<std::int64_t, std::int64_t, bool, bool>();
    // The home score is matched with teams[1] and the away score with teams[0]; swapping them
    // would record the wrong winner.
    EXPECT_EQ(home_runs, end.value["state"]["teams"][1]["runs"].get<std::int64_t>());
    EXPECT_EQ(away_runs, end.value["state"]["teams"][0]["runs"].get<std::int64_t>());
    EXPECT_TRUE(managed);
    EXPECT_TRUE(has_plays);
    EXPECT_GT(db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines WHERE game_id = 40"), 0);
    // A recorded game is no longer today's game, so it can't be played twice.
    EXPECT_EQ(error_of(sim_until("end")), "no game today");
}

TEST_F(GamedayCommands, ADamagedLiveGameIsReportedAndKept) {
    // An empty array is valid JSON but lacks the two sides. The error ends the command before
    // anything is recorded, and the row stays as it was.
    db.execute("INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (40, 1, '[]', '[]')");
    EXPECT_EQ(error_of(sim_until("end")),
              "save file is damaged: invalid length 0, expected an array of length 2 at line 1 column 2");
    EXPECT_EQ(db.query_value<std::string>("SELECT sides FROM live_games"), "[]");
}

}  // namespace
}  // namespace bt
