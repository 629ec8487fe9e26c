/*
 * Turns the programs, the league rules and the save's seed into a year's regular-season games. The
 * game row supplies the year and the seed, the engine builds the whole list in memory, and only
 * then are the rows written. A year that already holds a regular-season game is left as it is.
 */
#include "app/season/season_start.hpp"

#include <vector>

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/rules_store.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/schedule.hpp"

namespace bt {

void generate_schedule(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    if (connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM games WHERE year = ?1 AND stage = 'regular')",
                                     game.year)) {
        return;
    }

    std::vector<ScheduleProgram> programs;
    // The fixed order matters: the builder takes the programs as a sequence, so the same seed and
    // year must meet them in the same order.
    for (const db::Row& row : connection.query("SELECT id, conference_id, lat, lon FROM programs ORDER BY id")) {
        const auto [id, conference_id, lat, lon] = row.as<std::int64_t, std::int64_t, double, double>();
        programs.push_back(ScheduleProgram{id, conference_id, lat, lon});
    }
    const Rules rules = load_rules(connection);
    Rng rng = derive_stream(static_cast<std::uint64_t>(game.seed), tags::kSchedule, game.year);
    const std::vector<ScheduledGame> games =
        build_schedule(programs, rules.conference_weekends, rules.midweek_games, rng);

    db::Transaction tx(connection);
    for (const ScheduledGame& g : games) {
        connection.execute(
            "INSERT INTO games (year, day, stage, conference, home_id, away_id) VALUES (?1, ?2, 'regular', ?3, ?4, ?5)",
            game.year, g.day, g.conference, g.home_id, g.away_id);
    }
    tx.commit();
}

}  // namespace bt
