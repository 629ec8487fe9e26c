/*
 * Checks that separate batting and pitching lines become one log, with a single entry per game and
 * the calendar worked out from the day number. build_game_log matches the two lists by game id and
 * sorts by day, then by id.
 */
#include "engine/history/game_log.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

LoggedGame game(std::int64_t id, std::int32_t day) { return {id, day, "regular", true, "Rowan", 40, 5, 3}; }

TEST(GameLog, WeeksAndWeekdaysFromTheDay) {
    // Days count from 0, a Monday: 101 = 14 x 7 + 3 is the Thursday of week 15.
    const struct {
        std::int32_t day;
        std::int32_t week;
        const char* weekday;
    } cases[] = {{0, 1, "Mon"}, {13, 2, "Sun"}, {14, 3, "Mon"}, {101, 15, "Thu"}};
    for (const auto& c : cases) {
        const auto log = build_game_log({{game(1, c.day), {}}}, {});
        ASSERT_EQ(log.size(), 1U);
        EXPECT_EQ(log[0].week, c.week) << c.day;
        EXPECT_EQ(log[0].weekday, c.weekday) << c.day;
    }
}

TEST(GameLog, OneEntryPerGameInDayThenGameOrder) {
    GameBatting batting{.position = "", .ab = 4, .h = 2};
    GamePitching pitching{.started = true, .outs = 18, .decision = "W"};
    // Input order is deliberately wrong: game 9 precedes game 4 on the same day, and the earliest
    // game appears just in the pitching list.
    const auto log = build_game_log({{game(9, 3), batting}, {game(4, 3), batting}, {game(2, 10), batting}},
                                    {{game(4, 3), pitching}, {game(7, 1), pitching}});
    std::vector<std::int64_t> ids;
    for (const auto& e : log) ids.push_back(e.game.game_id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{7, 4, 9, 2}));
    // A side without a line stays empty, which differs from a line full of zeros.
    EXPECT_FALSE(log[0].batting);  // only pitched
    EXPECT_EQ(log[0].pitching, pitching);
    EXPECT_EQ(log[1].batting, batting);  // batted and pitched: one entry with both
    EXPECT_EQ(log[1].pitching, pitching);
    EXPECT_EQ(log[1].batting->position, "");  // a line without a fielding position
    EXPECT_FALSE(log[2].pitching);
}

}  // namespace
}  // namespace bt::history
