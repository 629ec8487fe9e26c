#pragma once
// Each year's league baselines from the save, and a player-season's value against them. Load the
// baselines once per request and reuse the map for every player.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/stat_lines.hpp"
#include "engine/stats/war.hpp"

namespace bt {

// One entry for every archived year (season or fielding rows), plus `year` summed from its box
// lines (their kept totals) when it is not archived (an all-zero league when it has no game yet). Database error on an
// SQLite failure, damaged-save error "unknown position: {}" on a stored position that is no code.
BaselinesByYear load_league_baselines(db::Connection& connection, std::int64_t year);

// Only `year`'s entry of the same (archived or summed), for a reader of one season: it costs the same
// however many seasons the save has closed.
BaselinesByYear load_year_baselines(db::Connection& connection, std::int64_t year);

// The entries `load_league_baselines(connection, current_year)` holds for `years`, each read on its
// own: an archived year or `current_year`; any other year has none. For a reader of a few seasons.
BaselinesByYear load_baselines_of_years(db::Connection& connection, std::int64_t current_year,
                                        const std::set<std::int64_t>& years);

// The value of one player-season with one program; all zeros without baselines. Only the fielding
// lines of that year and program count, so a caller may pass all of a player's lines.
PlayerValue player_value(const std::optional<LeagueBaselines>& baselines, std::int64_t year, std::int64_t program_id,
                         Position position, const BattingLine& batting, const PitchingLine& pitching,
                         const std::vector<FieldingLine>& fielding);

// The same for a caller holding a baselines map: the year's entry, or none.
std::optional<LeagueBaselines> baselines_of(const BaselinesByYear& baselines, std::int64_t year);

}  // namespace bt
