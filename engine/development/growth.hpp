#pragma once
// How ratings grow: the constants shared by training picks and the yearly development, the soft-cap
// curve that slows growth towards the top of the scale, and the two growths built on it.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/rng/rng.hpp"

namespace bt {

struct GrowthParams {
    double noise = 0.5;      // width of the triangular noise around 1
    double spread = 5.0;     // added to every weight when development shares out its growth
    double pick_gain = 2.5;  // whole points of one training pick of a C prospect, before the curve
    double soft_cap = 65.0;  // whole points: growth is one for one below it
    double tail_rate = 0.2;  // what a tenth of growth still counts once the curve has flattened
};

inline constexpr GrowthParams kGrowthParams{};

// A rating in tenths after a raw gain in tenths: one for one up to the soft cap (650), then each tenth
// closes 1/150 of the distance to 800 until 770, and beyond that a tenth counts a fifth. Rounded to the
// nearest tenth, held to 200..800 and never below the rating it started from. A negative or NaN gain
// counts as none.
std::int32_t grow_rating(std::int32_t rating, double raw_gain, const GrowthParams& params = kGrowthParams);

// A triangular value in [-noise/2, noise/2) from two uniform draws of the stream.
double growth_noise(Rng& rng, const GrowthParams& params = kGrowthParams);

// One training pick on a rating in tenths of a player of `grade`, with the program's multiplier:
// (1 + noise) * potential factor * pick_gain * multiplier points of raw gain through the curve. The
// potential factor runs from 1.7 for A+ through 1.0 for C to 0.6 for D-. Two draws.
std::int32_t draw_training_gain(std::int32_t rating, Grade grade, const GrowthParams& params, Rng& rng,
                                double multiplier);

// A year's growth of a player's rating set (tenths, in set order), raised in place; answers each
// rating's gain in tenths. The growth of an OVR of (12 - grade index) / 2 points times the multiplier
// and (1 + noise) is shared out by weight + spread, so unweighted ratings grow a little too. Two draws.
// A list that is not the position's set is the fatal error "wrong rating set for {code}".
std::vector<std::int32_t> develop_ratings(std::span<std::int32_t> ratings, Position position, Grade grade,
                                          double multiplier, const GrowthParams& params, Rng& rng);

}  // namespace bt
