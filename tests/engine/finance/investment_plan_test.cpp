#include "engine/finance/investment_plan.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/engine/finance/facilities_fixture.hpp"

namespace bt {
namespace {

using enum FacilityKind;

// Every facility at the top level and new: nothing to build or renovate.
Facilities finished() { return test::facilities_at(5); }

using test::with;

InvestmentInputs inputs(Persona persona, std::int64_t income, std::int64_t reserves, const Facilities& facilities,
                        std::span<const FacilityKind> open = {}, double demand = 0) {
    return {persona, income, reserves, facilities, demand, open};
}

TEST(InvestmentPlan, AllocationsTruncateTheSharesAsWritten) {
    const Facilities f = finished();
    // 0.35 x 11,000 is just below 3,850 in doubles. Reserves leave nothing beyond the floor for extras.
    EXPECT_EQ(plan_ai_investment(inputs(Persona::WinNow, 11'000, 1'508'249, f)),
              (InvestmentPlan{4'400, 3'849, Stadium, ProjectType::None}));
    // Frugal, 10,000,000 after netting 2,000,000: 400,000 and 300,000 leave 9,300,000; no project, so a
    // fifth of what is above the 6,000,000 floor is split 0.20 : 0.15.
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Frugal, 2'000'000, 10'000'000, f)),
              (InvestmentPlan{400'000 + 377'142, 300'000 + 282'857, Stadium, ProjectType::None}));
}

TEST(InvestmentPlan, AllocationsScaleDownToTheReserves) {
    const Facilities f = finished();
    // Builder: 2,500,000 and 1,500,000 asked of 1,000,000.
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Builder, 10'000'000, 1'000'000, f)),
              (InvestmentPlan{625'000, 375'000, Stadium, ProjectType::None}));
    // A loss gives nothing; negative reserves scale everything to nothing and afford no project.
    EXPECT_EQ(plan_ai_investment(inputs(Persona::WinNow, -500'000, 1'000'000, f)),
              (InvestmentPlan{0, 0, Stadium, ProjectType::None}));
    const Facilities worn = with(finished(), Field, 1, 30);
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Builder, 4'000'000, -1, worn)),
              (InvestmentPlan{0, 0, Stadium, ProjectType::None}));
}

TEST(InvestmentPlan, NeverAllocatesMoreThanTheReserves) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t amounts[] = {kMax,
                                    kMax - 1,
                                    kMax / 2 + 7,
                                    (std::int64_t{1} << 53) + 1,
                                    13'510'798'882'111'493,
                                    4'503'599'627'370'497,
                                    123'456'789'012'345,
                                    1,
                                    0};
    const Facilities f = finished();
    for (const Persona persona : {Persona::Builder, Persona::WinNow, Persona::Frugal}) {
        for (const std::int64_t income : amounts) {
            for (const std::int64_t reserves : amounts) {
                const InvestmentPlan plan = plan_ai_investment(inputs(persona, income, reserves, f));
                EXPECT_GE(plan.development, 0);
                EXPECT_GE(plan.recruiting, 0);
                EXPECT_LE(static_cast<__int128>(plan.development) + plan.recruiting, reserves)
                    << to_text(persona) << " " << income << " " << reserves;
            }
        }
    }
}

TEST(InvestmentPlan, RenovatesWornBeforeDatedAndHigherLevelsFirst) {
    // A dated level-4 clubhouse and a worn level-2 field: the worn one comes first.
    Facilities f = with(with(finished(), Clubhouse, 4, 20), Field, 2, 26);
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Builder, 0, 50'000'000, f)).kind, Field);
    // Two worn facilities: the higher level first; at equal levels the stadium before the clubhouse.
    f = with(with(finished(), Clubhouse, 3, 30), Field, 4, 30);
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Builder, 0, 50'000'000, f)).kind, Field);
    f = with(with(finished(), Clubhouse, 3, 30), Stadium, 3, 30);
    const InvestmentPlan plan = plan_ai_investment(inputs(Persona::Builder, 0, 50'000'000, f));
    EXPECT_EQ(plan.kind, Stadium);
    EXPECT_EQ(plan.type, ProjectType::Renovation);
    // A loss still allows a renovation (it adds no upkeep).
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Builder, -1'000'000, 50'000'000, f)).type, ProjectType::Renovation);
}

