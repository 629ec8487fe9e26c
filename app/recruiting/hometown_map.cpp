#include "app/recruiting/hometown_map.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

#include "app/error/error.hpp"
#include "app/game/save_readers.hpp"
#include "engine/core/rounding.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

Campus load_campus(db::Connection& connection, std::int64_t program_id) {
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

std::uint32_t rounded_miles(double lat1, double lon1, double lat2, double lon2) {
    const std::int64_t miles = round_saturating(distance_miles(lat1, lon1, lat2, lon2));
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(miles, 0, std::numeric_limits<std::uint32_t>::max()));
}

HometownMap load_hometown_map(db::Connection& connection, std::int64_t program_id) {
    HometownMap map{load_campus(connection, program_id), {}};
    // The program's players and alumni found through its indexes, then looked up one by one: the CROSS
    // JOIN keeps that order rather than reading every player the save ever had. Each row is read as it
    // is stepped, without a copy of the rows.
    db::Statement row = connection.cached(
        "WITH s AS (SELECT player_id, MIN(year) AS first_year, MAX(year) AS last_year\n"
        "           FROM player_seasons WHERE program_id = ?1 GROUP BY player_id),\n"
        "ids AS (SELECT id FROM players WHERE program_id = ?1 AND status = 'rostered' UNION SELECT player_id FROM "
        "s)\n"
        "SELECT p.id, p.first_name, p.last_name, p.position, p.hometown, p.home_state, p.home_lat, p.home_lon,\n"
        "       s.first_year, s.last_year, p.program_id = ?1 AND p.status = 'rostered'\n"
        "FROM ids CROSS JOIN players p ON p.id = ids.id LEFT JOIN s ON s.player_id = p.id\n"
        "ORDER BY p.id");
    row.bind(program_id);
    while (row.step()) {
        HometownPlayer& player = map.players.emplace_back();
        std::tie(player.id, player.first_name, player.last_name, player.position, player.hometown, player.home_state,
                 player.lat, player.lon) =
            row.as<std::int64_t, std::string, std::string, std::string, std::string, std::string, double, double>();
        player.first_year = row.get<std::optional<std::int64_t>>(8);
        player.last_year = row.get<std::optional<std::int64_t>>(9);
        player.current = row.get<bool>(10);
        player.miles = rounded_miles(map.campus.lat, map.campus.lon, player.lat, player.lon);
    }
    return map;
}

json::OrderedJson write_hometown_map(const HometownMap& map) {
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
