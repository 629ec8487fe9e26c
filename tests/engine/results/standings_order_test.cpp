/*
 * Checks the standings comparator key by key, and the recent form shown with it: the record over
 * the last ten games and the signed current streak.
 */
#include "engine/results/standings_order.hpp"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace bt {
namespace {

// The sort is stable, so programs the comparator calls equal would keep their input order. The
// cases list their programs against the expected order, so a key that is not compared shows up as
// a failure.
std::vector<std::int64_t> order_of(std::vector<StandingKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), standing_before);
    std::vector<std::int64_t> ids;
    for (const StandingKey& k : keys) ids.push_back(k.program_id);
    return ids;
}

TEST(StandingOrder, KeysInTheirOrder) {
    struct Case {
        const char* what;
        std::vector<StandingKey> keys;
        std::vector<std::int64_t> expected;
    };
    // The four record numbers are overall wins and losses, then conference wins and losses. In the
    // first case 9-1 (0.9) goes ahead of 10-2 (0.833), although both are eight games over even and
    // the RPI rank favours the other.
    const std::vector<Case> cases{
        {"conference ratio beats margin", {{1, {10, 2, 10, 2}, 1}, {2, {9, 1, 9, 1}, 2}}, {2, 1}},
        {"no conference decision sorts level with 0-5; overall ratio decides",
         {{1, {0, 5, 0, 5}, 1}, {2, {3, 1, 0, 0}, 2}},
         {2, 1}},
        {"then the RPI rank, unranked last",
         {{1, {0, 0, 0, 0}, std::nullopt}, {2, {0, 0, 0, 0}, 7}, {3, {0, 2, 0, 2}, 4}},
         {3, 2, 1}},
        {"level and unranked: program id", {{5, {}, std::nullopt}, {3, {}, std::nullopt}}, {3, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(order_of(c.keys), c.expected) << c.what;
}

TEST(StandingForm, LastTenAndStreak) {
    struct Case {
        std::vector<bool> results;  // oldest first
        LastTen last10;
        std::int32_t streak;
    };
    // A losing streak is negative and no games gives 0. The last case has 12 results: the two
    // oldest, a loss and a win, fall outside the window, leaving 8-2.
    const std::vector<Case> cases{
        {{}, {0, 0}, 0},
        {{false}, {0, 1}, -1},
        {{true, true, false, true, true}, {4, 1}, 2},
        {{true, true, true}, {3, 0}, 3},
        {{false, true, true, true, true, true, true, true, true, true, false, false}, {8, 2}, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(last_ten(c.results), c.last10) << c.results.size();
        EXPECT_EQ(current_streak(c.results), c.streak) << c.results.size();
    }
}

}  // namespace
}  // namespace bt
