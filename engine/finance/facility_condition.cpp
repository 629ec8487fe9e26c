/*
 * Sorts a facility's age into a condition and looks up that condition's effect on demand and
 * level. Both tables are indexed by the enum's position, so they must keep the order of
 * FacilityCondition.
 */
#include "engine/finance/facility_condition.hpp"

namespace bt {
namespace {

constexpr std::int64_t kNewUpTo = 2;
constexpr std::int64_t kGoodUpTo = 14;
constexpr std::int64_t kDatedUpTo = 24;

constexpr std::array<double, 4> kDemandFactors{1.1, 1.0, 0.94, 0.88};
constexpr std::array<std::uint8_t, 4> kLevelPenalties{0, 0, 1, 2};

}  // namespace

FacilityCondition facility_condition(std::int64_t age) {
    if (age <= kNewUpTo) return FacilityCondition::New;
    if (age <= kGoodUpTo) return FacilityCondition::Good;
    if (age <= kDatedUpTo) return FacilityCondition::Dated;
    return FacilityCondition::Worn;
}

double demand_factor(FacilityCondition condition) { return kDemandFactors[enum_index(condition)]; }

std::uint8_t level_penalty(FacilityCondition condition) { return kLevelPenalties[enum_index(condition)]; }

std::uint8_t effective_level(std::uint8_t level, std::int64_t age) {
    const std::uint8_t penalty = level_penalty(facility_condition(age));
    // Compared before subtracting, since a level below its penalty would wrap round in eight bits.
    // At age 30 level 4 works as 2 and level 1 as 0.
    return level > penalty ? static_cast<std::uint8_t>(level - penalty) : 0;
}

std::uint8_t effective_level(const Facility& facility) { return effective_level(facility.level, facility.age); }

}  // namespace bt
