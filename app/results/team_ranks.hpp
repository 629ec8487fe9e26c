#pragma once
// A program's team metrics of a year, ranked nationally and in its conference.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/results/team_metrics.hpp"

namespace bt {

// Empty before the program's first game of the year (or for an id that is no program).
std::vector<TeamMetricResult> load_team_ranks(db::Connection& connection, std::int64_t year, std::int64_t program_id);

json::OrderedJson write_team_ranks(const std::vector<TeamMetricResult>& results);

}  // namespace bt
