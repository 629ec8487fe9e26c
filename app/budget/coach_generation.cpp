/*
 * Inserts generated coaches and refills the pool of free ones. The refill counts the free coaches
 * who have not retired, then builds and inserts one coach for each missing place, all drawn from a
 * single random stream.
 */
#include "app/budget/coach_generation.hpp"

#include "engine/rng/purpose_tags.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

void generate_coach(db::Connection& connection, std::optional<std::int64_t> program_id, const GeneratedCoach& coach) {
    connection.execute(
        "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting, scouting, development)\n"
        "         VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
        program_id, coach.first_name, coach.last_name, to_text(coach.role), coach.recruiting, coach.scouting,
        coach.development);
}

void top_up_coach_pool(db::Connection& connection, std::int64_t seed, std::int64_t year) {
    const auto pool =
        connection.query_value<std::int64_t>("SELECT COUNT(*) FROM coaches WHERE program_id IS NULL AND retired = 0");
    // With 148 free coaches the loop below runs for 148 and 149 and adds two. A pool already above
    // the target is left as it is, not trimmed.
    if (pool >= kCoachPoolTarget) return;
    // The stream depends on the seed and the year, so a given year's top-up starts from the same
    // draws.
    Rng rng = derive_stream(static_cast<std::uint64_t>(seed), tags::kCoachPool, year);
    const WorldData world = load_world_data();
    for (std::int64_t i = pool; i < kCoachPoolTarget; ++i) {
        generate_coach(connection, std::nullopt, generate_free_agent_coach(world, rng));
    }
}

}  // namespace bt
