#pragma once
// Every program's rostered players, loaded into the records the game plays with: one statement for the
// whole league (or one program), in player id order.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"
#include "engine/lineup/roster.hpp"

namespace bt {

// The rosters of `program_id`, or of every program when none. A stored position that is no code
// damages the save ("unknown position: {}"); a NULL rating of the player's own set is a database error.
RosterMap load_rosters(db::Connection& connection, std::optional<std::int64_t> program_id);

// A stored hand: "L" left, "S" switch, any other text right.
Hand hand_from_text(std::string_view text);

}  // namespace bt
