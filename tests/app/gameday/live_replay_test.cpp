/*
 * Checks how a live game is found, loaded and replayed. The fixture's rows make one managed game
 * due, and the first test changes them step by step, so its order matters: later expectations
 * build on the updates before them. The second test plays from a seed, sides and actions held in
 * memory, and compares the result with the plain simulation on the same stream.
 */
#include "app/gameday/live_replay.hpp"

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/game/loop.hpp"
#include "support/app_error.hpp"
#include "support/save_fixture.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt {
namespace {

struct LiveReplay : test::SaveFixture {
    GameSides sides{test::sample_side(3, 1000), test::sample_side(3, 2000)};

    // The user (program 1) in the regular season of 2030, his game 40 against program 2 on day 3 marked
    // managed, and an earlier game of other programs on day 3 as well.
    void SetUp() override {
        db.execute("UPDATE game SET phase = 'regular_season', user_program_id = 1 WHERE id = 1");
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, managed) VALUES "
            "(40, 2030, 3, 'regular', 2, 1, 1), (41, 2030, 3, 'regular', 3, 2, 0)");
    }

    GameRow row() { return load_game_row(db); }
};

TEST_F(LiveReplay, TodaysGameIsTheManagedGameDueOrTheLiveOne) {
    const TodaysGame due = find_todays_game(db, row());
    EXPECT_EQ(due.id, 40);
    EXPECT_EQ(due.stage, "regular");
    EXPECT_EQ(due.home_id, 2);
    EXPECT_EQ(due.away_id, 1);
    EXPECT_EQ(due.day, 3);
    EXPECT_TRUE(due.managed);
    EXPECT_FALSE(due.started);

    // With the mark gone and no live_games row yet, nothing is due. The row inserted next makes
    // the same game count again, as started, although managed stays 0.
    db.execute("UPDATE games SET managed = 0 WHERE id = 40");
    EXPECT_EQ(test::error_text([&] { find_todays_game(db, row()); }), "no game today");

    db.execute("INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (40, 0, ?1, '[]')",
               write_sides(sides));
    EXPECT_TRUE(find_todays_game(db, row()).started);
    const LiveGame live = load_live_game(db, 40);
    EXPECT_EQ(live.user_side, 0U);
    EXPECT_EQ(live.sides, sides);
    EXPECT_TRUE(live.actions.empty());

    db.execute("UPDATE live_games SET actions = '[{\"kind\":\"nope\"}]'");
    // 44 is the length of the expected text, so whatever follows it in the message is not
    // compared.
    EXPECT_EQ(test::error_text([&] { load_live_game(db, 40); }).substr(0, 44),
              "save file is damaged: unknown variant `nope`");
}

// The replay plays on the stream the day simulation would use, with the mercy rule only in the regular
// season.
TEST_F(LiveReplay, StaffPlaysTheGameTheDaySimulationWould) {
    for (const char* stage : {"regular", "conference"}) {
        const TodaysGame today{{40, stage, 2, 1, 3, true}, true};
        const sim::LivePosition end = replay_live_game(7, today, sides, 0, {}, sim::Until::End);
        ASSERT_TRUE(end.result);
        EXPECT_EQ(*end.result, sim::simulate_game(sides[0], sides[1], today.stage == "regular",
                                                  derive_stream(7, tags::kGame, std::int64_t{40})));
        // Handing back the actions collected on the way to the end must reach the same final
        // state, even though this run is allowed to stop at a pause.
        EXPECT_EQ(replay_live_game(7, today, sides, 0, end.actions, sim::Until::Pause).state, end.state);
    }
    const TodaysGame today{{40, "regular", 2, 1, 3, true}, true};
    EXPECT_EQ(test::error_text([&] {
                  // The user has side 0, which bats first, so at the start of the game a pitching
                  // change is refused.
                  replay_live_game(7, today, sides, 0, {sim::action::BringIn{sides[0].bullpen[0].id}},
                                   sim::Until::Pause);
              }),
              "your team is batting");
}

}  // namespace
}  // namespace bt
