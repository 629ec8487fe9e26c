#include "app/recruiting/hometown_map.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <utility>
#include <vector>

#include "app/error/error.hpp"
#include "app/game/save_readers.hpp"
#include "engine/core/rounding.hpp"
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
    // The program's archived seasons come through its index of program and year, and are grouped by player
    // here: sorting a few thousand pairs in memory costs less than SQLite's grouping sort.
    std::vector<std::pair<std::int64_t, std::int64_t>> seasons;  // player, year
    db::Statement season = connection.cached("SELECT player_id, year FROM player_seasons WHERE program_id = ?1");
    season.bind(program_id);
    while (season.step()) seasons.emplace_back(season.get<std::int64_t>(0), season.get<std::int64_t>(1));
    std::sort(seasons.begin(), seasons.end());

    // Its alumni and its rostered players, each looked up by id in id order.
    std::vector<std::int64_t> ids;
    ids.reserve(seasons.size());
    for (const auto& [player_id, year] : seasons) {
        if (ids.empty() || ids.back() != player_id) ids.push_back(player_id);
    }
    db::Statement rostered = connection.cached("SELECT id FROM players WHERE program_id = ?1 AND status = 'rostered'");
    rostered.bind(program_id);
    while (rostered.step()) ids.push_back(rostered.get<std::int64_t>(0));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    db::Statement row = connection.cached(
        "SELECT first_name, last_name, position, hometown, home_state, home_lat, home_lon,\n"
        "       program_id = ?2 AND status = 'rostered' FROM players WHERE id = ?1");
    auto next_season = seasons.begin();
    map.players.reserve(ids.size());
    for (const std::int64_t id : ids) {
        row.bind(id, program_id);
        if (!row.step()) continue;  // a season whose player is gone names no one
        HometownPlayer& player = map.players.emplace_back();
        player.id = id;
        std::tie(player.first_name, player.last_name, player.position, player.hometown, player.home_state, player.lat,
                 player.lon) =
            row.as<std::string, std::string, std::string, std::string, std::string, double, double>();
        player.current = row.get<bool>(7);
        while (next_season != seasons.end() && next_season->first < id) ++next_season;
        if (next_season != seasons.end() && next_season->first == id) {
            player.first_year = next_season->second;
            while (next_season != seasons.end() && next_season->first == id) player.last_year = (next_season++)->second;
        }
        player.miles = rounded_miles(map.campus.lat, map.campus.lon, player.lat, player.lon);
    }
    return map;
}

json::OrderedJson write_hometown_map(const HometownMap& map) {
    json::OrderedJson players = json::OrderedJson::array();
    for (const HometownPlayer& p : map.players) {
        players.push_back({{"id", p.id},
                           {"first_name", p.first_name},
                           {"last_name", p.last_name},
                           {"position", p.position},
                           {"hometown", p.hometown},
                           {"home_state", p.home_state},
                           {"lat", p.lat},
                           {"lon", p.lon},
                           {"miles", p.miles},
                           {"first_year", json::nullable(p.first_year)},
                           {"last_year", json::nullable(p.last_year)},
                           {"current", p.current}});
    }
    return {
        {"campus",
         {{"city", map.campus.city}, {"state", map.campus.state}, {"lat", map.campus.lat}, {"lon", map.campus.lon}}},
        {"players", std::move(players)}};
}

}  // namespace bt
