#pragma once
// The built-in universe's programs as the schedule sees them, numbered as a new save numbers them:
// programs and conferences from 1 in list order.

#include <cstdint>
#include <vector>

#include "engine/schedule/schedule.hpp"
#include "engine/universe/universe.hpp"

namespace bt::test {

inline std::vector<ScheduleProgram> builtin_schedule_programs() {
    const Universe universe = builtin_universe();
    std::vector<ScheduleProgram> programs;
    for (const Program& p : universe.programs) {
        std::int64_t conference_id = 0;
        for (std::size_t c = 0; c < universe.conferences.size(); ++c) {
            if (universe.conferences[c].abbrev == p.conference) conference_id = static_cast<std::int64_t>(c) + 1;
        }
        const auto id = static_cast<std::int64_t>(programs.size()) + 1;
        programs.push_back(ScheduleProgram{id, conference_id, p.lat, p.lon});
    }
    return programs;
}

}  // namespace bt::test
