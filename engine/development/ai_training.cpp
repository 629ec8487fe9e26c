/*
 * Ranks a program's players on a copy of the list, keeps as many as there are slots, and pairs
 * each with the heaviest rating of his position.
 */
#include "engine/development/ai_training.hpp"

#include <algorithm>

#include "engine/ratings/ratings.hpp"

namespace bt {

std::size_t ai_training_rating(Position position) {
    const std::span<const std::int32_t> weights = ovr_weights(position);
    std::size_t best = 0;
    // The strict comparison keeps the earlier index on a tie: weights 20, 30, 30 give index 1.
    for (std::size_t i = 1; i < weights.size(); ++i) {
        if (weights[i] > weights[best]) best = i;
    }
    return best;
}

std::vector<TrainingChoice> choose_ai_picks(std::span<const TrainingCandidate> candidates, std::int32_t slots) {
    std::vector<TrainingCandidate> order(candidates.begin(), candidates.end());
    std::sort(order.begin(), order.end(), [](const TrainingCandidate& a, const TrainingCandidate& b) {
        if (a.ovr != b.ovr) return a.ovr > b.ovr;
        return a.player_id < b.player_id;
    });
    // Negative slots become 0 before the cast; -1 cast directly would be a huge unsigned count and
    // keep everyone.
    const std::size_t kept = std::min(order.size(), static_cast<std::size_t>(std::max(slots, 0)));
    std::vector<TrainingChoice> picks;
    picks.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        picks.push_back(
            TrainingChoice{.player_id = order[i].player_id, .rating_index = ai_training_rating(order[i].position)});
    }
    return picks;
}

}  // namespace bt
