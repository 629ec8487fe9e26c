#pragma once
// A season played a thousand times over on one seeded stream: the regular season's open games, every
// conference tournament and the national tournament, each trial with its own standings, RPI and
// field. What every team did is counted and averaged into its projection: expected record and
// conference place, the spread of its win total, and its chances of each title and round.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/league/rules.hpp"
#include "engine/postseason/bracket.hpp"
#include "engine/rng/rng.hpp"

namespace bt {

inline constexpr std::uint32_t kProjectionTrials = 1000;

// One team of the projection. Teams are passed in ascending program id; a team's place in that list
// is its team index, which the games and every result use.
struct ProjectionTeam {
    std::int64_t id = 0;          // program id
    std::int64_t conference = 0;  // conference id
    double power = 0.0;           // team_power of its unit strengths
};

// A regular-season game's result as the projection takes it.
enum class ProjectionResult : std::uint8_t { AwayWon, HomeWon, Open };

// One regular-season game, in schedule order (day, then game id).
struct ProjectionGame {
    std::size_t home = 0;  // team indexes
    std::size_t away = 0;
    ProjectionResult result = ProjectionResult::Open;
    bool conference = false;  // counts in the conference standings
};

// One team's projection: the mean of each per-trial value over the trials, so counts become expected
// values and one-or-zero outcomes become chances.
struct SeasonProjection {
    double wins = 0.0;
    double losses = 0.0;  // scheduled games less wins
    double conf_wins = 0.0;
    double conf_losses = 0.0;
    double conf_place = 0.0;         // 1 the first
    std::vector<double> win_counts;  // entry k: the share of trials with exactly k wins, k = 0 to the most games
    double conf_title = 0.0;         // first place, shared by every team level with the first on conference percentage
    double conf_tournament = 0.0;    // won a conference tournament that was played
    double field = 0.0;              // selected into the national field
    double national_seed = 0.0;      // among its first 16 (a field of 64) or 8
    double super_regional = 0.0;
    double cws = 0.0;
    double champion = 0.0;

    bool operator==(const SeasonProjection&) const = default;
};

// The projections in team order. Draws in this order, on `rng` alone, trial after trial: one per open
// regular-season game in list order; then each conference (ascending conference id) plays its
// tournament pools and final; then the national tournament stage by stage, bracket by bracket, and
// the final. Nothing else draws, so the result depends only on the arguments and the stream.
// A game naming a team index outside the list is a fatal error.
std::vector<SeasonProjection> project_season(std::span<const ProjectionTeam> teams,
                                             std::span<const ProjectionGame> games, const Rules& rules, Rng& rng);

// Plays one bracket of the format to its end and returns its winner. `teams` are team indexes in seed
// order, `powers` every team's power by index. Each game takes one draw: the first-named team wins
// when it falls below its win_probability against the second.
std::int64_t play_bracket(BracketFormat format, std::span<const std::int64_t> teams, std::span<const double> powers,
                          Rng& rng);

// The JSON object of a projection: "wins", "losses", "conf_wins", "conf_losses", "conf_place",
// "win_counts" (array), "conf_title", "conf_tournament", "field", "national_seed", "super_regional",
// "cws", "champion".
json::OrderedJson write_season_projection(const SeasonProjection& projection);

}  // namespace bt
