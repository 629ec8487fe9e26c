#pragma once
// Every program's unit strengths from its current roster, as its staff would field it, or for the
// user's program from its saved card when that card still fits the roster.

#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/preview/unit_strengths.hpp"

namespace bt {

// Program id -> strengths, for every program with a rostered player. Reads only; the database error
// of the roster or card loader travels on.
std::map<std::int64_t, UnitStrengths> load_team_strengths(db::Connection& connection,
                                                          std::optional<std::int64_t> user_program_id);

}  // namespace bt
