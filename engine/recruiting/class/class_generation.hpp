#pragma once
// The year's class of high-school recruits: sized from the open roster spots of all programs, each
// recruit's position drawn from a fixed weight table and his ratings around a random talent level, then
// starred by his place in the class under a class score. Everything is drawn from one stream of the seed
// and the year: every recruit is generated before the first score is drawn.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"
#include "engine/world/generated_player.hpp"
#include "engine/world/world_data.hpp"

namespace bt::recruiting {

// The position draw, in Position order (C ... RP); the weights add up to 34.
inline constexpr std::array<std::uint32_t, kEnumCount<Position>> kClassPositionWeights{3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 9};

// round(1.25 * open spots), halves away from zero; no class for no (or a negative sum of) open spots.
std::uint64_t class_size(std::int64_t open_spots);

// One uniform draw scaled to the weights' total and walked through the table (RP when nothing is left).
Position draw_class_position(Rng& rng);

// 3 * z + (overall + 12 - potential index): an A+ prospect adds 12, a D- prospect 1.
double class_score(const GeneratedPlayer& player, double z);

// The stars of each score, in the order of the scores: the places by score, highest first (the earlier
// recruit first on equal scores), get 5 stars below round(0.03 n), 4 below round(0.12 n), 3 below
// round(0.35 n), 2 below round(0.70 n) and 1 after, each bound rounded in doubles.
std::vector<std::uint8_t> assign_class_stars(std::span<const double> scores);

struct RecruitingClass {
    std::vector<GeneratedPlayer> players;  // in generation order; hs_class is the year
    std::vector<std::uint8_t> stars;       // aligned with players
};

// Generates `size` recruits on the class stream of the seed and the year, their hometowns from the
// national place table, then draws one normal per recruit for his score and stars them.
RecruitingClass generate_recruiting_class(const WorldData& world, std::int64_t seed, std::int64_t year,
                                          std::uint64_t size);

}  // namespace bt::recruiting
