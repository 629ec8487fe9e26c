/*
 * Checks the rules behind the facilities: prices, seats and upkeep by level, the effect of age,
 * the bonus of each kind, the demand for tickets and the yearly payoff of an upgrade. The later
 * rules build on the earlier ones. Age gives a condition, the condition lowers the level at which
 * a facility works and scales the demand, and the payoff weighs added gate money against added
 * upkeep.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/finance/facility_condition.hpp"
#include "engine/finance/facility_costs.hpp"
#include "engine/finance/facility_effect.hpp"
#include "engine/finance/gate.hpp"

namespace bt {
namespace {

using enum FacilityKind;

TEST(FacilityCosts, LevelPricesSeatsAndUpkeep) {
    // The price is that of one step, from the level below to this one. Level 0 costs nothing, and
    // a level above 5 is priced as 5.
    EXPECT_EQ(facility_level_cost(Stadium, 3), 5'000'000);
    EXPECT_EQ(facility_level_cost(Clubhouse, 4), 4'500'000);
    EXPECT_EQ(facility_level_cost(DevCenter, 5), 9'000'000);
    EXPECT_EQ(facility_level_cost(Field, 1), 250'000);
    EXPECT_EQ(facility_level_cost(Indoor, 0), 0);
    EXPECT_EQ(facility_level_cost(Stadium, 9), 20'000'000);

    const std::int64_t seats[] = {1'500, 2'500, 4'000, 6'000, 8'500, 11'500, 11'500};
    // The level is cast to int for the message because an 8-bit number would be printed as a
    // character.
    for (std::uint8_t level = 0; level <= 6; ++level) EXPECT_EQ(stadium_seats(level), seats[level]) << int(level);

    struct Case {
        FacilityKind kind;
        std::uint8_t level;
        std::int64_t upkeep;
    };
    // Upkeep is 3% of all the levels built so far. A stadium at level 2 has cost 1,200,000 +
    // 2,500,000, and 3% of 3,700,000 is 111,000. Levels above the top are charged as level 5.
    const Case cases[] = {
        {Stadium, 0, 0},         {Field, 0, 0},           {Stadium, 2, 111'000}, {Field, 1, 7'500},
        {Stadium, 5, 1'221'000}, {Clubhouse, 5, 444'000}, {Indoor, 5, 540'000},  {DevCenter, 5, 540'000},
        {Field, 5, 250'500},     {Stadium, 7, 1'221'000}, {Field, 255, 250'500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(facility_upkeep(c.kind, c.level), c.upkeep) << to_text(c.kind) << int(c.level);
}

TEST(FacilityCondition, ByAgeWithItsFactorAndTheLevelItWorksAt) {
    struct Case {
        std::int64_t age;
        FacilityCondition condition;
        double factor;
    };
    // The rows stand on both sides of each change, at 3, 15 and 25 years. Negative ages count as
    // new, down to the smallest number.
    const Case cases[] = {
        {std::numeric_limits<std::int64_t>::min(), FacilityCondition::New, 1.1},
        {-3, FacilityCondition::New, 1.1},
        {2, FacilityCondition::New, 1.1},
        {3, FacilityCondition::Good, 1.0},
        {14, FacilityCondition::Good, 1.0},
        {15, FacilityCondition::Dated, 0.94},
        {24, FacilityCondition::Dated, 0.94},
        {25, FacilityCondition::Worn, 0.88},
        {std::numeric_limits<std::int64_t>::max(), FacilityCondition::Worn, 0.88},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(facility_condition(c.age), c.condition) << c.age;
        EXPECT_EQ(demand_factor(c.condition), c.factor) << c.age;
    }
    EXPECT_EQ(to_text(FacilityCondition::Dated), "dated");

    // A dated facility works one level lower and a worn one two levels lower.
    EXPECT_EQ(effective_level(3, 20), 2);  // dated
    EXPECT_EQ(effective_level(1, 30), 0);  // worn, never below 0
    EXPECT_EQ(effective_level(0, 40), 0);
    EXPECT_EQ(effective_level(5, 14), 5);
    EXPECT_EQ(effective_level(4, 25), 2);
}

TEST(FacilityEffect, ByKindAndWorkingLevel) {
    // The rows fit a growth factor of 0.84 plus 0.08 a level, so level 2 is neutral at 1.0 and
    // level 5 gives 1.24. Recruiting appeal rises by 3 a level and the ticket bonus by 1.25.
    EXPECT_DOUBLE_EQ(*facility_effect(Indoor, 0).growth, 0.84);
    EXPECT_DOUBLE_EQ(*facility_effect(DevCenter, 2).growth, 1.0);
    EXPECT_DOUBLE_EQ(*facility_effect(DevCenter, 5).growth, 1.24);
    EXPECT_DOUBLE_EQ(*facility_effect(Indoor, 9).growth, 1.24);
    EXPECT_EQ(facility_effect(Clubhouse, 0).appeal, 0);
    EXPECT_EQ(facility_effect(Clubhouse, 4).appeal, 12);
    EXPECT_DOUBLE_EQ(*facility_effect(Field, 3).ticket, 3.75);
    EXPECT_EQ(facility_effect(Stadium, 5), FacilityEffect{});
    const FacilityEffect field = facility_effect(Field, 2);
    // A bonus that does not belong to the kind is absent, which differs from a bonus of 0 at level
    // 0.
    EXPECT_FALSE(field.growth || field.appeal);
}

TEST(FanDemand, PrestigeHeldToItsRangeTimesRecordAndCondition) {
    // The figures fit a base of 250 + 50 * prestige + 0.2 * prestige squared, which is 3,250 at
    // 50. It is multiplied by one half plus the winning share, so an even record leaves it
    // unchanged, and then by the condition's factor.
    EXPECT_DOUBLE_EQ(fan_demand(50, FacilityCondition::Good, 0.5), 3'250);
    EXPECT_DOUBLE_EQ(fan_demand(50, FacilityCondition::New, 0.5), 3'575);
    EXPECT_DOUBLE_EQ(fan_demand(50, FacilityCondition::Worn, 0.5), 3'250 * 0.88);
    EXPECT_DOUBLE_EQ(fan_demand(50, FacilityCondition::Good, 0.0), 1'625);  // a winless season: half the base
    EXPECT_EQ(fan_demand(-40, FacilityCondition::Good, 0.6), fan_demand(0, FacilityCondition::Good, 0.6));
    EXPECT_EQ(fan_demand(150, FacilityCondition::Dated, 0.6), fan_demand(99, FacilityCondition::Dated, 0.6));
    // Prestige is held at 0, where the base is 250, and a perfect record makes it 375.
    EXPECT_EQ(fan_demand(std::numeric_limits<std::int64_t>::min(), FacilityCondition::Good, 1.0), 375);
    EXPECT_DOUBLE_EQ(fan_demand(99, FacilityCondition::Good, 1.0), 1.5 * (5'200 + 0.2 * 99 * 99));
}

TEST(UpgradePayoff, GateMoneyOfTheNextLevelLessItsAddedUpkeep) {
    // Stadium level 2 (4,000 seats) to 3 (6,000) adds 150,000 upkeep.
    const GateFigures full{5'000, 4'000, 10, 30};
    // Demand of 5,000 against 4,000 fans adds 1,000, since the larger stadium could seat them all.
    // Each added fan counts for the ticket price less 2, here 8, over 30 home games.
    EXPECT_EQ(upgrade_payoff(Stadium, 2, full), 8 * 30 * 1'000 - 150'000);
    const GateFigures packed{9'000, 4'000, 10, 30};  // only the 2,000 new seats fill
    EXPECT_EQ(upgrade_payoff(Stadium, 2, packed), 8 * 30 * 2'000 - 150'000);
    const GateFigures thin{3'000, 3'000, 10, 30};
    // Nobody was turned away, so new seats bring no money and the added upkeep is a pure loss.
    EXPECT_EQ(upgrade_payoff(Stadium, 2, thin), -150'000);
    EXPECT_EQ(upgrade_payoff(Stadium, 5, packed), 0);  // nothing above the top level

    // Field level 1 to 2 adds 18,000 upkeep and 1.25 a ticket.
    EXPECT_EQ(upgrade_payoff(Field, 1, GateFigures{2'500, 2'000, 9, 30}), 75'000 - 18'000);
    // The gate money is held to the largest amount first, and the upkeep is subtracted after that.
    EXPECT_EQ(upgrade_payoff(Field, 1, GateFigures{0, 1e300, 9, 30}),
              std::numeric_limits<std::int64_t>::max() - 18'000);

    for (const FacilityKind kind : {Clubhouse, Indoor, DevCenter}) {
        // These kinds earn nothing at the gate, so they have no payoff figure at all, in contrast
        // to the 0 of a stadium at the top level.
        EXPECT_EQ(upgrade_payoff(kind, 1, packed), std::nullopt) << to_text(kind);
    }
}

}  // namespace
}  // namespace bt
