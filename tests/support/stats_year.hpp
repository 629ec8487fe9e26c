#pragma once
// A small played year for statistics tests, on the world of test::TestSave (programs 1 and 2; players
// 1 C, 2 SP, 3 SS of program 1 and 4 CF, 5 RP of program 2):
//   games 1 (1 v 2), 2 (2 v 1), 3 (1 v 2) of `year`, and game 4 (2 v 3) of `year` without program 1;
//   player 1 catches twice and is the DH once, and saves game 2; player 3 plays SS, 2B and pinch-hits;
//   player 2 starts games 1 and 3 (a win and a loss) and bats once at SP; player 4 plays CF in every
//   game; player 5 starts games 1 and 2 and relieves in games 3 and 4 without a decision.
// The year's kept season totals are counted from these lines; a test that writes more lines of the
// year recounts them (recount_season_totals).

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt::test {

// The year the statistics tests play.
inline constexpr std::int64_t kStatsYear = 2030;

void insert_stats_year(db::Connection& connection, std::int64_t year);

}  // namespace bt::test
