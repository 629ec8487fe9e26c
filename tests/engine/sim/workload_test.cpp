/*
 * Tests how a pitcher's log of pitches becomes his readiness on a given day. Pitches add fatigue,
 * days of rest remove it at a rate that rises with stamina, and percent is what remains of 100.
 * Percent, pitching today and a run of consecutive days together decide whether he may start or
 * relieve. compute_readiness also looks ahead to the day he is available again, while
 * readiness_on_day leaves those two counts at 0.
 */
#include "engine/sim/workload.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt::sim {
namespace {

struct ReadinessCase {
    const char* name;
    std::vector<PitchLogEntry> log;
    std::int32_t day;
    double stamina;
    std::uint8_t percent;
    // Counts the days directly before the day asked about: 100 pitches today give 0, yesterday 1,
    // and two days ago 0 again.
    std::uint8_t consecutive_days;
    bool pitched_today;
    bool start_available;
    bool relief_available;
    // Days until he may start if he rests; 0 means he is available now.
    std::uint8_t start_ready_in;
    std::uint8_t relief_ready_in;
};

TEST(Workload, ReadinessFollowsThePitchesOfTheLastWeek) {
    const std::vector<PitchLogEntry> hundred_on_10{{10, 100}};
    const std::vector<PitchLogEntry> twenty_on_8_to_10{{8, 20}, {9, 20}, {10, 20}};
    // At stamina 50 a day of rest removes 27. After 100 pitches, fatigue is 80 on the second day,
    // 53 on the third, 26 on the fourth and gone on the fifth, hence 20, 47, 74 and 100 percent.
    // Percent alone isn't enough: 84 is refused both after three days in a row and after pitching
    // today.
    const std::vector<ReadinessCase> cases{
        {"empty log", {}, 10, 50, 100, 0, false, true, true, 0, 0},
        {"100 pitches today", hundred_on_10, 10, 50, 0, 0, true, false, false, 5, 5},
        {"100 pitches yesterday", hundred_on_10, 11, 50, 0, 1, false, false, false, 4, 4},
        {"two days after", hundred_on_10, 12, 50, 20, 0, false, false, false, 3, 3},
        {"three days after", hundred_on_10, 13, 50, 47, 0, false, false, false, 2, 2},
        {"four days after", hundred_on_10, 14, 50, 74, 0, false, false, false, 1, 1},
        {"five days after", hundred_on_10, 15, 50, 100, 0, false, true, true, 0, 0},
        {"stamina 80 recovers faster", hundred_on_10, 14, 80, 88, 0, false, true, true, 0, 0},
        {"stamina 20 recovers slower", hundred_on_10, 14, 20, 59, 0, false, false, false, 2, 1},
        {"stamina below 20 counts as 20", hundred_on_10, 14, 5, 59, 0, false, false, false, 2, 1},
        {"tired run of three days", twenty_on_8_to_10, 11, 50, 84, 3, false, false, false, 1, 1},
        {"two days of 25", {{9, 25}, {10, 25}}, 11, 50, 88, 2, false, true, true, 0, 0},
        {"a few pitches today only", {{10, 10}}, 10, 50, 84, 0, true, false, false, 1, 1},
        {"111 pitches cost 149.4", {{8, 111}}, 11, 80, 42, 0, false, false, false, 2, 2},
        {"112 pitches cost 150", {{8, 112}}, 11, 80, 41, 0, false, false, false, 2, 2},
        {"any more still cost 150", {{8, 400}}, 11, 80, 41, 0, false, false, false, 2, 2},
        {"an entry after the day is ignored", {{12, 100}}, 11, 50, 100, 0, false, true, true, 0, 0},
        {"an entry a week before is ignored", {{4, 100}}, 11, 50, 100, 0, false, true, true, 0, 0},
    };
    for (const ReadinessCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Readiness r = compute_readiness(c.day, c.log, c.stamina);
        EXPECT_EQ(r.percent, c.percent);
        EXPECT_EQ(r.consecutive_days, c.consecutive_days);
        EXPECT_EQ(r.pitched_today, c.pitched_today);
        EXPECT_EQ(r.start_available, c.start_available);
        EXPECT_EQ(r.relief_available, c.relief_available);
        EXPECT_EQ(r.start_ready_in, c.start_ready_in);
        EXPECT_EQ(r.relief_ready_in, c.relief_ready_in);

        // Only the two look-ahead counts may differ between the functions. They take day and log
        // in opposite order.
        Readiness on_day = r;
        on_day.start_ready_in = 0;
        on_day.relief_ready_in = 0;
        EXPECT_EQ(readiness_on_day(c.log, c.day, c.stamina), on_day);
    }
}

TEST(Workload, ReliefNeedsLessRestThanAStart) {
    // 40 pitches yesterday at stamina 50 cost 50 and leave 50 - 27 = 23: 77 percent is enough to
    // relieve, not to start.
    const std::vector<PitchLogEntry> log{{10, 40}};
    const Readiness r = compute_readiness(11, log, 50);
    EXPECT_EQ(r.percent, 77);
    EXPECT_FALSE(r.start_available);
    EXPECT_TRUE(r.relief_available);
    EXPECT_EQ(r.start_ready_in, 1);
    EXPECT_EQ(r.relief_ready_in, 0);
}

TEST(Workload, PitchCountsSaturate) {
    const std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    // Day 10 alone adds up to more than 32 bits hold. With wrapping, the week's total would be 101
    // and he would look almost rested.
    const std::vector<PitchLogEntry> log{{10, max - 5}, {10, 100}, {9, 7}};
    const Readiness r = compute_readiness(10, log, 50);
    EXPECT_EQ(r.pitches_7_days, max);
    EXPECT_EQ(r.percent, 0);
    // The window is seven days including the day itself: on day 11 an entry from day 5 still
    // counts, so 30 + 20 + 4 = 54.
    EXPECT_EQ(compute_readiness(11, {{{5, 30}, {10, 20}, {11, 4}}}, 50).pitches_7_days, 54U);
}

TEST(Workload, DaysAtTheEdgesOfTheRangeDoNotOverflow) {
    const std::int32_t last = std::numeric_limits<std::int32_t>::max();
    // On the last day, the look-ahead needs days beyond the int32 range. On the first day, the
    // week's window would begin below it, and the distance to the log entry doesn't fit in 32 bits
    // either. Signed overflow is undefined in C++.
    const std::vector<PitchLogEntry> log{{last, 100}};
    const Readiness r = compute_readiness(last, log, 50);
    EXPECT_TRUE(r.pitched_today);
    EXPECT_EQ(r.start_ready_in, 5);
    const std::int32_t first = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(compute_readiness(first, log, 50).percent, 100);
}

}  // namespace
}  // namespace bt::sim
