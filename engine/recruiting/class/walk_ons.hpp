#pragma once
// The walk-ons that fill a program's roster up to its limit when recruiting closes, drawn from the
// program's own stream of the seed and the year, so no program's walk-ons depend on another's.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/world/generated_player.hpp"
#include "engine/world/world_data.hpp"

namespace bt::recruiting {

struct WalkOnProgram {
    std::int64_t id = 0;
    std::int64_t prestige = 0;
    double lat = 0.0;
    double lon = 0.0;
    std::int64_t roster_limit = 0;
};

// (roster limit - rostered players) prospects for the program, positions chosen to fill out the roster's
// shape from its rostered players per position, prestige held within 0..99; none, and no draw, when the
// roster is at or above its limit.
std::vector<GeneratedPlayer> generate_walk_ons(const WorldData& world, std::int64_t seed, std::int64_t year,
                                               const WalkOnProgram& program,
                                               const std::array<std::uint32_t, kEnumCount<Position>>& rostered);

}  // namespace bt::recruiting
