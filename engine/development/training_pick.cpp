/*
 * Applies a single training pick without any shared random state, choosing the side's multiplier
 * and passing it to the growth draw.
 */
#include "engine/development/training_pick.hpp"

#include "engine/ratings/ratings.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt {

double multiplier_for(Position position, const GrowthMultipliers& multipliers) {
    return is_pitcher(position) ? multipliers.pitchers : multipliers.hitters;
}

TrainedRating train_rating(std::uint64_t seed, std::int64_t year, std::int64_t player_id, std::size_t index,
                           Position position, Grade grade, std::int32_t rating, const GrowthMultipliers& multipliers,
                           const GrowthParams& params) {
    // Every part of the key matters: leaving out the index, for instance, would give all of a
    // player's ratings the same draws in a year.
    Rng rng = derive_stream(seed, tags::kTrainingPick, year, player_id, index);
    const std::int32_t grown = draw_training_gain(rating, grade, params, rng, multiplier_for(position, multipliers));
    // Subtracting converted values reports the rise as displayed, which can differ from the growth
    // in tenths.
    return TrainedRating{.rating = grown, .gain = whole_points(grown) - whole_points(rating)};
}

}  // namespace bt
