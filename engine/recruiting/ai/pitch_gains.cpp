/*
 * Measures the mean gain of automatically played games at each rating, and separately draws one
 * random gain around such a mean from the caller's generator.
 */
#include "engine/recruiting/ai/pitch_gains.hpp"

#include <algorithm>

#include "engine/core/rounding.hpp"
#include "engine/recruiting/pitch/pitch_game.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt::recruiting {
namespace {

constexpr double kLowestShare = 0.4;
constexpr double kHighestShare = 1.6;

}  // namespace

ExpectedGains expected_pitch_gains(std::int64_t seed) {
    Rng rng = derive_stream(static_cast<std::uint64_t>(seed), tags::kPitchGainTable);
    ExpectedGains table{};
    for (std::size_t rating = 0; rating < kRatingSteps; ++rating) {
        double sum = 0.0;
        // Each game advances the shared stream, so changing the number or order of games shifts
        // the draws of every later rating.
        for (std::uint32_t game = 0; game < kGamesPerRating; ++game) {
            PitchGame pitch = deal_pitch(static_cast<std::uint8_t>(rating), kPitchRules, rng);
            sum += auto_play_pitch(pitch, rng);
        }
        table[rating] = sum / static_cast<double>(kGamesPerRating);
    }
    return table;
}

std::int32_t draw_pitch_gain(Rng& rng, double expected_gain) {
    const double lo = kLowestShare * expected_gain;
    const double span = kHighestShare * expected_gain - lo;
    const double u1 = rng_uniform(rng);
    const double u2 = rng_uniform(rng);
    // For an expected gain of 10, lo is 4 and span 12, so two draws of 0.5 land on 10.
    const double x = (u1 + u2) * span * 0.5 + lo;
    return std::max(round_saturating_i32(x), 0);
}

}  // namespace bt::recruiting
