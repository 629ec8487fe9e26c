#pragma once
// The level of each of a program's five facilities.

#include <array>
#include <cstdint>
#include <utility>

#include "app/db/connection.hpp"
#include "engine/finance/facility_kind.hpp"

namespace bt {

using FacilityLevels = std::array<std::pair<FacilityKind, std::uint8_t>, 5>;

// One pair per kind, in kind order; 0 for a kind the program has no row of.
FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
