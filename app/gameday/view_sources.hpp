#pragma once
// What the Game Day view reads from other parts of the save: the players' season lines and the
// user's pitchers' readiness on the game's day.

#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "app/gameday/live_view.hpp"
#include "engine/sim/model.hpp"

namespace bt {

// Sets the season batting and pitching rows of the program's players who have an entry.
void add_season_lines(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                      std::map<std::int64_t, ViewPlayer>& players);

// The pitchers, in the same order, each with his readiness for the day from the pitch log of the six
// days before it.
std::vector<sim::Pitcher> pitchers_ready_on(db::Connection& connection, std::int64_t year, std::int32_t day,
                                            std::vector<sim::Pitcher> pitchers);

}  // namespace bt
