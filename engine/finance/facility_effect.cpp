/*
 * Turns the level a facility works at into its benefit: a growth multiplier, appeal points or
 * extra ticket dollars. The dispatcher at the end picks the formula for the kind and leaves the
 * other entries empty, and each formula caps the level first.
 */
#include "engine/finance/facility_effect.hpp"

#include <algorithm>

#include "engine/finance/facility_costs.hpp"

namespace bt {
namespace {

constexpr double kGrowthPerLevel = 0.08;
constexpr int kGrowthBaseLevel = 2;
constexpr std::int64_t kAppealPerLevel = 3;

}  // namespace

double development_growth(std::uint8_t effective_level) {
    // The subtraction is done in int, so a level below 2 gives a negative step: level 1 yields 1 +
    // 0.08 * -1 = 0.92.
    return 1 + kGrowthPerLevel * (capped_facility_level(effective_level) - kGrowthBaseLevel);
}

std::int64_t recruiting_appeal(std::uint8_t effective_level) {
    return kAppealPerLevel * capped_facility_level(effective_level);
}

double field_ticket_bonus(std::uint8_t effective_level) {
    return kFieldTicketPerLevel * capped_facility_level(effective_level);
}

FacilityEffect facility_effect(FacilityKind kind, std::uint8_t effective_level) {
    FacilityEffect effect;
    switch (kind) {
    case FacilityKind::Stadium: break;
    case FacilityKind::Clubhouse: effect.appeal = recruiting_appeal(effective_level); break;
    case FacilityKind::Indoor:
    case FacilityKind::DevCenter: effect.growth = development_growth(effective_level); break;
    case FacilityKind::Field: effect.ticket = field_ticket_bonus(effective_level); break;
    }
    return effect;
}

}  // namespace bt
