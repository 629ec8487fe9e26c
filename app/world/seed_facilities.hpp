#pragma once
// What a program needs before its first budget: five facilities, a persona, reserves and boosters, and
// a salary for every coach.

#include "app/db/connection.hpp"

namespace bt {

inline constexpr std::int64_t kBaseReserves = 200'000;
inline constexpr std::int64_t kReservesPerPrestige = 20'000;

// Does nothing when the save has facilities. Otherwise seeds every program in id order on the
// facilities stream of the save's seed, in one transaction.
void seed_facilities(db::Connection& connection);

// The number of boosters a program of this prestige starts with: prestige / 8 + 2, a prestige below
// zero counting as zero.
std::int64_t founding_booster_count(std::int64_t prestige);

}  // namespace bt
