#pragma once
// A program's five facilities (or every program's): their levels, and with a year their ages.

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/facility.hpp"
#include "engine/finance/facility_kind.hpp"

namespace bt {

using FacilityLevels = std::array<std::pair<FacilityKind, std::uint8_t>, 5>;

// One record per kind, in kind order, aged as of `year`; level 0 and age 0 for a kind the program
// has no row of.
Facilities load_facilities(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// Every program's facilities aged as of `year`, each list in kind text order; rows of a kind this game
// does not know are skipped.
std::map<std::int64_t, std::vector<Facility>> load_all_facilities(db::Connection& connection, std::int64_t year);

// One pair per kind, in kind order; 0 for a kind the program has no row of.
FacilityLevels load_facility_levels(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
