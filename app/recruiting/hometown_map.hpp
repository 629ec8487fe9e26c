#pragma once
// Where a program's players come from: its campus and, for everyone on its roster now or who ever played
// a season for it, his hometown, its distance from campus and his years there. Any program, any phase;
// it only reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct Campus {
    std::string city;
    std::string state;
    double lat = 0.0;
    double lon = 0.0;
};

struct HometownPlayer {
    std::int64_t id = 0;
    std::string first_name;
    std::string last_name;
    std::string position;  // the stored code, as it stands
    std::string hometown;
    std::string home_state;
    double lat = 0.0;
    double lon = 0.0;
    std::uint32_t miles = 0;
    std::optional<std::int64_t> first_year;  // his seasons for the program; none before his first
    std::optional<std::int64_t> last_year;
    bool current = false;  // on the program's roster now
};

struct HometownMap {
    Campus campus;
    std::vector<HometownPlayer> players;  // ascending id
};

// A program without a row is "save file is damaged: no program {id}"; a failing player query is the
// database error, with nothing partial.
HometownMap load_hometown_map(db::Connection& connection, std::int64_t program_id);

json::OrderedJson write_hometown_map(const HometownMap& map);

// Miles between two places rounded half away from zero, within 0 ..= 4294967295.
std::uint32_t rounded_miles(double lat1, double lon1, double lat2, double lon2);

}  // namespace bt
