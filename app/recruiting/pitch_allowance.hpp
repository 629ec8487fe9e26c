#pragma once
// How many pitches a coach may still make in a recruiting week, read from the save.

#include <cstdint>
#include <string_view>
#include <utility>

#include "app/db/connection.hpp"

namespace bt {

// The program's latest books' (development, recruiting) allocations; (0, 0) without a budgets row.
std::pair<std::int64_t, std::int64_t> load_budget_split(db::Connection& connection, std::int64_t program_id);

// The coach's weekly pitches: his rating's, and for a head coach the program's recruiting bonus (the
// books are read only for him).
std::uint32_t coach_pitch_allowance(db::Connection& connection, std::int64_t program_id, std::int64_t recruiting,
                                    std::string_view role);

// Every pitch the coach has recorded in that year and week, whatever its outcome.
std::int64_t count_coach_pitches(db::Connection& connection, std::int64_t year, std::int64_t week,
                                 std::int64_t coach_id);

}  // namespace bt
