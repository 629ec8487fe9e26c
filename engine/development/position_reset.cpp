/*
 * Judges a player's listing from one season's counts, where an empty answer means no change.
 */
#include "engine/development/position_reset.hpp"

namespace bt {

std::optional<Position> suggest_pitcher_role(Position listed, std::int32_t appearances, std::int32_t starts) {
    if (appearances < kMinAppearancesForRole) return std::nullopt;
    // Doubling in 64 bits avoids both division and overflow: 3 starts in 6 appearances make SP, 3
    // in 7 make RP.
    const Position role = 2 * std::int64_t{starts} >= appearances ? Position::SP : Position::RP;
    if (role == listed) return std::nullopt;
    return role;
}

std::optional<Position> season_position(Position listed, std::span<const PositionCount> games, std::int32_t appearances,
                                        std::int32_t starts) {
    if (is_pitcher(listed)) return suggest_pitcher_role(listed, appearances, starts);
    return suggest_position(listed, games);
}

}  // namespace bt
