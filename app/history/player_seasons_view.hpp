#pragma once
// The seasons list and the game log of a player page, read from the save: archived seasons, then the
// season in progress summed from its box lines until it is archived; the log of one year's finished
// games in which he batted or pitched.

#include <cstdint>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/stat_lines.hpp"
#include "engine/history/career_seasons.hpp"
#include "engine/history/game_log.hpp"
#include "engine/json/read.hpp"

namespace bt {

// Archived seasons in year order, then the running season of `year` by program id when it is not
// archived for him.
std::vector<history::CareerSeason> load_career_seasons(db::Connection& connection, std::int64_t player_id,
                                                       std::int64_t year, std::int64_t hs_class);

// Fills each season's war and fip_base against its year's league (zeros for a year without one).
void value_career_seasons(std::vector<history::CareerSeason>& seasons, const BaselinesByYear& baselines,
                          Position listed, const std::vector<FieldingLine>& fielding);

// The finished games of `year` he batted or pitched in, by day, then game id.
std::vector<history::GameLogEntry> load_game_log(db::Connection& connection, std::int64_t player_id, std::int64_t year);

json::OrderedJson write_career_season(const history::CareerSeason& season);
json::OrderedJson write_game_log_entry(const history::GameLogEntry& entry);

}  // namespace bt
