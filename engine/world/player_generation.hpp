#pragma once
// Players who enter the world after its creation (recruits and walk-ons): generated for a position
// around a talent level, and in batches whose positions keep a roster's shape.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/generated_player.hpp"
#include "engine/world/hometown.hpp"
#include "engine/world/world_data.hpp"

namespace bt {

// Players per position (C ... RP) of a full 34-man roster.
inline constexpr std::array<std::uint32_t, kEnumCount<Position>> kRosterShape{3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 9};

// The potential of u in [0, 100): the first grade whose cumulative share (A+ 2, A 3, A- 5, B+ 8, B 12,
// B- 14, C+ 15, C 14, C- 11, D+ 8, D 5, D- 3 percent) exceeds u.
Grade potential_for(double u);

// Draws in this order: names, throws, bats, hometown (`local` or national), potential, the secondary
// glove (on a forked stream), then the ratings around `talent` (20-80 scale).
GeneratedPlayer generate_player(const WorldData& world, Position position, std::int32_t hs_class,
                                const HometownTable& local, Rng& rng, double talent);

// The position a batch adds next to a roster with `counts` players per position: the one furthest
// below its share of the roster shape, the earliest on ties.
Position next_prospect_position(const std::array<std::uint32_t, kEnumCount<Position>>& counts);

// n players for a program of `prestige` (0-99) whose roster has `counts` players per position (advanced
// for every player chosen), hometowns around (lat, lon). The positions are chosen first; each player's
// talent is 34 + 0.08 * prestige + 4 * N.
std::vector<GeneratedPlayer> generate_prospects(const WorldData& world,
                                                std::array<std::uint32_t, kEnumCount<Position>>& counts, std::size_t n,
                                                std::int8_t prestige, std::int32_t hs_class, double lat, double lon,
                                                Rng& rng);

}  // namespace bt
