#pragma once
// A program's facility of one kind as it stands in a given year: its level and how many years ago it
// was opened.

#include <array>
#include <cstdint>

#include "engine/finance/facility_kind.hpp"

namespace bt {

struct Facility {
    FacilityKind kind = FacilityKind::Stadium;
    std::int64_t age = 0;  // years since it opened
    std::uint8_t level = 0;

    friend bool operator==(const Facility&, const Facility&) = default;
};

// One per kind, in kind order; a kind the program lacks has level 0 and age 0.
using Facilities = std::array<Facility, 5>;

// A facility's condition by its age: new up to 2 years, good 3 to 14, dated 15 to 24, worn from 25.
enum class FacilityCondition : std::uint8_t { New, Good, Dated, Worn };

constexpr FacilityCondition facility_condition(std::int64_t age) {
    if (age <= 2) return FacilityCondition::New;
    if (age <= 14) return FacilityCondition::Good;
    if (age <= 24) return FacilityCondition::Dated;
    return FacilityCondition::Worn;
}

}  // namespace bt