TEST(InvestmentPlan, UpgradesByPreferenceLowestLevelFirst) {
    Facilities f = with(with(with(finished(), Stadium, 3, 5), DevCenter, 2, 5), Field, 2, 5);
    // Frugal prefers the field to the dev center at equal levels; the stadium is higher.
    InvestmentPlan plan = plan_ai_investment(inputs(Persona::Frugal, 5'000'000, 50'000'000, f, {}, 20'000));
    EXPECT_EQ((std::pair{plan.kind, plan.type}), (std::pair{Field, ProjectType::Upgrade}));
    // Win now prefers the dev center.
    plan = plan_ai_investment(inputs(Persona::WinNow, 5'000'000, 50'000'000, f, {}, 20'000));
    EXPECT_EQ(plan.kind, DevCenter);
    // A kind with a project under way is never chosen, whatever its age or level.
    f = with(f, Field, 2, 40);
    const std::vector<FacilityKind> open{Field, DevCenter};
    plan = plan_ai_investment(inputs(Persona::Frugal, 5'000'000, 50'000'000, f, open, 20'000));
    EXPECT_EQ((std::pair{plan.kind, plan.type}), (std::pair{Stadium, ProjectType::Upgrade}));
    // A loss allows no upgrade that adds upkeep.
    plan = plan_ai_investment(inputs(Persona::Frugal, -1, 50'000'000, with(finished(), Field, 2, 5), {}, 20'000));
    EXPECT_EQ(plan.type, ProjectType::None);
}

TEST(InvestmentPlan, StadiumUpgradeNeedsDemandForHalfTheNewSeats) {
    // Level 2 seats 4,000; level 3 adds 2,000.
    const Facilities f = with(finished(), Stadium, 2, 5);
    const ProjectCandidate upgrade{Stadium, ProjectType::Upgrade};
    EXPECT_FALSE(facility_priority_ok(upgrade, inputs(Persona::Builder, 5'000'000, 0, f, {}, 4'999)));
    EXPECT_TRUE(facility_priority_ok(upgrade, inputs(Persona::Builder, 5'000'000, 0, f, {}, 5'000)));
    // The added upkeep (150,000) must be covered by the income.
    EXPECT_FALSE(facility_priority_ok(upgrade, inputs(Persona::Builder, 149'999, 0, f, {}, 5'000)));
    EXPECT_TRUE(facility_priority_ok(upgrade, inputs(Persona::Builder, 150'000, 0, f, {}, 5'000)));
    // No upgrade beyond the top; no renovation of what is not built, new, or missing from the list.
    EXPECT_FALSE(
        facility_priority_ok({Indoor, ProjectType::Upgrade}, inputs(Persona::Builder, 1'000'000'000, 0, finished())));
    EXPECT_FALSE(facility_priority_ok({Field, ProjectType::Renovation},
                                      inputs(Persona::Builder, 0, 0, with(finished(), Field, 0, 30))));
    EXPECT_FALSE(facility_priority_ok({Field, ProjectType::Renovation},
                                      inputs(Persona::Builder, 0, 0, with(finished(), Field, 3, 14))));
    EXPECT_TRUE(facility_priority_ok({Field, ProjectType::Renovation},
                                     inputs(Persona::Builder, 0, 0, with(finished(), Field, 3, 15))));
    const std::vector<Facility> only_field{Facility{Field, 30, 3}};
    const InvestmentInputs listed{Persona::Builder, 0, 0, only_field, 0, {}};
    EXPECT_TRUE(facility_priority_ok({Field, ProjectType::Renovation}, listed));
    EXPECT_FALSE(facility_priority_ok({Stadium, ProjectType::Renovation}, listed));
    EXPECT_TRUE(facility_priority_ok({Stadium, ProjectType::Upgrade},
                                     InvestmentInputs{Persona::Builder, 1'000'000, 0, only_field, 2'000, {}}));
}

TEST(InvestmentPlan, HoldsBackForADearerFirstChoice) {
    // Frugal, 1,000,000 income: 200,000 and 150,000. A worn level-4 stadium would cost 4,200,000 to
    // renovate, 8,400,000 with the factor of 2; the dev center upgrade costs 500,000 (1,000,000).
    const Facilities f = with(with(finished(), Stadium, 4, 30), DevCenter, 0, 0);
    // 8,000,000 left: the renovation is too dear, the upgrade is the project, and the 8,400,000 kept for
    // the renovation leaves no extra.
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Frugal, 1'000'000, 8'350'000, f)),
              (InvestmentPlan{200'000, 150'000, DevCenter, ProjectType::Upgrade}));
    // With the stadium under way the upgrade is the first choice: only the 6,000,000 floor is kept,
    // and a fifth of 8,000,000 - 6,000,000 - 500,000 goes to the allocations.
    const std::vector<FacilityKind> open{Stadium};
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Frugal, 1'000'000, 8'350'000, f, open)),
              (InvestmentPlan{200'000 + 171'428, 150'000 + 128'571, DevCenter, ProjectType::Upgrade}));
    // With 8,400,000 left the renovation is affordable and chosen.
    EXPECT_EQ(plan_ai_investment(inputs(Persona::Frugal, 1'000'000, 8'750'000, f)),
              (InvestmentPlan{200'000, 150'000, Stadium, ProjectType::Renovation}));
}

}  // namespace
}  // namespace bt
