#pragma once
// The preseason position board of a program: each player's OVR at every position of his group, where he
// stood before his first relist of the year, and whether a training pick has frozen his position.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct BoardRow {
    std::int64_t id = 0;
    std::string name;  // first name, one space, last name
    std::string class_label;
    std::string potential;
    Position listed = Position::C;
    Position original = Position::C;   // before his first relist of the year; `listed` without one
    std::vector<std::int32_t> ovr_at;  // a hitter at C to DH (nine), a pitcher at SP and RP (two)
    bool trained = false;
};

// The program's rostered players in roster order, without the signees who arrive next season.
std::vector<BoardRow> build_position_board(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// [{id, name, class, potential, listed, original, ovr_at, trained}]
json::OrderedJson write_position_board(const std::vector<BoardRow>& board);

// The players with a training pick in `year`.
std::set<std::int64_t> load_trained_players(db::Connection& connection, std::int64_t year);
bool was_trained(db::Connection& connection, std::int64_t player_id, std::int64_t year);
// The position text he had before his first relist of `year`, or none.
std::optional<std::string> load_from_position(db::Connection& connection, std::int64_t player_id, std::int64_t year);

}  // namespace bt
