/*
 * Checks how coaches, development money and facilities turn into training picks and growth
 * multipliers. Coach ratings give a pick count and a staff figure, money gives an input on the
 * same 20 to 80 scale, and the two blend into a base around 1.0. A facility factor then scales
 * that base separately for hitters and pitchers.
 */
#include "engine/development/multipliers.hpp"

#include "engine/finance/allocation.hpp"
#include "engine/finance/coach_capacity.hpp"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace bt {
namespace {

// Fills every listed kind alike, so a test can change single entries. Level 2 at age 0 is neutral,
// with a factor of 1.00.
Facilities facilities_at(std::uint8_t level, std::int64_t age = 0) {
    Facilities all{};
    for (const FacilityKind kind : kFacilityKinds)
        all[enum_index(kind)] = Facility{.kind = kind, .age = age, .level = level};
    return all;
}

TEST(TrainingSlots, PicksByCoachAndStaffDevelopment) {
    // One pick plus one for each full 25 points: 99 gives 1 + 3 = 4. A negative rating still
    // brings one.
    const struct {
        std::int32_t development, picks;
    } picks[] = {{0, 1}, {24, 1}, {25, 2}, {49, 2}, {50, 3}, {75, 4}, {99, 4}, {125, 6}, {-30, 1}};
    for (const auto& c : picks)
        EXPECT_EQ(coach_picks(c.development), static_cast<std::uint32_t>(c.picks)) << c.development;

    const struct {
        std::vector<std::int32_t> staff;
        std::int32_t staff_development, slots;
    } cases[] = {
        {{}, 20, 0},                     // no coach: no picks
        {{50, 50, 50, 50}, 50, 12},      //
        {{60}, 20, 3},                   // 60 / 4 = 15, raised to the floor of 20
        {{99, 99, 99, 99, 10}, 80, 17},  // the fifth coach brings picks but no development
    };
    for (const auto& c : cases) {
        const TrainingSlots slots = count_training_slots(c.staff);
        EXPECT_EQ(slots.staff_development, c.staff_development) << c.staff.size();
        EXPECT_EQ(slots.slots, c.slots) << c.staff.size();
    }

    // Each coach here brings 85,899,346 picks and forty bring 3,435,973,840, past the signed
    // 32-bit range, so the sum must stop at the maximum instead of wrapping.
    const std::vector<std::int32_t> absurd(40, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(count_training_slots(absurd).slots, std::numeric_limits<std::int32_t>::max());
}

TEST(TrainingMultipliers, DevelopmentInputFromMoney) {
    const struct {
        std::int64_t dollars;
        std::int32_t input;
    } cases[] = {{0, 20},      {-250000, 20}, {10000, 26},         {175000, 50},
                 {300000, 58}, {1000000, 74}, {1000000000000, 80}, {std::numeric_limits<std::int64_t>::max(), 80}};
    for (const auto& c : cases) EXPECT_EQ(development_input(c.dollars), c.input) << c.dollars;
}

TEST(TrainingMultipliers, FacilityFactorByWornLevel) {
    // Each level adds 0.08 to 0.84. Wear costs one level from age 15 and a second from 25, but
    // never goes below level 0.
    const struct {
        std::uint8_t level;
        std::int64_t age;
        double factor;
    } cases[] = {
        {0, 0, 0.84},  {1, 0, 0.92},  {2, 0, 1.00},  {3, 0, 1.08},  {4, 0, 1.16},
        {5, 0, 1.24},  {9, 0, 1.24},  // never counts beyond the top level
        {3, 14, 1.08}, {3, 15, 1.00}, {3, 24, 1.00}, {3, 25, 0.92}, {1, 40, 0.84},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(facility_growth_factor(Facility{.kind = FacilityKind::Indoor, .age = c.age, .level = c.level}),
                    c.factor, 1e-12)
            << int{c.level} << " at " << c.age;
    }
}

TEST(TrainingMultipliers, BaseFromStaffAndMoneyTimesEachSidesFacility) {
    // Staff 80 and money 20 weighted 70 to 30 make 62, which is 12 above the neutral 50; 30 points
    // are worth 0.2, hence 1.08.
    const struct {
        std::int32_t staff;
        std::int64_t dollars;  // development input 20, 50 or 80
        double base;
    } cases[] = {{50, 175000, 1.0}, {80, 1000000000000, 1.2}, {20, 0, 0.8}, {80, 0, 1.0 + 0.2 * (12.0 / 30.0)}};
    for (const auto& c : cases) {
        const GrowthMultipliers m = training_multipliers(c.staff, c.dollars, facilities_at(2));
        EXPECT_NEAR(m.hitters, c.base, 1e-12) << c.staff;
        EXPECT_NEAR(m.pitchers, c.base, 1e-12) << c.staff;
    }

    Facilities split = facilities_at(2);
    split[enum_index(FacilityKind::Indoor)].level = 5;
    split[enum_index(FacilityKind::DevCenter)].level = 0;  // as a program without the row
    split[enum_index(FacilityKind::Stadium)].level = 0;    // other kinds count for nothing
    const GrowthMultipliers m = training_multipliers(80, 1000000000000, split);
    // Indoor scales only the hitters and DevCenter only the pitchers: 1.488 and 1.008.
    EXPECT_NEAR(m.hitters, 1.2 * 1.24, 1e-12);
    EXPECT_NEAR(m.pitchers, 1.2 * 0.84, 1e-12);
}

}  // namespace
}  // namespace bt
