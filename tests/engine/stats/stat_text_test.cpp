/*
 * Tests the text of baseball figures: rates to three decimals, per-out figures to two, and innings
 * counted in outs. A zero denominator gives dashes instead of a division.
 */
#include "engine/stats/stat_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace bt {
namespace {

TEST(StatText, RatesDropTheLeadingZeroAndNeedADenominator) {
    const struct {
        std::uint64_t numerator;
        std::uint64_t denominator;
        const char* text;
    } cases[] = {
        {5, 16, ".313"},  // 0.3125 exactly: rounded away from zero
        {1, 3, ".333"},
        {2, 3, ".667"},
        {3, 3, "1.000"},  // the leading digit is kept
        {7, 4, "1.750"},
        {0, 4, ".000"},
        {0, 0, "---"},
        {9, 0, "---"},
        {std::uint64_t{1} << 33, std::uint64_t{1} << 34, ".500"},  // counts past 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ(format_rate(c.numerator, c.denominator), c.text);
}

TEST(StatText, PerOutFiguresAndInnings) {
    // Nine innings are 27 outs, so this is 1 * 27 / 8.
    EXPECT_EQ(format_era(1, 8), "3.38");  // 3.375 exactly
    EXPECT_EQ(format_era(10, 81), "3.33");
    EXPECT_EQ(format_era(0, 27), "0.00");
    EXPECT_EQ(format_era(3, 0), "---");
    // The caller scales the numerator here; the function only divides: 30 / 27.
    EXPECT_EQ(format_per_outs(3.0 * 10, 27), "1.11");
    EXPECT_EQ(format_per_outs(5.0, 0), "---");
    // The digit after the point is the outs left over, not a decimal: 7 outs are two innings and
    // one out.
    EXPECT_EQ(format_innings(7), "2.1");
    EXPECT_EQ(format_innings(0), "0.0");
    EXPECT_EQ(format_innings(3), "1.0");
    EXPECT_EQ(format_innings(20), "6.2");
}

}  // namespace
}  // namespace bt
