/*
 * Completes a save step by step, each step reading what the ones before it left. ensure_programs
 * either fills in colours or builds the whole world from the seed and year in the game row;
 * facilities, tenure, recruit ranks and the kept records then work on the programs, coaches and
 * players found there. No transaction spans the steps: those that write several rows here open
 * their own, so the order of the calls in ensure_world matters.
 */
#include "app/world/ensure_world.hpp"

#include <optional>
#include <tuple>
#include <vector>

#include "app/awards/backfill.hpp"
#include "app/awards/rushmore_tallies.hpp"
#include "app/db/transaction.hpp"
#include "app/recruiting/kept_class_ranks.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/stats/kept_records.hpp"
#include "app/world/create_world.hpp"
#include "app/world/save_universe.hpp"
#include "app/world/seed_facilities.hpp"
#include "engine/core/enums.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt {
namespace {

constexpr std::int32_t kMaxTenure = 12;

// One program row is enough to count the world as made. create_world commits all programs
// together, so a creation that fails before its commit leaves none and is started again at the
// next call.
void ensure_programs(db::Connection& connection) {
    if (connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM programs)")) {
        // After this statement no primary colour is null, so the next one only has to look for
        // empty text.
        connection.execute("UPDATE programs SET primary_color = ?1, secondary_color = ?2 WHERE primary_color IS NULL",
                           kDefaultPrimaryColor, kDefaultSecondaryColor);
        // A colour missing on its own gets its default, the other staying as it is.
        connection.execute("UPDATE programs SET primary_color = ?1 WHERE primary_color = ''", kDefaultPrimaryColor);
        connection.execute(
            "UPDATE programs SET secondary_color = ?1 WHERE secondary_color IS NULL OR secondary_color = ''",
            kDefaultSecondaryColor);
        return;
    }
    const auto [seed, year] =
        connection.query_one("SELECT seed, year FROM game WHERE id = 1").as<std::int64_t, std::int64_t>();
    // The universe is fetched before create_world starts, so a save whose universe can't be found
    // raises with nothing written.
    create_world(connection, seed, year, universe_of_save(connection));
}

void ensure_tenure(db::Connection& connection) {
    // Head coaches without a program keep a null hired_year. They must stay out of this test, or
    // it would be true on every open; the join below leaves them out in the same way.
    if (!connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM coaches WHERE role = 'head' AND program_id IS NOT "
                                      "NULL AND hired_year IS NULL)")) {
        return;
    }
    const auto [seed, year, user_program] =
        connection.query_one("SELECT seed, year, user_program_id FROM game WHERE id = 1")
            .as<std::int64_t, std::int64_t, std::optional<std::int64_t>>();
    // The earliest recorded season, or the game's year when there are none yet. With seasons from
    // 2031 to 2034 this gives 2031.
    const auto first_season = connection.query_value<std::int64_t>("SELECT COALESCE(MIN(year), ?1) FROM seasons", year);
    // Collected before the updates, since those change the very column the query filters on.
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> coaches;
    for (const auto& row : connection.query("SELECT c.id, c.program_id, p.prestige FROM coaches c "
                                            "JOIN programs p ON p.id = c.program_id "
                                            "WHERE c.role = 'head' AND c.hired_year IS NULL ORDER BY c.id")) {
        coaches.push_back(row.as<std::int64_t, std::int64_t, std::int64_t>());
    }
    db::Transaction tx(connection);
    for (const auto& [coach, program, prestige] : coaches) {
        std::int64_t hired = first_season;
        // The user's head coach counts as hired in the first season; the others get a drawn year.
        // With no user program the comparison is true for every coach, so all are drawn.
        if (program != user_program) {
            // Each coach has a stream derived from his own id, so his year doesn't depend on which
            // other coaches lack one or on their order. In 2031 a draw of 5 gives 2026.
            Rng rng = derive_stream(static_cast<std::uint64_t>(seed), tags::kHiredYear, coach);
            hired = year - rng_gen_range(rng, 0, kMaxTenure);
        }
        // hire_prestige takes the program's prestige as it is now, also when the hire is dated
        // years back.
        connection.execute("UPDATE coaches SET hired_year = ?1, hire_prestige = ?2 WHERE id = ?3", hired, prestige,
                           coach);
    }
    tx.commit();
}

void ensure_recruit_ranks(db::Connection& connection) {
    const auto [seed, year] =
        connection.query_one("SELECT seed, year FROM game WHERE id = 1").as<std::int64_t, std::int64_t>();
    // A single recruit of the game year with stars but no national rank sets off the ranking.
    // Players without stars don't count, so they can't cause it to run on every open.
    if (connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM players WHERE hs_class = ?1 AND stars IS NOT NULL "
                                     "AND national_rank IS NULL)",
                                     year)) {
        rank_recruits(connection, seed, year);
    }
}

}  // namespace

void ensure_world(db::Connection& connection) {
    ensure_programs(connection);
    // For a world just created, start_new_world has already done this and the call ends at its
    // first query. It does its work for saves that have programs but no facilities.
    seed_facilities(connection);
    ensure_tenure(connection);
    ensure_recruit_ranks(connection);
    backfill_history(connection);
    repair_kept_records(connection);
    keep_class_ranks(connection, connection.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1"));
    repair_rushmore_tallies(connection);
    backfill_rushmore(connection);
}

}  // namespace bt
