#pragma once
// Scouting reports: each program's staff may file a few a week, and one report shows the program a
// recruit's scouted view and potential for good.

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/scouting/capacity.hpp"

namespace bt {

// Every recruit the program has a report on, of any year.
std::set<std::int64_t> load_scouted_ids(db::Connection& connection, std::int64_t program_id);

// One entry per coach of the program, by ascending coach id: the reports he filed in that year and week
// and the reports he may file (the head coach's including the recruiting budget's bonus). Empty without
// a program.
std::vector<recruiting::ScoutingCapacity> load_scouting_capacity(db::Connection& connection,
                                                                 std::optional<std::int64_t> program_id,
                                                                 std::int64_t year, std::int64_t week);

// Files the user's report on a recruit of this year's class with the coach who has the most reports left
// (the higher id on a tie). A recruit already scouted succeeds with nothing filed. Refusals, in order:
// "recruiting weeks are over", "choose a program first", "not a recruit in this class", "no scouting
// left this week". One statement, outside any transaction.
void scout_recruit(db::Connection& connection, std::int64_t recruit_id);

}  // namespace bt
