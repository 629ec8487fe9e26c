#pragma once
// A program's rostered players as the roster views list them: whole-point ratings of the player's own
// set, his OVR at his listed position and his class, in roster order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "app/lineup/program_list.hpp"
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

// One program's header and its rostered players.
struct RosterView {
    ProgramListEntry program;
    std::vector<RosterPlayer> players;  // in roster order
};

// The select list of a roster player: columns 0-9 named, the rating block at 10-22.
inline constexpr std::string_view kRosterPlayerColumns =
    "id, first_name, last_name, position, hs_class, bats, throws, hometown, home_state, potential";

// "IN" in the player's high-school class year, "FR" to "SR" one to four years later, "--" otherwise.
std::string_view class_label(std::int64_t hs_class, std::int64_t year);

// The player of a row whose columns start with the roster player columns and the rating block: a
// stored row or a statement stepped to a row. A position that is no code damages the save.
template <typename Columns>
RosterPlayer read_roster_player(const Columns& row, std::int64_t year);

// Roster order: by listed position (C first, RP last), then OVR from highest, then player id.
void sort_roster_order(std::vector<RosterPlayer>& players);

// The program (damaged save "no program {}" when it is not in the program list) and its rostered
// players in `year`, in roster order.
RosterView load_roster_players(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// {id, first_name, last_name, position, class, bats, throws, hometown, home_state, potential, ovr,
// ratings}
json::OrderedJson write_roster_player(const RosterPlayer& player);
// The same members appended to `object`, which has room for them (see json::object_with_room).
inline constexpr std::size_t kRosterPlayerMembers = 12;
void write_roster_player_members(json::OrderedJson& object, const RosterPlayer& player);
// Writes the players as an array under `key` of `object`.
void write_roster_players(json::OrderedJson& object, std::string_view key, const std::vector<RosterPlayer>& players);

}  // namespace bt
