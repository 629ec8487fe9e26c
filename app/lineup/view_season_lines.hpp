#pragma once
// The program's season lines as the lineup view shows them: each player's batting and pitching line
// and his fielding lines (position order, then outs), already written as their JSON objects.

#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct ViewSeasonLines {
    std::map<std::int64_t, json::OrderedJson> batting;                // player id to his batting line
    std::map<std::int64_t, json::OrderedJson> pitching;               // player id to his pitching line
    std::map<std::int64_t, std::vector<json::OrderedJson>> fielding;  // player id to his fielding lines
};

// The season statistics of the program and year, written by the statistics writers.
ViewSeasonLines load_view_season_lines(db::Connection& connection, std::int64_t program_id, std::int64_t year);

}  // namespace bt
