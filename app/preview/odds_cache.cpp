/*
 * Serves the standings odds by phase and avoids repeating the costly projection while no new
 * result has come in. In the regular season the number of finished games is part of the cache key,
 * so another finished game makes the lookup miss and a new line is projected. An empty map is the
 * sign of a miss.
 */
#include "app/preview/odds_cache.hpp"

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/lineup/team_strengths.hpp"
#include "app/preview/season_odds.hpp"

namespace bt {

OddsMap load_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played) {
    OddsMap line;
    for (const auto& row : connection.query(
             "SELECT program_id, conf_title, field, cws FROM standings_odds WHERE year = ?1 AND played = ?2", year,
             played)) {
        line.emplace(row.get<std::int64_t>(0), OddsLine{row.get<double>(1), row.get<double>(2), row.get<double>(3)});
    }
    return line;
}

void store_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played, const OddsMap& line) {
    db::Transaction tx(connection);
    // Clears the lines that the new one supersedes: storing under 121 drops the rows of 120. The
    // opening line at -1 escapes `played >= 0`, so the insert below uses OR REPLACE to overwrite
    // it when it is stored again.
    connection.execute("DELETE FROM standings_odds WHERE year < ?1 OR (year = ?1 AND played >= 0)", year);
    for (const auto& [program_id, odds] : line) {
        connection.execute(
            "INSERT OR REPLACE INTO standings_odds (year, played, program_id, conf_title, field, cws) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            year, played, program_id, odds.conf_title, odds.field, odds.cws);
    }
    tx.commit();
}

std::optional<std::vector<OddsRow>> standings_odds(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    if (game.phase == Phase::Preseason) {
        const ProgramStrengths strengths = load_team_strengths(connection, game.user_program_id);
        return odds_rows(extract_odds(simulate_season_odds(connection, game, strengths, false)), {});
    }
    if (game.phase != Phase::RegularSeason) return std::nullopt;

    const auto played = connection.query_value<std::int64_t>(
        "SELECT COUNT(*) FROM games WHERE year = ?1 AND stage = 'regular' AND home_runs IS NOT NULL", game.year);
    OddsMap opening = load_cached_odds(connection, game.year, kOpeningLine);
    OddsMap now = load_cached_odds(connection, game.year, played);
    if (opening.empty() || now.empty()) {
        // Loaded only on a miss and shared by both projections, so the two lines rest on the same
        // strengths.
        const ProgramStrengths strengths = load_team_strengths(connection, game.user_program_id);
        // Both flags are taken before the maps are filled, because afterwards empty() could no
        // longer tell a projected line from a cached one.
        const bool new_opening = opening.empty();
        const bool new_now = now.empty();
        if (new_opening) opening = extract_odds(simulate_season_odds(connection, game, strengths, true));
        if (new_now) now = extract_odds(simulate_season_odds(connection, game, strengths, false));
        // The opening line is stored before the current one, and both or neither.
        db::Transaction tx(connection);
        // Storing the opening line deletes the year's current lines, so the reverse order would
        // lose the current line just written.
        if (new_opening) store_cached_odds(connection, game.year, kOpeningLine, opening);
        if (new_now) store_cached_odds(connection, game.year, played, now);
        tx.commit();
    }
    return odds_rows(now, opening);
}

}  // namespace bt
