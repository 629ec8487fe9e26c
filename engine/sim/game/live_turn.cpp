#include "engine/sim/game/live_turn.hpp"

#include "engine/sim/manager/in_game.hpp"

namespace bt::sim {

// Seam: live games are not played yet, so the staff takes every turn of the user's side.
std::optional<Call> user_turn(MatchState& s) {
    if (s.user_side && *s.user_side != s.half) manage_defense(s, s.inning_start);
    return std::nullopt;
}

}  // namespace bt::sim
