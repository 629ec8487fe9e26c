/*
 * Checks that 64-bit addition and subtraction stop at the limits instead of overflowing.
 */
#include "engine/core/saturating.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(Saturating, SumsAndDifferencesStopAtTheEnds) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(add_saturating(2, 3), 5);
    EXPECT_EQ(add_saturating(kMax, 1), kMax);
    EXPECT_EQ(add_saturating(kMin, -1), kMin);
    EXPECT_EQ(add_saturating(kMax, kMin), -1);
    EXPECT_EQ(sub_saturating(2, 3), -1);
    EXPECT_EQ(sub_saturating(kMin, 1), kMin);
    // This difference is 2^63, one more than kMax. Negating kMin first would itself overflow.
    EXPECT_EQ(sub_saturating(0, kMin), kMax);
    EXPECT_EQ(sub_saturating(kMax, -1), kMax);
}

}  // namespace
}  // namespace bt
