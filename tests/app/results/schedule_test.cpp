/*
 * Tests the "schedule" command, which lists a program's games of the season as seen from that
 * program. The tests write games with the program at home or away, then check order, runs and
 * opponent in the answer, and what comes back when there is nothing to list or no save.
 */
#include <gtest/gtest.h>

#include "engine/json/write.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::add_game;
using test::error_of;

struct ScheduleTest : test::SaveFixture {
    json::OrderedJson schedule(std::int64_t program_id) {
        return test::result_of(ctx, "schedule", {{"programId", program_id}});
    }
};

TEST_F(ScheduleTest, ProgramsGamesFromItsOwnSide) {
    const auto road_win = add_game(db, {3, 1, 6, 3, 5, "regular", true});  // 1 wins 5-3 at 3, Sunday
    // Two games on day 7 settle the order within a day: the one added first comes first.
    const auto later = add_game(db, {1, 2, 7});                            // unplayed, week 2 Monday
    const auto same_day = add_game(db, {2, 1, 7});
    // Day 0 would put this game at the head of the list if the year were ignored.
    add_game(db, {1, 3, 0, 1, 0, "regular", false, 2029});  // an earlier season
    const auto postseason = add_game(db, {1, 3, 104, std::nullopt, std::nullopt, "regional"});
    db.execute("UPDATE games SET managed = 1 WHERE id = ?1", road_win);

    EXPECT_EQ(json::write_text(schedule(1)[0]),
              R"({"id":)" + std::to_string(road_win) +
                  R"(,"day":6,"week":1,"weekday":"Sun","stage":"regular","home":false,"conference":true,)"
                  R"("opponent_id":3,"opponent":"Central College","runs_for":5,"runs_against":3,"managed":true})");
    const json::OrderedJson games = schedule(1);
    ASSERT_EQ(games.size(), 4U);
    EXPECT_EQ(games[1]["id"], later);
    EXPECT_EQ(games[1]["week"], 2);
    EXPECT_EQ(games[1]["weekday"], "Mon");
    EXPECT_TRUE(games[1]["runs_for"].is_null());
    EXPECT_TRUE(games[1]["runs_against"].is_null());
    EXPECT_EQ(games[2]["id"], same_day);
    EXPECT_EQ(games[3]["id"], postseason);
    EXPECT_EQ(games[3]["stage"], "regional");

    // The same game from the other side: the runs swap to 3 for and 5 against, and home turns
    // true.
    const json::OrderedJson home_side = schedule(3);
    EXPECT_EQ(home_side[0]["runs_for"], 3);
    EXPECT_EQ(home_side[0]["runs_against"], 5);
    EXPECT_EQ(home_side[0]["home"], true);
}

TEST_F(ScheduleTest, NoGamesOrNoProgramIsEmptyAndNoSaveIsRefused) {
    EXPECT_EQ(schedule(2), json::OrderedJson::array());
    EXPECT_EQ(schedule(999), json::OrderedJson::array());
    // A harness with no save must give an error, whereas an unknown program gives an empty list.
    test::Harness none;
    EXPECT_EQ(error_of(none("schedule", {{"programId", 1}})), "no save is open");
}

}  // namespace
}  // namespace bt
