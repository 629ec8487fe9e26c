/*
 * Checks that day 0 is a Monday and that weekday names and game days count on from it in weeks of
 * seven.
 */
#include "engine/schedule/calendar.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(WeekdayName, NamesTheRemainderOfTheDay) {
    const struct {
        std::int32_t day;
        std::string_view name;
    } cases[] = {{0, "Mon"}, {1, "Tue"},  {8, "Tue"},  {15, "Tue"}, {2, "Wed"},  {3, "Thu"},  {4, "Fri"},  {5, "Sat"},
                 {6, "Sun"}, {97, "Sun"}, {-1, "Sun"}, {-7, "Mon"}, {-8, "Sun"}, {99, "Tue"}, {-13, "Tue"}};
    // In C++ -13 % 7 is -6, so negative days need 7 added: 1, a Tuesday.
    for (const auto& c : cases) EXPECT_EQ(weekday_name(c.day), c.name) << c.day;
}

TEST(Calendar, GameDaysOfAWeek) {
    EXPECT_EQ(midweek_day(0), 1);
    EXPECT_EQ(weekend_day(0, 0), 4);
    // 13 * 7 + 4 + 2 = 97.
    EXPECT_EQ(weekend_day(13, 2), 97);
    EXPECT_EQ(midweek_day(13), 92);
}

}  // namespace
}  // namespace bt
