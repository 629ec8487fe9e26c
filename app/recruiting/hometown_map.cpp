/*
 * Builds a program's hometown map from the save and turns it into JSON. Loading reads the campus
 * first, then merges two id-ordered lists, past seasons and present roster, into one member list,
 * and finally reads the player rows in that same order so that years and rows can be paired in a
 * single forward walk. The ascending order of all three player queries is what makes this work;
 * changing one of them breaks the merge or the pairing.
 */
#include "app/recruiting/hometown_map.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "app/db/json_ids.hpp"
#include "app/error/error.hpp"
#include "app/game/save_readers.hpp"
#include "engine/core/rounding.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

Campus load_campus(db::Connection& connection, std::int64_t program_id) {
    // This check stands outside the try block, so its own error reaches the caller unchanged.
    require_program(connection, program_id);
    try {
        const auto [city, state, lat, lon] =
            connection.query_one("SELECT city, state, lat, lon FROM programs WHERE id = ?1", program_id)
                .as<std::string, std::string, double, double>();
        return {city, state, lat, lon};
    } catch (const AppErrorException&) {
        // A row that does not read is damage.
        raise(AppError::damaged(fmt::format("no program {}", program_id)));
    }
}

}  // namespace

// The distance is held to the 32-bit range before it is narrowed; without that, 4294967296 miles
// would wrap to 0.
std::uint32_t rounded_miles(double lat1, double lon1, double lat2, double lon2) {
    const std::int64_t miles = round_saturating(distance_miles(lat1, lon1, lat2, lon2));
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(miles, 0, std::numeric_limits<std::uint32_t>::max()));
}

HometownMap load_hometown_map(db::Connection& connection, std::int64_t program_id) {
    // The campus is loaded before any player query, so an unknown program fails early, and its
    // coordinates are at hand for the distances below.
    HometownMap map{load_campus(connection, program_id), {}};
    // Who is on the map, in id order, merged from two reads that need no sort: the program's archived
    // seasons through their index by program, player and year (a player's seasons together, the first
    // and the last at either end), and its roster through the players' index by program and status.
    struct Member {
        // Both years are set for someone with archived seasons and both are empty for someone
        // known from the roster alone.
        std::int64_t id = 0;
        std::optional<std::int64_t> first_year;
        std::optional<std::int64_t> last_year;
    };
    std::vector<Member> alumni;
    db::Statement season =
        connection.cached("SELECT player_id, year FROM player_seasons WHERE program_id = ?1 ORDER BY player_id, year");
    season.bind(program_id);
    while (season.step()) {
        const auto [id, year] = season.as<std::int64_t, std::int64_t>();
        // A new id opens an entry with its first year, and each further row of that id moves the
        // last year on. Rows (5, 2021), (5, 2022), (9, 2020) give 5 with 2021 to 2022 and 9 with
        // 2020 to 2020. This relies on the query sorting by player and then year.
        if (alumni.empty() || alumni.back().id != id) alumni.push_back({id, year, year});
        alumni.back().last_year = year;
    }
    std::vector<Member> members;
    members.reserve(alumni.size());
    // Merges the two sorted lists without duplicates. With alumni 3, 5, 9 and roster 5, 7, roster
    // id 5 first lets 3 through and then takes 5 with its years; 7 is added without years, and 9
    // is left for the tail.
    auto alumnus = alumni.begin();
    db::Statement roster =
        connection.cached("SELECT id FROM players WHERE program_id = ?1 AND status = 'rostered' ORDER BY id");
    roster.bind(program_id);
    while (roster.step()) {
        const auto id = roster.get<std::int64_t>(0);
        for (; alumnus != alumni.end() && alumnus->id < id; ++alumnus) members.push_back(*alumnus);
        if (alumnus != alumni.end() && alumnus->id == id) {
            // Stepping past the match keeps a player who is in both lists from being added a
            // second time.
            members.push_back(*alumnus++);
        } else {
            members.push_back({id, std::nullopt, std::nullopt});
        }
    }
    // Alumni with ids above the last rostered one are still waiting here; with an empty roster
    // that is the whole list.
    members.insert(members.end(), alumnus, alumni.end());

    // Their rows by id, in the same order; a member without a row is left off. Each row is read as it is
    // stepped, without a copy of the rows.
    std::vector<std::int64_t> ids;
    ids.reserve(members.size());
    for (const Member& m : members) ids.push_back(m.id);
    // The ninth column, index 8 when read, tells whether the player is on this program's roster
    // now, which the member list alone does not record.
    db::Statement row = connection.cached(
        "SELECT id, first_name, last_name, position, hometown, home_state, home_lat, home_lon, "
        "program_id = ?2 AND status = 'rostered' FROM players WHERE id IN (SELECT value FROM json_each(?1)) "
        "ORDER BY id");
    // The ids are bound as one JSON text, so the same cached statement serves a list of any
    // length.
    row.bind(db::json_ids(ids), program_id);
    map.players.reserve(members.size());
    // This position only moves forward. Each returned id comes from the member list and both run
    // in ascending order, so the search below skips members without a row and stops at the match
    // before the end.
    auto member = members.begin();
    while (row.step()) {
        HometownPlayer& player = map.players.emplace_back();
        std::tie(player.id, player.first_name, player.last_name, player.position, player.hometown, player.home_state,
                 player.lat, player.lon) =
            row.as<std::int64_t, std::string, std::string, std::string, std::string, std::string, double, double>();
        while (member->id != player.id) ++member;
        player.first_year = member->first_year;
        player.last_year = member->last_year;
        player.current = row.get<bool>(8);
        // The distance needs the home coordinates, so it follows the assignment that fills them.
        player.miles = rounded_miles(map.campus.lat, map.campus.lon, player.lat, player.lon);
    }
    return map;
}

json::OrderedJson write_hometown_map(const HometownMap& map) {
    // Matches the number of members appended per player below; keep the two in step when adding or
    // dropping one.
    constexpr std::size_t kPlayerMembers = 12;
    json::OrderedJson players = json::array_with_room(map.players.size());
    for (const HometownPlayer& p : map.players) {
        json::OrderedJson& out = players.emplace_back(json::object_with_room(kPlayerMembers));
        json::append_member(out, "id", p.id);
        json::append_member(out, "first_name", p.first_name);
        json::append_member(out, "last_name", p.last_name);
        json::append_member(out, "position", p.position);
        json::append_member(out, "hometown", p.hometown);
        json::append_member(out, "home_state", p.home_state);
        json::append_member(out, "lat", p.lat);
        json::append_member(out, "lon", p.lon);
        json::append_member(out, "miles", p.miles);
        // The keys for both years are written even when there are no seasons, so each player
        // object has the same members.
        json::append_member(out, "first_year", json::nullable(p.first_year));
        json::append_member(out, "last_year", json::nullable(p.last_year));
        json::append_member(out, "current", p.current);
    }
    return {
        {"campus",
         {{"city", map.campus.city}, {"state", map.campus.state}, {"lat", map.campus.lat}, {"lon", map.campus.lon}}},
        {"players", std::move(players)}};
}

}  // namespace bt
