#pragma once
// The calls of the yearly recruiting cycle that the offseason, a new world's founding year and the opening
// of a save make. The computer programs' week does nothing until it is built: no week is played.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"

namespace bt {

// Generates the class of `year` (recruits with stars and frozen ranks) and opens recruiting week 1;
// runs inside the caller's transaction.
void start_recruiting_class(db::Connection& connection, std::int64_t seed, std::int64_t year);

// Plays one pitching week for every computer program (every program when none is the user's).
void end_recruiting_week_for_all(db::Connection& connection);

// Refusal outside recruiting week 5 of the recruiting phase.
inline constexpr std::string_view kSigningClosed = "signing isn't open";

// Runs signing waves until the user's program leads a recruit and has no list to hand in, or until nobody
// is open; then recruiting closes. The user's list serves the first wave and is dropped; none differs from
// an empty list (which passes every recruit he leads). With `finish` the user's program is chosen for like
// a computer program and never waited for. Refusals: "signing isn't open", "more signings than open
// roster spots", "you can only sign recruits you lead", "you listed a recruit twice". Every wave of the
// run and the close are stored in one transaction (in signing_waves.cpp).
void run_signing_wave(db::Connection& connection, const std::optional<std::vector<std::int64_t>>& user_signs,
                      bool finish);

// Freezes the national and position ranks of the class of `year`, all in one transaction (a savepoint
// inside the caller's).
void rank_recruits(db::Connection& connection, std::int64_t seed, std::int64_t year);

}  // namespace bt
