#pragma once
// The notes of one regular-season week, read from the save.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/results/week_notes.hpp"

namespace bt {

// None for a week outside 1 to 14.
std::vector<WeekNote> load_week_notes(db::Connection& connection, std::int64_t year, std::int32_t week);

json::OrderedJson write_week_notes(const std::vector<WeekNote>& notes);

}  // namespace bt
