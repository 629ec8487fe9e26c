#pragma once
// A program's rostered players as the roster views list them.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/career/program_list.hpp"
#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct RosterPlayer {
    std::int64_t id = 0;
    std::string first_name;
    std::string last_name;
    Position position = Position::C;
    std::string class_label;  // "IN", "FR", "SO", "JR", "SR" or "--"
    std::string bats;
    std::string throws;
    std::string hometown;
    std::string home_state;
    std::string potential;
    std::int32_t ovr = 0;               // at the listed position
    std::vector<std::int32_t> ratings;  // the position's set, in whole points
};

struct RosterView {
    ProgramListEntry program;
    std::vector<RosterPlayer> players;  // by position (C first), then by ovr, highest first
};

// "IN" in the player's high-school class year, "FR" to "SR" one to four years later, "--" otherwise.
std::string_view class_label(std::int64_t hs_class, std::int64_t year);

// The program (damaged save "no program {}" when it is not in the program list) and its rostered
// players in `year`.
RosterView load_roster_players(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// Writes the players as an array under `key` of `object`.
void write_roster_players(json::OrderedJson& object, std::string_view key, const std::vector<RosterPlayer>& players);

}  // namespace bt
