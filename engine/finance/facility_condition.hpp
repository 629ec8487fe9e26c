#pragma once
// A facility's condition by its age, what it does to the crowd, and the level it works at.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/enums.hpp"
#include "engine/finance/facility.hpp"

namespace bt {

enum class FacilityCondition : std::uint8_t { New, Good, Dated, Worn };

template <>
struct EnumTexts<FacilityCondition> {
    static constexpr std::array<std::string_view, 4> kTexts{"new", "good", "dated", "worn"};
};

// New up to 2 years (an age below zero too), good to 14, dated to 24, worn from 25.
FacilityCondition facility_condition(std::int64_t age);

// What the stadium's condition does to fan demand: 1.1, 1.0, 0.94, 0.88.
double demand_factor(FacilityCondition condition);

// The levels a facility loses to its condition: 0 when new or good, 1 when dated, 2 when worn.
std::uint8_t level_penalty(FacilityCondition condition);

// The level a facility works at: its level less the penalty of its condition, never below 0. This is
// the one rule for every use of a worn or dated facility (the gate, training, postseason hosting).
std::uint8_t effective_level(std::uint8_t level, std::int64_t age);
std::uint8_t effective_level(const Facility& facility);

}  // namespace bt
