/*
 * Compares each rostered player's listed position with the games he played in the year and
 * rewrites it where season_position answers with another one.
 */
#include "app/development/position_reset.hpp"

#include <string>

#include "app/game/stored_values.hpp"
#include "app/lineup/position_games.hpp"
#include "engine/development/position_reset.hpp"

namespace bt {

void change_positions(db::Connection& connection, std::int64_t year) {
    const auto games = count_position_games(connection, year, std::nullopt);
    for (const db::Row& row : connection.query("SELECT id, position FROM players WHERE status = 'rostered'")) {
        const auto id = row.get<std::int64_t>(0);
        const auto played = games.find(id);
        // A player without games is skipped before his position is parsed, so a bad code in his
        // row raises no error here.
        if (played == games.end()) continue;
        const Position listed = parse_stored_position(row.get<std::string>(1));
        const PositionGames& g = played->second;
        if (const auto moved = season_position(listed, g.positions, g.appearances, g.starts)) {
            connection.execute("UPDATE players SET position = ?2 WHERE id = ?1", id, to_text(*moved));
        }
    }
}

}  // namespace bt
