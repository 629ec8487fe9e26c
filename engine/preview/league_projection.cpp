/*
 * Converts a saved league into the index-based input of project_season and its result back into a
 * map by program id. Strengths are completed first, then teams are listed in ascending id, then
 * games are rewritten to refer to team positions. That order matters: team_index relies on the
 * sorted list and on each game's programs being in it.
 */
#include "engine/preview/league_projection.hpp"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/rng/purpose_tags.hpp"

namespace bt {
namespace {

ProjectionResult result_of(const SeasonGameRow& game, bool opening) {
    if (opening || !game.home_runs || !game.away_runs) return ProjectionResult::Open;
    return *game.home_runs > *game.away_runs ? ProjectionResult::HomeWon : ProjectionResult::AwayWon;
}

std::size_t team_index(std::span<const ProjectionTeam> teams, std::int64_t program_id) {
    // Binary search, so `teams` must be sorted by id. An absent id would give its insertion
    // position rather than an error; project_league rules that out by adding every program its
    // games name.
    const auto found = std::lower_bound(teams.begin(), teams.end(), program_id,
                                        [](const ProjectionTeam& team, std::int64_t id) { return team.id < id; });
    return static_cast<std::size_t>(std::distance(teams.begin(), found));
}

}  // namespace

ProgramStrengths with_short_rosters(ProgramStrengths strengths, std::span<const SeasonGameRow> games) {
    for (const SeasonGameRow& game : games) {
        // try_emplace leaves an existing strength untouched, so only unrated programs get the
        // short roster.
        strengths.try_emplace(game.home_id, kShortRoster);
        strengths.try_emplace(game.away_id, kShortRoster);
    }
    return strengths;
}

std::variant<ProjectionMap, MissingFact> project_league(const LeagueSeason& season, bool opening) {
    const ProgramStrengths strengths = with_short_rosters(season.strengths, season.games);
    std::vector<ProjectionTeam> teams;
    teams.reserve(strengths.size());
    for (const auto& [program_id, units] : strengths) {  // ascending id
        const auto conference = season.conferences.find(program_id);
        if (conference == season.conferences.end()) {
            return MissingFact{fmt::format("program {} has no conference", program_id)};
        }
        teams.push_back(ProjectionTeam{program_id, conference->second, team_power(units)});
    }

    std::vector<ProjectionGame> games;
    games.reserve(season.games.size());
    for (const SeasonGameRow& game : season.games) {
        games.push_back(ProjectionGame{team_index(teams, game.home_id), team_index(teams, game.away_id),
                                       result_of(game, opening), game.conference});
    }

    // The stream depends on seed and year but not on `opening`, so both projections of a year
    // start from the same random state.
    Rng rng = derive_stream(static_cast<std::uint64_t>(season.seed), tags::kSeasonProjection, season.year);
    std::vector<SeasonProjection> projections = project_season(teams, games, season.rules, rng);
    ProjectionMap by_program;
    // Projection t belongs to team t, so the index leads back to the program id.
    for (std::size_t t = 0; t < teams.size(); ++t) by_program.emplace(teams[t].id, std::move(projections[t]));
    return by_program;
}

}  // namespace bt
