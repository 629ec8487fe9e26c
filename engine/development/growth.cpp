/*
 * Turns a raw gain in tenths into a new rating that rises ever more slowly near the top of the
 * scale. Training grows one rating and yearly development a whole set; both draw one noise value
 * and pass their raw gains through grow_rating, which applies the soft cap and never lowers a
 * rating.
 */
#include "engine/development/growth.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"
#include "engine/core/rounding.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

// Steps of the pace below the best grade: A+ is 12, D- is 1.
double grade_steps(Grade grade) { return 12.0 - static_cast<double>(enum_index(grade)); }

// The rise from `before` to `after` (never below it); a rating far outside the scale cannot wrap it.
std::int32_t gain_between(std::int32_t before, std::int32_t after) {
    // Only the upper end needs a cap, since grow_rating never returns less than it was given.
    const std::int64_t gain = std::int64_t{after} - before;
    return static_cast<std::int32_t>(std::min<std::int64_t>(gain, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The raw gain is spent in three stretches: one for one up to the soft cap, then at a rate of
// (kTop - x) / span, then at the constant tail_rate. Halfway from the soft cap to the top, a raw
// point adds about half a point. The tail starts where the falling rate equals tail_rate, so the
// curve has no jump there.
std::int32_t grow_rating(std::int32_t rating, double raw_gain, const GrowthParams& params) {
    constexpr double kTop = kMaxRatingTenths;
    const double soft = 10.0 * params.soft_cap;
    const double span = kTop - soft;
    const double tail = kTop - params.tail_rate * span;
    const double r = rating;

    const double raw = raw_gain > 0.0 ? raw_gain : 0.0;  // NaN too
    const double linear = std::min(raw, std::max(soft - r, 0.0));
    double x = r + linear;
    double rest = raw - linear;
    if (rest > 0.0 && x < tail) {
        // The raw gain needed to get from x to the tail, at most what is left. From the soft cap
        // with a tail_rate of 0.25 it is span * ln 4, about 1.39 spans.
        double q = span * std::log((kTop - x) / (kTop - tail));
        q = std::isnan(q) ? rest : std::min(rest, q);
        x = kTop - (kTop - x) * std::exp(-q / span);
        rest -= q;
    }
    const double y = x + params.tail_rate * rest;
    const std::int32_t grown = std::clamp(round_saturating_i32(y), kMinRatingTenths, kMaxRatingTenths);
    // A rating already above the top would be lowered by the clamp; this keeps it.
    return std::max(grown, rating);
}

// Takes two draws from the stream on each call; two values of 0.5 cancel to no noise.
double growth_noise(Rng& rng, const GrowthParams& params) {
    const double u1 = rng_uniform(rng);
    const double u2 = rng_uniform(rng);
    return (u1 + u2 - 1.0) * params.noise;
}

std::int32_t draw_training_gain(std::int32_t rating, Grade grade, const GrowthParams& params, Rng& rng,
                                double multiplier) {
    // Half the development pace of the grade, relative to a C, plus one half.
    const double potential = grade_steps(grade) * 0.5 / 2.5 * 0.5 + 0.5;
    const double noise = growth_noise(rng, params);
    // A C has 5 steps and a potential of 1.0, an A+ 1.7 and a D- 0.6. The factor 10 turns points
    // into tenths.
    const double raw = (1.0 + noise) * potential * params.pick_gain * multiplier * 10.0;
    return grow_rating(rating, raw, params);
}

std::vector<std::int32_t> develop_ratings(std::span<std::int32_t> ratings, Position position, Grade grade,
                                          double multiplier, const GrowthParams& params, Rng& rng) {
    const std::span<const std::int32_t> weights = ovr_weights(position);
    // Checked before any draw or change, so a wrong set leaves the ratings and the stream
    // untouched.
    if (ratings.size() != weights.size()) fatal(fmt::format("wrong rating set for {}", to_text(position)));

    // One noise value serves the whole set, so a good or bad year moves all his ratings together.
    const double noise = growth_noise(rng, params);
    double z = 0.0;
    for (const std::int32_t w : weights) z += w * (w + params.spread);
    // Dividing by z makes the raw gains, weighted and divided by 100, sum to half a point per
    // grade step: 2.5 points for a C at multiplier 1 without noise, before the soft cap slows any
    // of them.
    const double pace = (1.0 + noise) * multiplier * grade_steps(grade) * 0.5 * 100.0 / z;

    std::vector<std::int32_t> gains(ratings.size());
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        const double share = weights[i] + params.spread;
        const double raw = std::max(share * pace * 10.0, 0.0);
        const std::int32_t grown = grow_rating(ratings[i], raw, params);
        gains[i] = gain_between(ratings[i], grown);
        ratings[i] = grown;
    }
    return gains;
}

}  // namespace bt
