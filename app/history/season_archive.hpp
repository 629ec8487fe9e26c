#pragma once
// The season archive: a closed year's box lines, as the season totals kept beside them sum them, filed
// as per-player season totals (player_seasons) and per-position fielding totals (player_fielding),
// and, when the next year opens, the closed year's box lines pruned to the games of the program the
// user coached.
// Both run inside the caller's transaction; a database error is raised unchanged so the caller
// rolls the whole phase move back.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace bt {

// Writes the year's player_seasons and player_fielding rows from its kept player totals
// (app/stats/season_totals.hpp) in two set-based statements. A year already archived fails on the
// primary key of player_seasons.
void archive_player_seasons(db::Connection& connection, std::int64_t year);

// Deletes the year's batting and pitching lines of games in which `user_program` played neither
// home nor away; with no program every box line of the year goes. Games rows stay; the year's kept
// season totals are recounted from the lines left. The year must be archived first: its box lines
// are then no longer read for season totals.
void prune_ai_box_lines(db::Connection& connection, std::int64_t year, std::optional<std::int64_t> user_program);

}  // namespace bt
