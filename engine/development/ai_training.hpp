#pragma once
// The computer programs' preseason training: each program spends its slots on its best players by
// overall rating, one pick each, in the rating that weighs most at his position.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"

namespace bt {

// A rostered player of the program, his overall rating from player_ovr.
struct TrainingCandidate {
    std::int64_t player_id = 0;
    Position position = Position::C;
    std::int32_t ovr = 0;
};

// A rating of a player to train, by its index in his set.
struct TrainingChoice {
    std::int64_t player_id = 0;
    std::size_t rating_index = 0;

    friend bool operator==(const TrainingChoice&, const TrainingChoice&) = default;
};

// The index of the rating with the largest weight in the position's overall rating, the first on a
// tie: c_glove for a catcher, if_glove for a shortstop, power at 1B and DH, contact at the other
// hitters' spots, fastball for every pitcher.
std::size_t ai_training_rating(Position position);

// The first min(slots, candidates) candidates by overall rating, highest first and then by player id,
// each with his position's rating, in the order they are recorded. No slots (or fewer than none) give
// no picks.
std::vector<TrainingChoice> choose_ai_picks(std::span<const TrainingCandidate> candidates, std::int32_t slots);

}  // namespace bt
