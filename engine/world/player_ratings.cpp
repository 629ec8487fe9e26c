/*
 * Draws each rating around a mean that depends on the talent and the position's weights, then
 * shifts the weighted ones until the overall rating comes close to the talent. The index from
 * draw_secondary_glove feeds into draw_ratings, where it raises that glove above the usual level
 * of an unweighted one. A zero from ovr_weights marks a rating that doesn't count for the
 * position.
 */
#include "engine/world/player_ratings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ratings/ratings.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt {
namespace {

constexpr double kSecondGloveChance = 0.12;
constexpr double kMinTalent = 25.0;
constexpr double kMaxTalent = 78.0;
constexpr int kPullPasses = 4;

double clamp_rating(double value) { return std::clamp(value, 20.0, 80.0); }

struct Spread {
    double mean;
    double sd;
};

Spread rating_spread(std::size_t index, std::int32_t weight, bool secondary_glove, double t) {
    // The order of the tests matters, as a second glove must be caught before the low glove rules.
    // With t = 50 the means are 50 for a weighted rating, 45 for a second glove, 22 for the
    // catcher's glove, 28 for another glove and 42 for the rest.
    if (weight > 0) return {t, 7.0};
    if (secondary_glove) return {t - 5.0, 7.0};
    if (index == kCGlove) return {22.0, 3.0};
    if (index == kIfGlove || index == kOfGlove) return {std::min(t - 22.0, 40.0), 5.0};
    return {t - 8.0, 7.0};
}

}  // namespace

std::optional<std::size_t> draw_secondary_glove(Position position, const Rng& rng) {
    if (is_pitcher(position)) return std::nullopt;
    Rng gloves = rng_fork(rng, increments::kPlayerFork);
    if (rng_uniform(gloves) >= kSecondGloveChance) return std::nullopt;
    const std::span<const std::int32_t> weights = ovr_weights(position);
    std::size_t candidates[2];
    std::int32_t count = 0;
    // The draw below includes both ends, so at least one of the two gloves must have zero weight
    // for each hitting position.
    if (weights[kIfGlove] == 0) candidates[count++] = kIfGlove;
    if (weights[kOfGlove] == 0) candidates[count++] = kOfGlove;
    return candidates[rng_gen_range(gloves, 0, count - 1)];
}

std::vector<double> draw_ratings(Position position, double talent, std::optional<std::size_t> secondary_glove,
                                 Rng& rng) {
    const double t = std::clamp(talent, kMinTalent, kMaxTalent);
    const std::span<const std::int32_t> weights = ovr_weights(position);
    std::vector<double> ratings(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // An empty optional equals no index, so without a second glove this flag stays false
        // throughout.
        const Spread spread = rating_spread(i, weights[i], secondary_glove == i, t);
        ratings[i] = clamp_rating(spread.mean + spread.sd * rng_normal(rng));
    }
    for (int pass = 0; pass < kPullPasses; ++pass) {
        double raw = 0.0;
        for (std::size_t i = 0; i < weights.size(); ++i) raw += weights[i] * ratings[i];
        const double shift = t - raw / 100.0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // If the weights sum to 100, shifting the weighted ratings moves the overall by the
            // same amount, unless the clamp cuts some off. With a shift of 3, a rating of 79 stops
            // at 80, and the next pass spreads what is still missing over the others.
            if (weights[i] > 0) ratings[i] = clamp_rating(ratings[i] + shift);
        }
    }
    return ratings;
}

std::vector<std::int32_t> ratings_in_tenths(std::span<const double> ratings) {
    std::vector<std::int32_t> tenths;
    tenths.reserve(ratings.size());
    for (const double rating : ratings) tenths.push_back(static_cast<std::int32_t>(std::round(rating * 10.0)));
    return tenths;
}

}  // namespace bt
