#pragma once
// The close of a played season: one `seasons` row per program with its records, ranks and finish,
// and each program's prestige moved part of the way toward the score of its season.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// Writes the year's `seasons` row of every program and its new prestige. Runs inside the caller's
// transaction and begins none; any database error (a year already closed fails on its first row)
// ends it at once, for the caller to roll back.
void close_season_records(db::Connection& connection, std::int64_t year);

}  // namespace bt
