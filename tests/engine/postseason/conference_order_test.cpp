/*
 * Checks that compare_conference_standing orders two programs by conference percentage, then
 * overall percentage, then RPI, then lower id, and still ranks a program without a record.
 */
#include "engine/postseason/conference_order.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(ConferenceStanding, KeysInOrder) {
    const struct {
        const char* name;
        // A record reads wins, losses, conference wins, conference losses. In the first row 8-2 in
        // conference (0.8) beats 7-3 (0.7), although the overall records are 10-20 and 25-5.
        SeasonRecords records;
        RpiMap rpi;
        bool a_first;  // a = 1, b = 2
    } cases[] = {
        {"conference percentage first", {{1, {10, 20, 8, 2}}, {2, {25, 5, 7, 3}}}, {{2, 0.9}}, true},
        {"level in conference: overall percentage", {{1, {20, 10, 6, 4}}, {2, {21, 9, 6, 4}}}, {}, false},
        {"level on both: RPI", {{1, {20, 10, 6, 4}}, {2, {20, 10, 3, 2}}}, {{1, 0.51}, {2, 0.5}}, true},
        {"level on all three: lower id", {{1, {2, 2, 1, 1}}, {2, {4, 4, 2, 2}}}, {{1, 0.5}, {2, 0.5}}, true},
        {"no conference games rank below a conference win", {{1, {30, 0, 0, 0}}, {2, {1, 29, 1, 9}}}, {}, false},
        {"no conference games level with no conference wins", {{1, {30, 0, 0, 0}}, {2, {1, 29, 0, 9}}}, {}, true},
        {"no record counts 0-0", {{1, {0, 5, 0, 5}}}, {{1, 0.2}}, true},
        {"no record below a winning record", {{2, {1, 0, 1, 0}}}, {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compare_conference_standing(c.records, c.rpi, 1, 2), c.a_first) << c.name;
        // The swapped call must give the opposite answer, as a strict ordering for sorting needs.
        EXPECT_EQ(compare_conference_standing(c.records, c.rpi, 2, 1), !c.a_first) << c.name;
    }
    EXPECT_FALSE(compare_conference_standing({}, {}, 3, 3));
}

}  // namespace
}  // namespace bt
