#pragma once
// The national scoreboard of one regular-season week.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct ScoreboardGame {
    std::int64_t id = 0;
    std::int32_t day = 0;
    std::int64_t home_id = 0;
    std::string home;
    std::int64_t away_id = 0;
    std::string away;
    std::optional<std::int32_t> home_runs, away_runs, home_hits, away_hits, home_errors, away_errors;
    bool conference = false;
};

// Every regular-season game of the week of `year`, played or not, by day then id; none for a week
// outside 1 to 14.
std::vector<ScoreboardGame> load_scoreboard(db::Connection& connection, std::int64_t year, std::int32_t week);

json::OrderedJson write_scoreboard(const std::vector<ScoreboardGame>& games, std::int32_t week);

}  // namespace bt
