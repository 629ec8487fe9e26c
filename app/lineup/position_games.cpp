#include "app/lineup/position_games.hpp"

#include <string>

#include "app/game/stored_values.hpp"

namespace bt {

std::map<std::int64_t, PositionGames> count_position_games(db::Connection& connection, std::int64_t year,
                                                           std::optional<std::int64_t> player_id) {
    // One player's lines are found through his index, not through every line of the year; every player's
    // games are read from the year's kept totals (app/stats/season_totals.hpp), which sum the same lines
    // with each program. A line without a fielding position (a pinch hitter or runner) counts at none.
    const char* const batting_sql =
        player_id ? "SELECT b.player_id, b.position, COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id "
                    "WHERE b.player_id = ?2 AND g.year = ?1 AND b.position <> '' GROUP BY b.player_id, b.position"
                  : "SELECT player_id, position, SUM(lines) FROM player_position_totals WHERE year = ?1 AND ?2 IS "
                    "NULL AND lines > 0 GROUP BY player_id, position";
    const char* const pitching_sql =
        player_id ? "SELECT l.player_id, COUNT(*), SUM(l.seq = 0) FROM pitching_lines l JOIN games g ON "
                    "g.id = l.game_id WHERE l.player_id = ?2 AND g.year = ?1 GROUP BY l.player_id"
                  : "SELECT player_id, SUM(p_g), SUM(p_gs) FROM player_season_totals WHERE year = ?1 AND ?2 IS NULL "
                    "AND p_g > 0 GROUP BY player_id";
    std::map<std::int64_t, PositionGames> games;
    for (const db::Row& row : connection.query(batting_sql, year, player_id)) {
        PositionGames& entry = games[row.get<std::int64_t>(0)];
        entry.positions.push_back({parse_stored_position(row.get<std::string>(1)), row.get<std::uint32_t>(2)});
    }
    for (const db::Row& row : connection.query(pitching_sql, year, player_id)) {
        PositionGames& entry = games[row.get<std::int64_t>(0)];
        entry.appearances = row.get<std::int32_t>(1);
        entry.starts = row.get<std::int32_t>(2);
    }
    return games;
}

}  // namespace bt
