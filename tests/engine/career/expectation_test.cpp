#include "engine/career/expectation.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/career/rank_score.hpp"

namespace bt {
namespace {

TEST(ExpectationBase, RaisedHalfwayTowardAHigherHirePrestige) {
    const struct {
        std::int64_t prestige;
        std::int64_t hire;
        double base;
    } cases[] = {
        {60, 60, 60.0},  // no hire prestige: H = P
        {60, 40, 60.0},  // a lower hire prestige never lowers it
        {40, 61, 50.5},  // odd sum: the half stays
        {0, 99, 49.5},
    };
    for (const auto& c : cases) EXPECT_EQ(expectation_base(c.prestige, c.hire), c.base) << c.prestige << " " << c.hire;
    // Stored extremes neither wrap nor crash.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(expectation_base(kMax, kMax), static_cast<double>(kMax));
}

TEST(CoachExpectation, BlendsThePreseasonRankWhenThereIsOne) {
    EXPECT_NEAR(blend_rank_expectation(20, 310, 64, 60.0), 73.452024, 1e-6);
    EXPECT_EQ(coach_expectation(20, 310, 64, 40, 80), blend_rank_expectation(20, 310, 64, 60.0));
    // Before the preseason rankings exist the base alone is the expectation.
    EXPECT_EQ(coach_expectation(std::nullopt, 310, 64, 40, 80), 60.0);
}

}  // namespace
}  // namespace bt
