#pragma once
// Small leagues for the projection tests: conferences of given sizes that play a round robin, either
// all played (the lower team index always winning, so the standings follow the index) or all open.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/preview/season_projection.hpp"

namespace bt::test {

struct SmallLeague {
    std::vector<ProjectionTeam> teams;
    std::vector<ProjectionGame> games;
    std::vector<std::vector<std::size_t>> conferences;  // team indexes, in standings order when played
};

// Program ids 101, 102, ...; conference ids 1, 2, ... in the order of `sizes`; every power 50.
inline SmallLeague round_robin_league(const std::vector<std::size_t>& sizes, bool played) {
    SmallLeague league;
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        std::vector<std::size_t> members;
        for (std::size_t k = 0; k < sizes[c]; ++k) {
            members.push_back(league.teams.size());
            league.teams.push_back(ProjectionTeam{101 + static_cast<std::int64_t>(league.teams.size()),
                                                  static_cast<std::int64_t>(c) + 1, 50.0});
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                // Home and away alternate so that the better team is not always at home.
                const bool better_home = (i + j) % 2 == 0;
                const std::size_t home = better_home ? members[i] : members[j];
                const std::size_t away = better_home ? members[j] : members[i];
                const ProjectionResult result = !played       ? ProjectionResult::Open
                                                : better_home ? ProjectionResult::HomeWon
                                                              : ProjectionResult::AwayWon;
                league.games.push_back(ProjectionGame{home, away, result, true});
            }
        }
        league.conferences.push_back(members);
    }
    return league;
}

}  // namespace bt::test
