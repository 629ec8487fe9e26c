/*
 * Tests the "home_week" command, which answers with a program's coming games and its RPI rank week
 * by week. The fixture fills the three teams with players, the tests add played and open games,
 * and the helpers reduce the answer to game ids or trace a starter back to his program. Days count
 * from 0 on a Monday and weeks from 1, so day 10 is the Thursday of week 2.
 */
#include <gtest/gtest.h>

#include "engine/json/write.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::add_game;
using test::add_win;

struct HomeWeekTest : test::SaveFixture {
    HomeWeekTest() {
        // Full teams, so each staff can name a starter for every game.
        for (const std::int64_t program : {1, 2, 3}) test::insert_team(db, program, program * 1000);
    }
    std::int64_t program_of(const json::OrderedJson& starter) {
        return db.query_one("SELECT program_id FROM players WHERE id = ?1", starter["player_id"].get<std::int64_t>())
            .get<std::int64_t>(0);
    }
    json::OrderedJson home_week(std::int64_t program_id) {
        return test::result_of(ctx, "home_week", {{"programId", program_id}});
    }
    std::vector<std::int64_t> listed(std::int64_t program_id) {
        std::vector<std::int64_t> ids;
        const json::OrderedJson week = home_week(program_id);
        for (const auto& g : week["games"]) ids.push_back(g["game_id"].get<std::int64_t>());
        return ids;
    }
};

TEST_F(HomeWeekTest, OnlyTheWeekOfTheNextOpenGame) {
    // Day 8 is in week 2 as well, but it is already played, so the list must begin at day 10. Day
    // 15 opens no new list yet, being in week 3.
    add_win(db, 1, 2, 8);
    const auto d10 = add_game(db, {3, 1, 10, std::nullopt, std::nullopt, "regular", true});
    const auto d12 = add_game(db, {1, 2, 12});
    const auto d15 = add_game(db, {1, 3, 15});
    EXPECT_EQ(listed(1), (std::vector<std::int64_t>{d10, d12}));

    // The two starters are taken out and checked on their own below, so that the rest of the game
    // can be compared as exact text, key order included.
    json::OrderedJson first = home_week(1)["games"][0];
    const json::OrderedJson ours = first["ours"];
    const json::OrderedJson theirs = first["theirs"];
    first.erase("ours");
    first.erase("theirs");
    EXPECT_EQ(json::write_text(first), R"({"game_id":)" + std::to_string(d10) +
                                           R"(,"day":10,"week":2,"weekday":"Thu","stage":"regular","home":false,)"
                                           R"("conference":true,"opponent_id":3})");
    // Each side's own starter, never null, with the starter's keys in order.
    EXPECT_EQ(program_of(ours), 1);
    EXPECT_EQ(program_of(theirs), 3);
    std::vector<std::string> keys;
    for (const auto& [key, value] : ours.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "first_name", "last_name", "hometown", "home_state", "class",
                                              "throws", "w", "l", "outs", "er"}));
    EXPECT_EQ(db.query_one("SELECT position FROM players WHERE id = ?1", ours["player_id"].get<std::int64_t>())
                  .get<std::string>(0),
              "SP");

    // With both games of week 2 played, the next open game is on day 15 and its week takes over
    // the list.
    db.execute("UPDATE games SET home_runs = 1, away_runs = 0 WHERE id IN (?1, ?2)", d10, d12);
    EXPECT_EQ(listed(1), (std::vector<std::int64_t>{d15}));
}

TEST_F(HomeWeekTest, APostseasonGameIsListedAlone) {
    const auto regional = add_game(db, {2, 1, 101, std::nullopt, std::nullopt, "regional"});
    // Days 101 and 102 share week 15 and the stage, so only the rule for the postseason can keep
    // this second game out.
    add_game(db, {1, 2, 102, std::nullopt, std::nullopt, "regional"});
    const json::OrderedJson games = home_week(1)["games"];
    ASSERT_EQ(games.size(), 1U);
    EXPECT_EQ(games[0]["game_id"], regional);
    EXPECT_EQ(games[0]["week"], 15);
    EXPECT_EQ(games[0]["home"], false);
    EXPECT_EQ(games[0]["opponent_id"], 2);
}

TEST_F(HomeWeekTest, ListingStopsAtTheFirstGameOfAnotherStage) {
    // The listing stops at the first game of another stage or week.
    const auto d3 = add_game(db, {1, 2, 3});
    // All three days are in week 1. The regular game on day 5 must stay out too: the list ends at
    // the conference game and does not resume after it.
    add_game(db, {1, 3, 4, std::nullopt, std::nullopt, "conference"});
    add_game(db, {1, 3, 5});
    EXPECT_EQ(listed(1), (std::vector<std::int64_t>{d3}));
}

TEST_F(HomeWeekTest, RankAtTheEndOfEveryWeekWithGames) {
    add_win(db, 2, 1, 1);                            // week 1: South Tech beats North State
    add_win(db, 1, 3, 15);                           // week 3 (week 2 has no game)
    add_win(db, 1, 2, 98);                           // past the regular season's weeks: not counted
    add_win(db, 1, 2, 20, true, false, "regional");  // the postseason: not counted
    EXPECT_EQ(json::write_text(home_week(1)["rpi"]), R"([{"week":1,"rank":2},{"week":3,"rank":2}])");
    // Central College first plays in week 3, so it has no entry for week 1, when it had no result
    // to rank.
    EXPECT_EQ(json::write_text(home_week(3)["rpi"]), R"([{"week":3,"rank":3}])");
    const json::OrderedJson unknown = home_week(999);
    EXPECT_EQ(unknown["games"], json::OrderedJson::array());
    EXPECT_EQ(unknown["rpi"], json::OrderedJson::array());
}

TEST_F(HomeWeekTest, EqualRpiGoesToTheSmallerId) {
    test::add_program(db, 4, 2, "Fourth");
    // Both winners are 1-0 against an opponent that is 0-1, which makes their ratings equal. Ranks
    // are not shared here: program 3 gets 1 and program 4 gets 2, which leaves 3 for program 1.
    add_win(db, 3, 1, 1);
    add_win(db, 4, 2, 1);  // 3 and 4 alike, as are 1 and 2
    EXPECT_EQ(home_week(3)["rpi"][0]["rank"], 1);
    EXPECT_EQ(home_week(4)["rpi"][0]["rank"], 2);
    EXPECT_EQ(home_week(1)["rpi"][0]["rank"], 3);
}

}  // namespace
}  // namespace bt
