/*
 * All coaches come from draw_coach, which takes two names and three normal draws from the caller's
 * generator; the public functions differ in the centre and role they pass. Adding or reordering a
 * draw changes whatever is drawn later from the same stream.
 */
#include "engine/world/coaches.hpp"

#include <algorithm>
#include <cmath>

namespace bt {
namespace {

constexpr double kFreeAgentCentre = 40.0;
constexpr double kRatingSpread = 12.0;

// Draws in this order: first name, last name, recruiting, scouting, development.
GeneratedCoach draw_coach(const WorldData& world, double centre, CoachRole role, Rng& rng) {
    GeneratedCoach coach;
    // Separate statements fix the order of the draws; as arguments of one function call their
    // order would be unspecified.
    coach.first_name = draw_name(world.coach_first_names, rng);
    coach.last_name = draw_name(world.surnames, rng);
    coach.recruiting = coach_rating(centre, rng_normal(rng));
    coach.scouting = coach_rating(centre, rng_normal(rng));
    coach.development = coach_rating(centre, rng_normal(rng));
    coach.role = role;
    return coach;
}

}  // namespace

double coach_rating_centre(std::int64_t prestige) { return static_cast<double>(prestige) * 0.3 + 35.0; }

std::uint8_t coach_rating(double centre, double n) {
    // Clamping before the cast keeps extreme draws within range: centre 64.7 and n = 3 give 100.7,
    // rounded to 101 and held at 99.
    return static_cast<std::uint8_t>(std::clamp(std::round(centre + kRatingSpread * n), 1.0, 99.0));
}

std::array<GeneratedCoach, 4> generate_program_coaches(const WorldData& world, std::uint8_t prestige, Rng& rng) {
    const double centre = coach_rating_centre(prestige);
    std::array<GeneratedCoach, 4> staff;
    for (std::size_t i = 0; i < staff.size(); ++i) {
        staff[i] = draw_coach(world, centre, i == 0 ? CoachRole::Head : CoachRole::Assistant, rng);
    }
    return staff;
}

GeneratedCoach generate_head_coach(const WorldData& world, std::int64_t prestige, Rng& rng) {
    return draw_coach(world, coach_rating_centre(prestige), CoachRole::Head, rng);
}

GeneratedCoach generate_free_agent_coach(const WorldData& world, Rng& rng) {
    return draw_coach(world, kFreeAgentCentre, CoachRole::Assistant, rng);
}

}  // namespace bt
