#pragma once
// Players for save tests: one row at a time, or a whole team of nine starters, a bench hitter and six
// pitchers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"

namespace bt::test {

struct PlayerRow {
    std::int64_t id = 0;
    std::optional<std::int64_t> program_id;
    Position position = Position::C;
    std::string status = "rostered";
    std::string first_name = "Pat";
    std::string last_name = "Doe";
    std::int64_t hs_class = 2028;
    std::string bats = "R";
    std::string throws = "R";
    std::string potential = "C";
    // Tenths of the player's own set, in set order (a pitcher uses the first five); the other set is NULL.
    std::array<std::int32_t, 8> ratings{500, 500, 500, 500, 500, 500, 500, 500};
};

void insert_player(db::Connection& connection, const PlayerRow& player);

// Hitters first_id to first_id+8 listed C to DH, bench hitter first_id+9 (SS), starters first_id+10 to
// first_id+13 (SP) and relievers first_id+14 and first_id+15 (RP), all rated 500.
void insert_team(db::Connection& connection, std::int64_t program_id, std::int64_t first_id);

}  // namespace bt::test
