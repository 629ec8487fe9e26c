/*
 * Prices facility projects and decides whether one may start. The check tests level and open
 * projects before it asks for terms, so the terms functions refuse nothing themselves. No money is
 * deducted and no project is recorded here.
 */
#include "engine/finance/facility_project.hpp"

#include <algorithm>

#include "engine/core/saturating.hpp"
#include "engine/finance/facility_costs.hpp"

namespace bt {
namespace {

constexpr std::int64_t kRenovationPercent = 35;

}  // namespace

ProjectTerms upgrade_terms(FacilityKind kind, std::uint8_t level, std::int64_t year) {
    // The sum is an int, so level 255 becomes 256 and is held to 5 instead of wrapping to 0.
    const auto to_level = static_cast<std::uint8_t>(std::min<int>(level + 1, kTopFacilityLevel));
    const std::int64_t cost = facility_level_cost(kind, to_level);
    // A price of exactly 3,000,000 still takes one year.
    return {to_level, cost, add_saturating(year, cost > kOneYearUpgradeLimit ? 2 : 1)};
}

ProjectTerms renovation_terms(FacilityKind kind, std::uint8_t level, std::int64_t year) {
    // Multiplying before dividing loses less than a dollar: a price of 999 gives 34,965 / 100 =
    // 349.
    return {level, kRenovationPercent * facility_level_cost(kind, level) / 100, add_saturating(year, 1)};
}

std::variant<ProjectTerms, BudgetRefusal> check_facility_project(FacilityKind kind, bool renovation, std::uint8_t level,
                                                                 std::span<const FacilityKind> open_kinds,
                                                                 std::int64_t reserves, std::int64_t year) {
    if (renovation && level == 0) return kNothingToRenovate;
    if (!renovation && level >= kTopFacilityLevel) return kAlreadyAtTopLevel;
    if (std::find(open_kinds.begin(), open_kinds.end(), kind) != open_kinds.end()) return kAlreadyUnderConstruction;
    const ProjectTerms terms = renovation ? renovation_terms(kind, level, year) : upgrade_terms(kind, level, year);
    if (terms.cost > reserves) return kNotEnoughInReserves;
    return terms;
}

}  // namespace bt
