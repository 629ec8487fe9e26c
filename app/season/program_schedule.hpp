#pragma once
// One program's games of a year, played or not, from its own side.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace bt {

struct ScheduleGame {
    std::int64_t id = 0;
    std::int32_t day = 0;
    std::string stage;
    bool home = false;
    bool conference = false;
    std::int64_t opponent_id = 0;
    std::string opponent;                   // the other program's school
    std::optional<std::uint32_t> runs_for;  // none while unplayed
    std::optional<std::uint32_t> runs_against;
    bool managed = false;
};

// The program's games of the year by day, then id.
std::vector<ScheduleGame> load_program_schedule(db::Connection& connection, std::int64_t program_id, std::int64_t year);

}  // namespace bt
