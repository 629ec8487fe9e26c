#pragma once
// The world of a new save: conferences, programs with their staffs and first rosters, the pool of free
// coaches and the universe's name and naming, then the founding recruiting year.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

inline constexpr std::int64_t kRosterLimit = 34;
inline constexpr int kFreeCoaches = 150;

// Fills an empty save (with its game row) from a universe that passed its checks. `year` is the first
// season. Everything up to the founding year is one transaction.
void create_world(db::Connection& connection, std::int64_t seed, std::int64_t year, const Universe& universe);

}  // namespace bt
