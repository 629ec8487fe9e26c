/*
 * Opens a recruiting season: it sizes and generates the class, stores the players with their
 * stars, ranks them and sets the game to week 1. The ranking reads the class back from the
 * database, so it has to follow the inserts.
 */
#include "app/recruiting/recruiting_cycle.hpp"

#include <cstddef>

#include "app/db/transaction.hpp"
#include "app/recruiting/insert_player.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/recruiting/class/class_generation.hpp"
#include "engine/recruiting/ranking.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

// Each program's open spots are floored at 0 before they are summed, so an overfull roster does
// not cancel another's need: limits of 25 with 22 and 27 rostered give 3, not 1.
void start_recruiting_class(db::Connection& connection, std::int64_t seed, std::int64_t year) {
    // No program at all leaves the sum NULL, which reads as a database error.
    const auto open_spots = connection.query_value<std::int64_t>(
        "SELECT SUM(MAX(0, p.roster_limit - (SELECT COUNT(*) FROM players x WHERE x.program_id = p.id AND x.status = "
        "'rostered')))\n         FROM programs p");
    const recruiting::RecruitingClass recruits =
        recruiting::generate_recruiting_class(load_world_data(), seed, year, recruiting::class_size(open_spots));

    for (std::size_t i = 0; i < recruits.players.size(); ++i) {
        // The stars are stored separately, under the id that the insert returns; `players` and
        // `stars` run in parallel.
        const std::int64_t id = insert_player(connection, std::nullopt, "recruit", recruits.players[i]);
        connection.execute("UPDATE players SET stars = ?1 WHERE id = ?2", recruits.stars[i], id);
    }
    rank_recruits(connection, seed, year);
    connection.execute("UPDATE game SET recruiting_week = 1, signing_wave = 0 WHERE id = 1");
}

// Seam: does nothing until the computer programs' recruiting week lands.

void end_recruiting_week_for_all(db::Connection&) {}

void rank_recruits(db::Connection& connection, std::int64_t seed, std::int64_t year) {
    const std::vector<recruiting::Recruit> recruits = load_class_recruits(connection, year);
    // The ranks come back in the order of `recruits`, so index i pairs them with the right id
    // below.
    const recruiting::ClassRanks ranks = recruiting::rank_class_recruits(seed, recruits);
    // All or nothing: a failure part way leaves no class half ranked.
    db::Transaction tx(connection);
    for (std::size_t i = 0; i < recruits.size(); ++i) {
        connection.execute("UPDATE players SET national_rank = ?1, position_rank = ?2 WHERE id = ?3",
                           static_cast<std::int64_t>(ranks.national[i]), static_cast<std::int64_t>(ranks.position[i]),
                           recruits[i].id);
    }
    tx.commit();
}

}  // namespace bt
