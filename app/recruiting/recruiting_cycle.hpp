#pragma once
// The calls of the yearly recruiting cycle that the offseason, a new world's founding year and the opening
// of a save make. The weeks and the signing waves do nothing until they are built: no week is played and
// no wave is signed.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"

namespace bt {

// Generates the class of `year` (recruits with stars and frozen ranks) and opens recruiting week 1;
// runs inside the caller's transaction.
void start_recruiting_class(db::Connection& connection, std::int64_t seed, std::int64_t year);

// Plays one pitching week for every computer program (every program when none is the user's).
void end_recruiting_week_for_all(db::Connection& connection);

// Resolves one signing wave, or every remaining one with `finish`, and closes recruiting after the last.
void run_signing_wave(db::Connection& connection, const std::optional<std::vector<std::int64_t>>& user_signs,
                      bool finish);

// Freezes the national and position ranks of the class of `year`, all in one transaction (a savepoint
// inside the caller's).
void rank_recruits(db::Connection& connection, std::int64_t seed, std::int64_t year);

}  // namespace bt
