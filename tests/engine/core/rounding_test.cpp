/*
 * Checks conversion from double to a 64-bit integer, by rounding and by truncation, with
 * out-of-range input held at the limits and NaN turned into 0.
 */
#include "engine/core/rounding.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

// The value just below one half catches rounding done by adding 0.5, since that sum becomes
// exactly 1.0. The double 9223372036854775808.0 is one past kMax, so a plain cast would be
// undefined.
TEST(RoundSaturating, HalvesAwayFromZeroAndHeldToRange) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{612.5, 613},
                 {612.4, 612},
                 {-612.5, -613},
                 {0.49999999999999994, 0},
                 {-0.2, 0},
                 {1e300, kMax},
                 {-1e300, kMin},
                 {9223372036854775808.0, kMax},
                 {-9223372036854775808.0, kMin},
                 {std::numeric_limits<double>::infinity(), kMax},
                 {-std::numeric_limits<double>::infinity(), kMin},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(round_saturating(c.value), c.expected) << c.value;
}

// Negative input separates truncation from flooring: -612.9 must give -612, not -613.
TEST(TruncateSaturating, TowardZeroAndHeldToRange) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {{612.9, 612},  {-612.9, -612}, {0.99, 0},
                 {1e300, kMax}, {-1e300, kMin}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(truncate_saturating(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace bt
