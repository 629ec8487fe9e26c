#include "app/preview/season_odds.hpp"

#include <utility>

#include "app/error/error.hpp"
#include "app/game/rules_store.hpp"

namespace bt {

ProjectionMap simulate_season_odds(db::Connection& connection, const GameRow& game, const ProgramStrengths& strengths,
                                   bool opening) {
    LeagueSeason season;
    season.seed = game.seed;
    season.year = game.year;
    season.strengths = strengths;
    for (const auto& row : connection.query("SELECT id, conference_id FROM programs")) {
        season.conferences.emplace(row.get<std::int64_t>(0), row.get<std::int64_t>(1));
    }
    // Stepped rather than gathered into rows: the season's thousands of games are read once each.
    db::Statement games = connection.cached(
        "SELECT home_id, away_id, conference, home_runs, away_runs FROM games WHERE year = ?1 AND stage = 'regular' "
        "ORDER BY day, id");
    games.bind(game.year);
    while (games.step()) {
        season.games.push_back(SeasonGameRow{games.get<std::int64_t>(0), games.get<std::int64_t>(1), games.get<bool>(2),
                                             games.get<std::optional<std::int64_t>>(3),
                                             games.get<std::optional<std::int64_t>>(4)});
    }
    season.rules = load_rules(connection);

    auto projected = project_league(season, opening);
    if (auto* missing = std::get_if<MissingFact>(&projected)) raise(AppError::damaged(missing->reason));
    return std::get<ProjectionMap>(std::move(projected));
}

}  // namespace bt
