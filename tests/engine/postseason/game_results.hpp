#pragma once
// Finished games as the RPI reads them, written shortly in tests: {home, away, home_won}.

#include <cstdint>
#include <vector>

#include "engine/postseason/rpi.hpp"

namespace bt::test {

struct Game {
    std::int64_t home;
    std::int64_t away;
    bool home_won;
};

// Two results per game, the home side's first, as the season loader makes them.
inline std::vector<TeamResult> results_of(const std::vector<Game>& games) {
    std::vector<TeamResult> results;
    for (const Game& g : games) {
        results.push_back(TeamResult{g.home, g.away, g.home_won, true});
        results.push_back(TeamResult{g.away, g.home, !g.home_won, false});
    }
    return results;
}

}  // namespace bt::test
