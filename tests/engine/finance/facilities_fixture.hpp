#pragma once
// A program's five facilities for the finance tests.

#include <cstdint>

#include "engine/finance/facility.hpp"

namespace bt::test {

// One facility per kind, in kind order, all at this level and age.
inline Facilities facilities_at(std::uint8_t level, std::int64_t age = 0) {
    Facilities f{};
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = Facility{kFacilityKinds[i], age, level};
    return f;
}

// The same with one kind at its own level and age.
inline Facilities with(Facilities f, FacilityKind kind, std::uint8_t level, std::int64_t age) {
    f[enum_index(kind)] = Facility{kind, age, level};
    return f;
}

}  // namespace bt::test
