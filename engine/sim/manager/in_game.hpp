#pragma once
// The computer manager during a game: pitching changes, defensive replacements late in a game it
// leads, pinch hitters late in a game it trails or is tied in, and the two operations that carry out
// every substitution, the computer's and the user's alike. The decisions read the state and draw
// nothing. Bench and bullpen indexes are places in the Side's lists; "available" means not used yet.

#include <cstddef>
#include <optional>

#include "engine/core/enums.hpp"
#include "engine/sim/game_state.hpp"

namespace bt::sim {

struct DefensiveSub {
    std::size_t slot = 0;   // the batting slot whose fielder leaves
    std::size_t bench = 0;  // the bench hitter who comes in

    friend bool operator==(const DefensiveSub&, const DefensiveSub&) = default;
};

// The fielding team's moves before a plate appearance: defensive replacements at the start of a
// half-inning, then a pitching change.
void manage_defense(MatchState& s, bool inning_start);

std::optional<DefensiveSub> choose_defensive_sub(const MatchState& s, std::size_t team);
// The bullpen index of the pitcher the fielding team brings in now, or none.
std::optional<std::size_t> should_change_pitcher(const MatchState& s, bool inning_start);
// The best available reliever for the situation; none when every bullpen pitcher has been used.
std::optional<std::size_t> choose_reliever(const MatchState& s, std::size_t team);
// The bench index of a pinch hitter for the batting team's batter due up, or none.
std::optional<std::size_t> choose_pinch_hitter(const MatchState& s);

// The bench hitter takes the batting slot at `position`; kind PinchHitter, PinchRunner or Defense.
void substitute(MatchState& s, std::size_t team, std::size_t slot, std::size_t bench, Position position, SubKind kind);
void bring_in_reliever(MatchState& s, std::size_t team, std::size_t bullpen);

}  // namespace bt::sim
