#pragma once
// What facilities cost: the price of each level, the stadium's seats and the yearly upkeep.

#include <array>
#include <cstdint>

#include "engine/finance/facility_kind.hpp"

namespace bt {

inline constexpr std::uint8_t kTopFacilityLevel = 5;

// The level, with a level above the top counting as the top.
constexpr std::uint8_t capped_facility_level(std::uint8_t level) {
    return level < kTopFacilityLevel ? level : kTopFacilityLevel;
}

// The price of raising a facility of the kind to each level, indexed by level; level 0 costs nothing.
const std::array<std::uint32_t, 6>& facility_level_costs(FacilityKind kind);

// The price of the level; a level above 5 counts as 5.
std::int64_t facility_level_cost(FacilityKind kind, std::uint8_t level);

// 1,500 seats at level 0 up to 11,500 at level 5; a level above 5 counts as 5.
std::int64_t stadium_seats(std::uint8_t level);

// Three percent of what the levels up to this one cost (a level above 5 counts as 5), truncated; 0 at
// level 0.
std::int64_t facility_upkeep(FacilityKind kind, std::uint8_t level);

}  // namespace bt
