#pragma once
// Position groups, the roster each group aims at, a program's need for a recruit's group, and the weight
// a recruit's stars carry when programs choose whom to pitch and whom to sign.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/enums.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

enum class PositionGroup : std::uint8_t { Catcher, Infield, Outfield, Pitchers };

inline constexpr std::size_t kPositionGroupCount = 4;

// C; 1B 2B SS 3B; LF CF RF DH; SP RP.
constexpr PositionGroup position_group(Position position) {
    if (position == Position::C) return PositionGroup::Catcher;
    if (is_infield(position)) return PositionGroup::Infield;
    if (is_pitcher(position)) return PositionGroup::Pitchers;
    return PositionGroup::Outfield;
}

// The roster count at which a group is full: catchers 3, infielders 8, outfielders 7, pitchers 16.
inline constexpr std::array<std::int64_t, kPositionGroupCount> kGroupTargets{3, 8, 7, 16};

// Counts per position (C ... RP) that a caller adds to a program's rostered players.
using PositionCounts = std::array<std::uint64_t, kEnumCount<Position>>;

// From 0.1 (the group is at or above its target) to 1.0: min(1, (target - n) * 3 / target + 0.2) with n
// the group's depth plus the extra counts of its positions.
double position_need(std::span<const RecruitProgram> programs, std::size_t program_index, Position position,
                     const PositionCounts& extra);

// The weight of 1 to 5 stars: 1.0, 1.7, 2.7, 4.2, 6.5.
inline constexpr std::array<double, 5> kStarWeights{1.0, 1.7, 2.7, 4.2, 6.5};

// 0 stars weigh as one, more than five as five.
constexpr double star_weight(std::span<const double, 5> weights, unsigned stars) {
    const unsigned clamped = stars < 1 ? 1 : (stars > 5 ? 5 : stars);
    return weights[clamped - 1];
}

}  // namespace bt::recruiting
