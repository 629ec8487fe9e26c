#pragma once
// The random stream of one scheduled game: keyed by the save seed and the game id only, so a game the
// staff plays and the same game managed live start from the same randomness.

#include <cstdint>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::sim {

constexpr Rng game_stream(std::int64_t save_seed, std::int64_t game_id) {
    return derive_stream(static_cast<std::uint64_t>(save_seed), tags::kGame, game_id);
}

}  // namespace bt::sim
