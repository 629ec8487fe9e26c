/*
 * Checks how a field's level falls with age and which facilities may host a regional or super,
 * where the field counts at its worn level, not its built one.
 */
#include "engine/postseason/hosting.hpp"

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "engine/finance/facility_condition.hpp"

namespace bt {
namespace {

Facilities facilities(std::uint8_t stadium, std::uint8_t field, std::int64_t field_age) {
    Facilities f{};
    // Other kinds start at level 0 and age 0, and the stadium keeps age 0, so only the field's
    // wear can affect a case.
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = Facility{kFacilityKinds[i], 0, 0};
    f[enum_index(FacilityKind::Stadium)].level = stadium;
    f[enum_index(FacilityKind::Field)] = Facility{FacilityKind::Field, field_age, field};
    return f;
}

TEST(Hosting, FieldWearsWithAge) {
    // One level goes at 15 years and a second at 25, with no third by 40. The result stops at 0:
    // level 1 at 25 years gives 0, not -1.
    const struct {
        std::uint8_t level;
        std::int64_t age;
        std::uint8_t effective;
    } cases[] = {
        {3, 0, 3},  {3, 14, 3}, {3, 15, 2}, {3, 16, 2}, {3, 24, 2}, {3, 25, 1},
        {3, 40, 1}, {1, 25, 0}, {0, 30, 0}, {2, 24, 1}, {5, 25, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(effective_level(Facility{FacilityKind::Field, c.age, c.level}), c.effective)
            << int(c.level) << " at " << c.age;
    }
}

TEST(Hosting, StandardByStage) {
    const struct {
        const char* name;
        Facilities f;
        bool regional;
        bool super;
    } cases[] = {
        {"level-2 stadium and field opened 10 years ago", facilities(2, 2, 10), true, false},
        {"level-1 stadium", facilities(1, 4, 0), false, false},
        {"level-3 stadium", facilities(3, 2, 0), true, true},
        {"level-3 field opened 16 years ago counts 2", facilities(3, 3, 16), true, true},
        {"level-3 field opened 25 years ago counts 1", facilities(3, 3, 25), false, false},
        {"no field", facilities(4, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meets_hosting_standard(c.f, NationalStage::Regional), c.regional) << c.name;
        EXPECT_EQ(meets_hosting_standard(c.f, NationalStage::Super), c.super) << c.name;
    }
    // This stage throws even with level-5 facilities, so callers must not ask about it.
    EXPECT_THROW(meets_hosting_standard(facilities(5, 5, 0), NationalStage::Cws), FatalError);
}

}  // namespace
}  // namespace bt
