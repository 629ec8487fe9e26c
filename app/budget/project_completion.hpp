#pragma once
// Facility projects that are ready when a new year begins.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// Every facility with an open project of its kind ready by `new_year` opens that year at the highest
// level those projects reach; then the projects are closed. Facilities without one are untouched.
void complete_facility_projects(db::Connection& connection, std::int64_t new_year);

}  // namespace bt
