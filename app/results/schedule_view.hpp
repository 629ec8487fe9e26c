#pragma once
// A program's schedule as the schedule view answers it.

#include <vector>

#include "app/season/program_schedule.hpp"
#include "engine/json/read.hpp"

namespace bt {

json::OrderedJson write_schedule(const std::vector<ScheduleGame>& games);

}  // namespace bt
