/*
 * Turns a universe and a seed into the rows of a new save. Conferences go in first because
 * programs refer to their ids; each program is then followed by its own coaches and players, and
 * the free coaches come last. One random stream runs through all coaches and players, so the order
 * of the loops is part of what a seed produces. Once these rows are committed, start_new_world
 * plays the founding recruiting year on top of them.
 */
#include "app/world/create_world.hpp"

#include <fmt/format.h>
#include <map>
#include <string>
#include <vector>

#include "app/budget/coach_generation.hpp"
#include "app/db/transaction.hpp"
#include "app/recruiting/insert_player.hpp"
#include "app/world/founding_year.hpp"
#include "engine/json/write.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/universe/universe_json.hpp"
#include "engine/world/coaches.hpp"
#include "engine/world/initial_roster.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

void create_world(db::Connection& connection, std::int64_t seed, std::int64_t year, const Universe& universe) {
    const WorldData world = load_world_data();
    // This one stream is handed through every staff, roster and free coach. An added, dropped or
    // moved draw changes everything generated after it for the same seed. The templates have a
    // stream of their own, so their draws don't shift this one.
    Rng world_rng = rng_new(static_cast<std::uint64_t>(seed), increments::kWorld);
    Rng templates_rng = rng_new(static_cast<std::uint64_t>(seed), increments::kRosterTemplates);

    std::vector<std::uint8_t> prestiges;
    prestiges.reserve(universe.programs.size());
    for (const Program& program : universe.programs) prestiges.push_back(program.prestige);
    // Templates are assigned to all programs together, from the list of prestiges. templates[i]
    // belongs to universe.programs[i], so both must keep the same order.
    const std::vector<std::size_t> templates = assign_initial_templates(prestiges, templates_rng);

    db::Transaction tx(connection);

    std::map<std::string, std::int64_t, std::less<>> conference_ids;
    for (const Conference& conference : universe.conferences) {
        connection.execute("INSERT INTO conferences (name, abbrev) VALUES (?1, ?2)", conference.name,
                           conference.abbrev);
        // Keyed by abbreviation because that is how a program names its conference. If an
        // abbreviation came twice, the later row's id would stand.
        conference_ids[conference.abbrev] = connection.last_insert_rowid();
    }

    // The name stored here is what universe_of_save later looks up when it needs the save's
    // universe.
    connection.execute("UPDATE game SET universe = ?1, naming = ?2 WHERE id = 1", universe.name,
                       json::write_text(serialize_naming(universe.naming)));

    const auto first_season = static_cast<std::int32_t>(year);
    for (std::size_t i = 0; i < universe.programs.size(); ++i) {
        const Program& program = universe.programs[i];
        const auto conference = conference_ids.find(program.conference);
        if (conference == conference_ids.end()) {
            raise(AppError::message(fmt::format("{}: no conference {}", program.school, program.conference)));
        }
        connection.execute(
            "INSERT INTO programs (conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit, "
            "primary_color, secondary_color) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
            conference->second, program.school, program.nickname, program.city, program.state, program.lat, program.lon,
            program.prestige, kRosterLimit, program.primary, program.secondary);
        // Read straight after the insert: the coaches and players written below insert rows of
        // their own, which would change the last row id.
        const std::int64_t program_id = connection.last_insert_rowid();

        for (const GeneratedCoach& coach : generate_program_coaches(world, program.prestige, world_rng)) {
            generate_coach(connection, program_id, coach);
        }
        for (const GeneratedPlayer& player :
             generate_initial_roster(world, templates[i], first_season, world_rng, program.lat, program.lon)) {
            insert_player(connection, program_id, "rostered", player);
        }
    }

    // Drawn after every program, so a different kFreeCoaches leaves the staffs and rosters of a
    // seed unchanged.
    for (int i = 0; i < kFreeCoaches; ++i) {
        generate_coach(connection, std::nullopt, generate_free_agent_coach(world, world_rng));
    }

    // Committed before the founding year, which opens its own transactions on this connection. An
    // error in start_new_world therefore doesn't undo the rows written above.
    tx.commit();

    start_new_world(connection, seed, year);
}

}  // namespace bt
