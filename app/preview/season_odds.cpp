/*
 * Gathers the league from the database into one LeagueSeason and hands it to the engine's
 * projection. The games come either from the caller or from a fresh read, and both ways end in the
 * same overload. The result depends on the save's seed and year, the strengths, the conferences,
 * the games and the rules.
 */
#include "app/preview/season_odds.hpp"

#include <optional>
#include <utility>

#include "app/error/error.hpp"
#include "app/game/rules_store.hpp"

namespace bt {

std::vector<StoredSeasonGame> load_season_games(db::Connection& connection, std::int64_t year) {
    std::vector<StoredSeasonGame> games;
    // Stepped rather than gathered into rows: the season's thousands of games are read once each.
    db::Statement rows = connection.cached(
        "SELECT id, home_id, away_id, conference, home_runs, away_runs FROM games WHERE year = ?1 AND "
        "stage = 'regular' ORDER BY day, id");
    rows.bind(year);
    while (rows.step()) {
        // The runs stay optional: a game without a score is stored with null runs and reaches the
        // projection that way.
        games.push_back(StoredSeasonGame{
            rows.get<std::int64_t>(0),
            SeasonGameRow{rows.get<std::int64_t>(1), rows.get<std::int64_t>(2), rows.get<bool>(3),
                          rows.get<std::optional<std::int64_t>>(4), rows.get<std::optional<std::int64_t>>(5)}});
    }
    return games;
}

ProjectionMap simulate_season_odds(db::Connection& connection, const GameRow& game, const ProgramStrengths& strengths,
                                   bool opening) {
    return simulate_season_odds(connection, game, strengths, opening, load_season_games(connection, game.year));
}

ProjectionMap simulate_season_odds(db::Connection& connection, const GameRow& game, const ProgramStrengths& strengths,
                                   bool opening, std::span<const StoredSeasonGame> games) {
    LeagueSeason season;
    season.seed = game.seed;
    season.year = game.year;
    season.strengths = strengths;
    // Takes in all programs, not just those with a game, each with its present conference.
    for (const auto& row : connection.query("SELECT id, conference_id FROM programs")) {
        season.conferences.emplace(row.get<std::int64_t>(0), row.get<std::int64_t>(1));
    }
    season.games.reserve(games.size());
    // The ids are dropped here, but the order of `games` is kept, so callers should pass the list
    // in schedule order.
    for (const StoredSeasonGame& stored : games) season.games.push_back(stored.row);
    season.rules = load_rules(connection);

    // Finished games are passed with their scores even for the opening line; the flag alone tells
    // the projection to treat them as open.
    auto projected = project_league(season, opening);
    // The engine reports a missing fact as a value instead of throwing, and it becomes the
    // damaged-save error here. Past this check the variant holds the projection.
    if (auto* missing = std::get_if<MissingFact>(&projected)) raise(AppError::damaged(missing->reason));
    return std::get<ProjectionMap>(std::move(projected));
}

}  // namespace bt
