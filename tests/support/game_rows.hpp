#pragma once
// Fixture rows for the results views: extra programs, games (played or not) and their box lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/db/connection.hpp"

namespace bt::test {

inline void add_program(db::Connection& db, std::int64_t id, std::int64_t conference_id, std::string_view school) {
    db.execute(
        "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit) "
        "VALUES (?1, ?2, ?3, 'Nicks', 'Town', 'ST', 0.0, 0.0, 50, 34)",
        id, conference_id, school);
}

struct FixtureGame {
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::int32_t day = 0;
    std::optional<std::int64_t> home_runs{};  // none: not played
    std::optional<std::int64_t> away_runs{};
    std::string_view stage = "regular";
    bool conference = false;
    std::int64_t year = 2030;
};

// Inserts the game; a played one gets hits and errors and a line score. Answers its id.
inline std::int64_t add_game(db::Connection& db, const FixtureGame& g) {
    const bool played = g.home_runs.has_value();
    db.execute(
        "INSERT INTO games (year, day, stage, conference, home_id, away_id, home_runs, away_runs, home_hits, "
        "away_hits, home_errors, away_errors, linescore) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
        "?13)",
        g.year, g.day, g.stage, g.conference ? 1 : 0, g.home_id, g.away_id, g.home_runs, g.away_runs,
        played ? std::optional<std::int64_t>(8) : std::nullopt, played ? std::optional<std::int64_t>(6) : std::nullopt,
        played ? std::optional<std::int64_t>(1) : std::nullopt, played ? std::optional<std::int64_t>(0) : std::nullopt,
        played ? std::optional<std::string>("0,0,1|2,0,x") : std::nullopt);
    return db.last_insert_rowid();
}

// A played game won by `winner`, 5-2.
inline std::int64_t add_win(db::Connection& db, std::int64_t winner, std::int64_t loser, std::int32_t day,
                            bool winner_home = true, bool conference = false, std::string_view stage = "regular") {
    FixtureGame g{winner_home ? winner : loser, winner_home ? loser : winner, day, 5, 2, stage, conference};
    if (!winner_home) std::swap(*g.home_runs, *g.away_runs);
    return add_game(db, g);
}

}  // namespace bt::test
