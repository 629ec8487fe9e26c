#pragma once
// Programs added to the test save's league, with colours so the league view can read them.

#include <cstdint>
#include <string>

#include "app/db/connection.hpp"

namespace bt::test {

struct LeagueProgram {
    std::int64_t id = 0;
    std::int64_t conference_id = 2;
    std::string school;
    std::int64_t prestige = 45;
    double lat = 30.0;
    double lon = -90.0;
};

inline void add_league_program(db::Connection& db, const LeagueProgram& p) {
    db.execute(
        "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit, "
        "primary_color, secondary_color) VALUES (?1, ?2, ?3, 'Nicks', 'Town', 'ST', ?4, ?5, ?6, 34, '#000000', "
        "'#FFFFFF')",
        p.id, p.conference_id, p.school, p.lat, p.lon, p.prestige);
}

}  // namespace bt::test
