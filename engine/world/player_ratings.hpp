#pragma once
// The ratings of a generated player: the position's important ratings (those with an overall-rating
// weight) around a talent level, the others by fixed rules, and the overall rating pulled to the talent.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"

namespace bt {

// Indexes of the glove ratings in the hitting set.
inline constexpr std::size_t kCGlove = 4;
inline constexpr std::size_t kIfGlove = 5;
inline constexpr std::size_t kOfGlove = 6;

// A hitter's second glove (kIfGlove or kOfGlove, one his position does not weigh), or none: decided on
// a child stream forked from `rng`, which does not advance. Pitchers have none.
std::optional<std::size_t> draw_secondary_glove(Position position, const Rng& rng);

// The position's rating set on the 20-80 scale, one normal draw per rating in set order, then pulled
// so that the overall rating meets the talent (clamped to 25..78).
std::vector<double> draw_ratings(Position position, double talent, std::optional<std::size_t> secondary_glove,
                                 Rng& rng);

// Ratings on the 20-80 scale as stored tenths: round(rating * 10), halves away from zero.
std::vector<std::int32_t> ratings_in_tenths(std::span<const double> ratings);

}  // namespace bt
