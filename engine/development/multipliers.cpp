#include "engine/development/multipliers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/rounding.hpp"
#include "engine/postseason/hosting.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

constexpr std::int32_t kPointsPerPick = 25;
constexpr std::uint8_t kTopFacilityLevel = 5;

}  // namespace

std::int32_t coach_training_picks(std::int32_t development) { return std::max(development, 0) / kPointsPerPick + 1; }

TrainingSlots count_training_slots(std::span<const std::int32_t> development_ratings) {
    std::int64_t slots = 0;
    for (const std::int32_t development : development_ratings) slots += coach_training_picks(development);
    return TrainingSlots{
        .staff_development = staff_rating(development_ratings),
        .slots = static_cast<std::int32_t>(std::min<std::int64_t>(slots, std::numeric_limits<std::int32_t>::max())),
    };
}

std::int32_t development_input(std::int64_t development_dollars) {
    const double scaled = static_cast<double>(std::max<std::int64_t>(development_dollars, 0)) / 300000.0;
    return round_saturating_i32(20.0 + 60.0 * (1.0 - std::exp(-std::pow(scaled, 0.68))));
}

double facility_growth_factor(const Facility& facility) {
    const std::uint8_t level = std::min(effective_field_level(facility), kTopFacilityLevel);
    return 1.0 + 0.08 * (static_cast<double>(level) - 2.0);
}

GrowthMultipliers training_multipliers(std::int32_t staff_development, std::int64_t development_dollars,
                                       const Facilities& facilities) {
    const double input = development_input(development_dollars);
    const double x = std::clamp((0.7 * staff_development + 0.3 * input - 50.0) / 30.0, -1.0, 1.0);
    const double base = 1.0 + 0.2 * x;
    return GrowthMultipliers{
        .hitters = base * facility_growth_factor(facilities[enum_index(FacilityKind::Indoor)]),
        .pitchers = base * facility_growth_factor(facilities[enum_index(FacilityKind::DevCenter)]),
    };
}

}  // namespace bt
