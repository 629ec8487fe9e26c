/*
 * Ends a recruiting year in one pass over the save. The year's remaining recruits are released
 * first; then the programs and their roster counts are read in full, and each program's walk-ons
 * are generated from them and inserted. Because both reads finish before the first insert, no
 * program's need is worked out from rows this run added. The closing week is written last.
 */
#include "app/recruiting/close_recruiting.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/game/stored_values.hpp"
#include "app/recruiting/insert_player.hpp"
#include "app/recruiting/recruiting_calendar.hpp"
#include "engine/recruiting/class/walk_ons.hpp"
#include "engine/world/world_data.hpp"

namespace bt {
namespace {

using PositionTally = std::array<std::uint32_t, kEnumCount<Position>>;

// Every program's rostered players per position.
std::map<std::int64_t, PositionTally> rostered_by_position(db::Connection& connection) {
    // Indexing the map creates a zero-filled tally on a program's first row, so two players of
    // program 7 at one position leave 2 there and 0 elsewhere.
    std::map<std::int64_t, PositionTally> tallies;
    for (const auto& row : connection.query(
             "SELECT program_id, position FROM players WHERE status = 'rostered' AND program_id IS NOT NULL")) {
        const Position position = parse_stored_position(row.get<std::string>(1));
        ++tallies[row.get<std::int64_t>(0)][enum_index(position)];
    }
    return tallies;
}

}  // namespace

void close_recruiting(db::Connection& connection, const GameRow& game) {
    // The class year limits the update, so recruits of other classes keep their status.
    connection.execute("UPDATE players SET status = 'unsigned' WHERE status = 'recruit' AND hs_class = ?1", game.year);

    std::vector<recruiting::WalkOnProgram> programs;
    for (const auto& row : connection.query("SELECT id, prestige, lat, lon, roster_limit FROM programs ORDER BY id")) {
        const auto [id, prestige, lat, lon, roster_limit] =
            row.as<std::int64_t, std::int64_t, double, double, std::int64_t>();
        programs.push_back({id, prestige, lat, lon, roster_limit});
    }
    const std::map<std::int64_t, PositionTally> rostered = rostered_by_position(connection);

    const WorldData world = load_world_data();
    for (const recruiting::WalkOnProgram& program : programs) {
        const auto tally = rostered.find(program.id);
        // A program with nobody rostered has no entry in the map; it gets an all-zero tally and so
        // still goes through walk-on generation.
        const PositionTally counts = tally == rostered.end() ? PositionTally{} : tally->second;
        for (const GeneratedPlayer& walk_on :
             recruiting::generate_walk_ons(world, game.seed, game.year, program, counts))
            insert_player(connection, program.id, "rostered", walk_on);
    }
    connection.execute("UPDATE game SET recruiting_week = ?1 WHERE id = 1", kRecruitingClosed);
}

}  // namespace bt
