#pragma once
// What a program brings to its players' growth: training picks from its coaches, and the two growth
// multipliers (hitters', pitchers') from its staff's development level, its development money and its
// indoor and development facilities. Training picks and the yearly development use the same pair.

#include <cstdint>
#include <span>

#include "engine/finance/facility.hpp"

namespace bt {

struct TrainingSlots {
    std::int32_t staff_development = 20;  // 20..80, the staff's combined development rating
    std::int32_t slots = 0;               // picks the program has in a preseason
};

// From the development ratings of every coach of the program, whatever his role (each brings
// `coach_picks` of his rating). No coach: 0 slots
// and a staff development of 20. The sum is held to the 32-bit range.
TrainingSlots count_training_slots(std::span<const std::int32_t> development_ratings);

// How much a facility adds: 0.84 at an effective level of 0 through 1.00 at 2 to 1.24 at 5, the level
// worn down by age as the hosting standard counts it.
double facility_growth_factor(const Facility& facility);

struct GrowthMultipliers {
    double hitters = 1.0;   // positions C to DH; the indoor facility
    double pitchers = 1.0;  // SP and RP; the player development center
};

// base = 1 + 0.2 * clamp((0.7 * staff development + 0.3 * development input - 50) / 30, -1, 1), each
// side times its facility's factor. `development_dollars` is the development amount of the program's
// latest books (0 without any), weighed by `development_input`.
GrowthMultipliers training_multipliers(std::int32_t staff_development, std::int64_t development_dollars,
                                       const Facilities& facilities);

}  // namespace bt
