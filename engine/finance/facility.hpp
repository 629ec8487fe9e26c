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

}  // namespace bt
