#pragma once
// Who fields where during a game: a fielder's glove at a position, the fielder standing at a position, his
// range there, and the credit lines of the fielders a play names.

#include <cstddef>
#include <optional>

#include "engine/core/enums.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

// The glove rating he uses at a fielding position (C to RF); DH is a programming error.
double glove_at(const Hitter& hitter, Position at);
// The glove at a position less his out-of-position penalty there.
double effective_glove(const Hitter& hitter, Position at);
// (effective glove - 50) / 10.
double fielder_range(const Hitter& hitter, Position at);

// The first lineup slot, in slot order, whose position is `at`; none when nobody plays it. The fielding
// positions are read from the table update_defense keeps.
std::optional<std::size_t> slot_at(const TeamState& team, Position at);
// His range, 0 when nobody plays the position; from the table update_defense keeps.
double range_at(const TeamState& team, Position at);
// The current batting line of the fielder at `at`, to credit; null when nobody plays it.
GameBattingLine* fielder_line(TeamState& team, Position at);

}  // namespace bt::sim
