/*
 * Compares project_league, which works from program ids and game rows, with a projection built by
 * hand from the same league through project_season. Results are compared for exact equality, so
 * both sides must draw the same random stream. Further tests change one thing in the league, such
 * as scores, year, strengths or conferences, and check whether the projection moves, stays or
 * gives way to a MissingFact.
 */
#include "engine/preview/league_projection.hpp"

#include <variant>

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"

namespace bt {
namespace {

const UnitStrengths kStrong{70, 60, 65, 55};
const UnitStrengths kWeak{40, 45, 40, 35};

SeasonGameRow game(std::int64_t home, std::int64_t away, std::optional<std::int64_t> home_runs = std::nullopt,
                   std::optional<std::int64_t> away_runs = std::nullopt) {
    return SeasonGameRow{home, away, true, home_runs, away_runs};
}

// Programs 5, 7 and 9 in conference 1, 12 in conference 2.
LeagueSeason league() {
    LeagueSeason season;
    season.seed = -42;
    season.year = 2031;
    season.strengths = {{5, kStrong}, {7, kWeak}, {9, kWeak}, {12, kStrong}};
    season.conferences = {{5, 1}, {7, 1}, {9, 1}, {12, 2}};
    // Two games have scores, a 3-2 home win and a 4-4 tie; three are open. by_hand repeats this
    // order by index, so change both together.
    season.games = {game(5, 7, 3, 2), game(7, 9, 4, 4), game(9, 5), game(12, 5), game(5, 12)};
    return season;
}

ProjectionMap projected(const LeagueSeason& season, bool opening) {
    auto result = project_league(season, opening);
    EXPECT_TRUE(std::holds_alternative<ProjectionMap>(result));
    return std::get<ProjectionMap>(std::move(result));
}

// The projection of the same league made by hand: teams in ascending id, games by index.
std::vector<SeasonProjection> by_hand(const LeagueSeason& season, std::vector<ProjectionResult> results) {
    std::vector<ProjectionTeam> teams;
    for (const auto& [id, units] : season.strengths)
        teams.push_back({id, season.conferences.at(id), team_power(units)});
    // Indices follow the ascending ids 5, 7, 9, 12, so {1, 2} is program 7 hosting 9.
    const std::vector<std::pair<std::size_t, std::size_t>> pairs{{0, 1}, {1, 2}, {2, 0}, {3, 0}, {0, 3}};
    std::vector<ProjectionGame> games;
    for (std::size_t g = 0; g < pairs.size(); ++g) games.push_back({pairs[g].first, pairs[g].second, results[g], true});
    // The key must match the engine's, or the draws differ and no exact comparison holds. The seed
    // -42 wraps to 2^64 - 42 in the cast, which is well defined.
    Rng rng = derive_stream(static_cast<std::uint64_t>(season.seed), tags::kSeasonProjection, season.year);
    return project_season(teams, games, season.rules, rng);
}

TEST(ProjectLeague, ScoredGamesKeepTheirResultsAndATieIsAnAwayWin) {
    const LeagueSeason season = league();
    const ProjectionMap p = projected(season, false);
    ASSERT_EQ(p.size(), 4U);
    using R = ProjectionResult;
    const auto expected = by_hand(season, {R::HomeWon, R::AwayWon, R::Open, R::Open, R::Open});
    EXPECT_EQ(p.at(5), expected[0]);
    EXPECT_EQ(p.at(9), expected[2]);
    EXPECT_EQ(p.at(12), expected[3]);
    // Program 7 has no open game left, so its wins are exactly 0 and not an average.
    EXPECT_EQ(p.at(7).wins, 0.0);  // lost at 5, and at home to 9 on a 4-4 score
    EXPECT_EQ(projected(season, false), p);
}

TEST(ProjectLeague, TheOpeningLineIgnoresScores) {
    LeagueSeason season = league();
    const ProjectionMap opening = projected(season, true);
    using R = ProjectionResult;
    const auto expected = by_hand(season, {R::Open, R::Open, R::Open, R::Open, R::Open});
    EXPECT_EQ(opening.at(7), expected[1]);
    // With the scores cleared, the in-season call has no results to keep and must match the
    // opening line.
    for (SeasonGameRow& g : season.games) g.home_runs = g.away_runs = std::nullopt;
    EXPECT_EQ(projected(season, false), opening);
}

TEST(ProjectLeague, KeyedByTheYear) {
    LeagueSeason season = league();
    const ProjectionMap first = projected(season, true);
    season.year = 2032;
    EXPECT_NE(projected(season, true), first);
}

TEST(ProjectLeague, AProgramWithoutPlayersIsRatedAShortRoster) {
    LeagueSeason season = league();
    // Program 9 still stands in two games, so it must be rated although its strengths are gone.
    season.strengths.erase(9);
    const ProgramStrengths completed = with_short_rosters(season.strengths, season.games);
    EXPECT_EQ(completed.at(9), kShortRoster);
    EXPECT_EQ(completed.at(5), kStrong);
    EXPECT_EQ(projected(season, true).size(), 4U);

    const ProjectionMap rated = projected(season, true);
    season.strengths[9] = kShortRoster;
    EXPECT_EQ(projected(season, true), rated);
}

TEST(ProjectLeague, AProgramWithoutAConferenceIsAMissingFact) {
    LeagueSeason season = league();
    season.conferences.erase(9);
    EXPECT_EQ(std::get<MissingFact>(project_league(season, false)), MissingFact{"program 9 has no conference"});
    season = league();
    // Program 30 is known only from this game, so the conference check must cover the schedule as
    // well as the strengths.
    season.games.push_back(game(5, 30));  // no players and no conference
    EXPECT_EQ(std::get<MissingFact>(project_league(season, false)), MissingFact{"program 30 has no conference"});
}

}  // namespace
}  // namespace bt
