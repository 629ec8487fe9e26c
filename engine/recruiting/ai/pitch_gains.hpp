#pragma once
// The gains of computer pitches. A computer program plays no card game per pitch: its gain is drawn
// around the expected gain of an automatic game by a coach of the same rating, and the table of those
// expectations is measured by playing automatic games on one stream of the save.

#include <array>
#include <cstdint>

#include "engine/rng/rng.hpp"

namespace bt::recruiting {

inline constexpr std::size_t kRatingSteps = 101;  // recruiting ratings 0 ..= 100
inline constexpr std::uint32_t kGamesPerRating = 200;

// Entry r: the mean final gain of 200 automatic games at rating r. All 20,200 games draw from one
// stream of the seed, rating 0 first.
using ExpectedGains = std::array<double, kRatingSteps>;
ExpectedGains expected_pitch_gains(std::int64_t seed);

// Two uniform draws spread the gain triangularly from 0.4 g to 1.6 g around g; rounded half away from
// zero, never below 0, saturating in 32 bits, and 0 for a value that is not a number.
std::int32_t draw_pitch_gain(Rng& rng, double expected_gain);

}  // namespace bt::recruiting
