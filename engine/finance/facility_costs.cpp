/*
 * Looks up building costs and stadium seats by level, and derives yearly upkeep from the building
 * costs. Levels pass through capped_facility_level before they index a table.
 */
#include "engine/finance/facility_costs.hpp"

#include <algorithm>

namespace bt {
namespace {

// Rows follow the order of FacilityKind and columns are levels. Each entry is the cost of that one
// level, not the total up to it.
constexpr std::array<std::array<std::uint32_t, 6>, 5> kLevelCosts{{
    {0, 1'200'000, 2'500'000, 5'000'000, 12'000'000, 20'000'000},  // stadium
    {0, 400'000, 800'000, 1'600'000, 4'500'000, 7'500'000},        // clubhouse
    {0, 500'000, 1'000'000, 2'000'000, 5'500'000, 9'000'000},      // indoor
    {0, 500'000, 1'000'000, 2'000'000, 5'500'000, 9'000'000},      // dev_center
    {0, 250'000, 600'000, 1'000'000, 2'500'000, 4'000'000},        // field
}};

constexpr std::array<std::int64_t, 6> kStadiumSeats{1'500, 2'500, 4'000, 6'000, 8'500, 11'500};

constexpr std::int64_t kUpkeepPercent = 3;

}  // namespace

const std::array<std::uint32_t, 6>& facility_level_costs(FacilityKind kind) { return kLevelCosts[enum_index(kind)]; }

std::int64_t facility_level_cost(FacilityKind kind, std::uint8_t level) {
    return facility_level_costs(kind)[capped_facility_level(level)];
}

std::int64_t stadium_seats(std::uint8_t level) { return kStadiumSeats[capped_facility_level(level)]; }

std::int64_t facility_upkeep(FacilityKind kind, std::uint8_t level) {
    const auto& costs = facility_level_costs(kind);
    std::int64_t built = 0;
    for (std::uint8_t l = 1; l <= capped_facility_level(level); ++l) built += costs[l];
    // Multiplied before dividing, so the whole-number division loses less than a dollar. A level 2
    // stadium cost 1,200,000 + 2,500,000, so its upkeep is 111,000.
    return kUpkeepPercent * built / 100;
}

}  // namespace bt
