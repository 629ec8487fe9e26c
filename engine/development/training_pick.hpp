#pragma once
// One preseason training pick: a rating of one player raised once, by a draw from the pick's own
// stream (save seed, year, player, rating index), so the same pick always gains the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/enums.hpp"
#include "engine/development/growth.hpp"
#include "engine/development/multipliers.hpp"

namespace bt {

// One row of the training table: a rating of a player can be trained once a year.
struct TrainingPick {
    std::int64_t player_id = 0;
    std::int64_t year = 0;  // the preseason's year
    std::string rating;     // its label, rating_label
    std::int32_t gain = 0;  // the rise as shown, whole points
};

struct TrainedRating {
    std::int32_t rating = 0;  // the new value, tenths
    std::int32_t gain = 0;    // whole points after minus whole points before; 0 is possible
};

// The pick on rating `index` of the player's set (index below rating_columns(position).size(): the
// caller checks it), drawn with the hitters' multiplier for C to DH and the pitchers' for SP and RP.
TrainedRating train_rating(std::uint64_t seed, std::int64_t year, std::int64_t player_id, std::size_t index,
                           Position position, Grade grade, std::int32_t rating, const GrowthMultipliers& multipliers,
                           const GrowthParams& params = kGrowthParams);

// The multiplier of the side the position belongs to.
double multiplier_for(Position position, const GrowthMultipliers& multipliers);

}  // namespace bt
