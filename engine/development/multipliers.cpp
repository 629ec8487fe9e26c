/*
 * Turns coach ratings, development money and facility state into plain numbers, keeping nothing
 * between calls. The staff rating returned with the slot count can be fed to the multipliers,
 * where one shared base is scaled separately for hitters and pitchers.
 */
#include "engine/development/multipliers.hpp"

#include <algorithm>
#include <limits>

#include "engine/finance/allocation.hpp"
#include "engine/finance/coach_capacity.hpp"
#include "engine/finance/facility_condition.hpp"
#include "engine/finance/facility_effect.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {

TrainingSlots count_training_slots(std::span<const std::int32_t> development_ratings) {
    // Summed in 64 bits so that the cap below sees the true total instead of a wrapped one.
    std::int64_t slots = 0;
    for (const std::int32_t development : development_ratings) slots += coach_picks(development);
    return TrainingSlots{
        .staff_development = staff_rating(development_ratings),
        .slots = static_cast<std::int32_t>(std::min<std::int64_t>(slots, std::numeric_limits<std::int32_t>::max())),
    };
}

double facility_growth_factor(const Facility& facility) { return development_growth(effective_level(facility)); }

GrowthMultipliers training_multipliers(std::int32_t staff_development, std::int64_t development_dollars,
                                       const Facilities& facilities) {
    const double input = development_input(development_dollars);
    // Staff 60 and input 43 give (42 + 12.9 - 50) / 30 = 0.163, so a base of about 1.033; the
    // clamp keeps the base within 0.8 to 1.2.
    const double x = std::clamp((0.7 * staff_development + 0.3 * input - 50.0) / 30.0, -1.0, 1.0);
    const double base = 1.0 + 0.2 * x;
    return GrowthMultipliers{
        .hitters = base * facility_growth_factor(facilities[enum_index(FacilityKind::Indoor)]),
        .pitchers = base * facility_growth_factor(facilities[enum_index(FacilityKind::DevCenter)]),
    };
}

}  // namespace bt
