#pragma once
// After a season every rostered player is listed where he actually played: a hitter at the lineup
// spot he played most, a pitcher as a starter or a reliever by the share of his appearances he started.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/enums.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {

// A pitcher needs this many appearances before his role is judged.
inline constexpr std::int32_t kMinAppearancesForRole = 6;

// SP when he started at least half of his appearances, else RP; none with fewer than six appearances
// or when that is already his listing.
std::optional<Position> suggest_pitcher_role(Position listed, std::int32_t appearances, std::int32_t starts);

// The new listing of a player from his season's games by position (batting lines) and his pitching
// appearances and starts: suggest_position for a hitter (C to DH), suggest_pitcher_role for a pitcher.
// None leaves him where he is.
std::optional<Position> season_position(Position listed, std::span<const PositionCount> games, std::int32_t appearances,
                                        std::int32_t starts);

}  // namespace bt
