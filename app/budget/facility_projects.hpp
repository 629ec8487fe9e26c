#pragma once
// Facility projects in the save: the ones under way, the finished upgrades, and starting one.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/finance/facility_kind.hpp"
#include "engine/finance/facility_project.hpp"

namespace bt {

// The kinds of the program's projects under way, in the order the rows come; unknown kinds skipped.
std::vector<FacilityKind> load_open_project_kinds(db::Connection& connection, std::int64_t program_id);

// The program's projects under way and its finished upgrades, in the order the rows come; unknown
// kinds skipped.
std::vector<OpenProject> load_open_projects(db::Connection& connection, std::int64_t program_id);
std::vector<FinishedUpgrade> load_finished_upgrades(db::Connection& connection, std::int64_t program_id);

// Starts an upgrade or a renovation of the program's facility in `year`: pays it from the reserves,
// books it in that year's books (a year without books changes nothing there) and meets the wish of
// every booster of the program who wished for that facility. Refuses, writing nothing, with "there's
// nothing to renovate", "already at the top level", "already under construction" or "not enough in
// reserves". Opens no transaction: the caller holds one around the writes.
void start_facility_project(db::Connection& connection, std::int64_t program_id, std::int64_t year, FacilityKind kind,
                            bool renovation);

}  // namespace bt
