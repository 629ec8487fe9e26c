/*
 * Checks the integer rules that turn coach ratings into a staff level, capacities, a hiring order
 * and a salary. The joining and leaving changes are differences between two staff levels, so they
 * inherit its truncation and its limits of 20 and 80. The other calls stand alone. Extreme 32-bit
 * ratings run through all of them, to show that sums and steps don't wrap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/finance/coach_capacity.hpp"
#include "engine/finance/coach_market.hpp"
#include "engine/finance/coach_salary.hpp"
#include "engine/finance/staff_level.hpp"

namespace bt {
namespace {

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

TEST(StaffLevel, FourBestDevelopersOverFourHeldTo20Through80) {
    struct Case {
        std::vector<std::int32_t> ratings;
        std::int32_t level;
    };
    const Case cases[] = {
        {{}, 20},
        {{60}, 20},                  // 15, raised to 20
        {{80, 60}, 35},              // a quarter also with fewer than four
        {{40, 70, 10, 50, 60}, 55},  // the four best, in any order
        {{99, 99, 99, 99, 99}, 80},  //
        {{83, 83, 83, 83}, 80},      //
        {{81, 81, 81, 78}, 80},      // 80.25 held to 80
        {{50, 50, 50, 51}, 50},      // 50.25 truncated
        {{kMax, kMax, kMax, kMax}, 80},
        {{kMin, kMin, kMin, kMin}, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(staff_development_level(c.ratings), c.level) << c.ratings.size();
}

TEST(StaffLevel, ChangeFromACoachJoiningOrLeaving) {
    const std::vector<std::int32_t> staff{70, 60, 50, 40};
    // 220 / 4 = 55 before; 45 displaces 40, and 225 / 4 = 56.25 truncates to 56.
    EXPECT_EQ(dev_change_joining(staff, 45), 1);
    EXPECT_EQ(dev_change_joining(staff, 30), 0);  // below the fourth best
    // The change is taken between held levels: a lone 60 counts as 20, not 15, and 110 / 4 gives
    // 27.
    EXPECT_EQ(dev_change_joining(std::vector<std::int32_t>{60}, 50), 7);
    EXPECT_EQ(dev_change_joining(staff, kMax), 25);

    const std::vector<std::int32_t> head_and_assistant{60, 80};
    // The second argument is an index into the staff, not a rating. Without the 80 the level falls
    // from 35 to the minimum of 20.
    EXPECT_EQ(dev_change_leaving(head_and_assistant, 1), -15);
    EXPECT_EQ(dev_change_leaving(staff, 3), -10);  // three left, still divided by four
    EXPECT_EQ(dev_change_leaving(std::vector<std::int32_t>{70, 60, 50, 40, 45}, 3), 0);
}

TEST(CoachCapacity, CapacitiesAndNextStepsAtAnyRating) {
    using Next = std::array<std::optional<std::int32_t>, 3>;
    struct Case {
        std::int32_t r, s, d;
        CoachEffects effects;
    };
    // For r = 74 the first two capacities are 2 + 74 / 25 = 4 and 20 + 74 / 5 = 34. r and s are
    // held to 0 through 100, but d has no upper limit, so its 1 + d / 25 keeps growing. Next steps
    // for r follow the 25-point capacity, not the 5-point one, and none is offered at 100, as the
    // 98s show.
    const Case cases[] = {
        {80, 34, 99, {5, 36, 2, 4, Next{std::nullopt, 68, std::nullopt}}},
        {24, 33, 24, {2, 24, 1, 1, Next{25, 34, 25}}},
        {25, 67, 125, {3, 25, 2, 6, Next{50, 68, std::nullopt}}},
        {98, 98, 98, {5, 39, 3, 4, Next{std::nullopt, std::nullopt, std::nullopt}}},
        {74, 0, 75, {4, 34, 1, 4, Next{75, 34, std::nullopt}}},
        {-5, -1, -30, {2, 20, 1, 1, Next{25, 34, 25}}},
        {200, 150, 100, {6, 40, 3, 5, Next{std::nullopt, std::nullopt, std::nullopt}}},
        {kMax, kMax, kMax, {6, 40, 3, 85'899'346, Next{std::nullopt, std::nullopt, std::nullopt}}},
        {kMin, kMin, kMin, {2, 20, 1, 1, Next{25, 34, 25}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compute_coach_effects(c.r, c.s, c.d), c.effects) << c.r << " " << c.s << " " << c.d;
    }
}

TEST(CoachMarket, BestRatingSumFirstThenFormerHeadCoachesThenId) {
    // Four distinct sums, with a three-way tie at 150 that the former head coach wins before the
    // lower id. The sum of three maximum ratings needs more than 32 bits to come first.
    std::vector<MarketCoach> market{
        {7, false, 50, 50, 50}, {3, false, 50, 50, 50}, {9, true, 50, 50, 50},
        {1, false, 10, 10, 10}, {4, false, 99, 1, 60},  {2, false, kMax, kMax, kMax},
    };
    std::sort(market.begin(), market.end(), market_before);
    std::vector<std::int64_t> ids;
    for (const MarketCoach& c : market) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 9, 3, 7, 1}));
}

TEST(CoachSalary, RatingsAtTheLimitsAskTheMost) {
    // Ratings above 99 still raise the salary, while the lowest ones stop at 50,000.
    EXPECT_GT(coach_salary(kMax, kMax, kMax), coach_salary(99, 99, 99));
    EXPECT_EQ(coach_salary(kMin, kMin, kMin), 50'000);
}

}  // namespace
}  // namespace bt
