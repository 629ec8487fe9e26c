/*
 * Checks the table of average gains per rating and the quick random draw made around such an
 * average. The table comes from automatically played pitch games, while a draw needs only two
 * uniform numbers and no game. Both are replayed by hand on an equal stream, so the number and
 * order of draws are fixed along with the results.
 */
#include "engine/recruiting/ai/pitch_gains.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/recruiting/pitch/pitch_game.hpp"
#include "engine/rng/purpose_tags.hpp"

namespace bt::recruiting {
namespace {

TEST(ExpectedPitchGains, TwoHundredAutomaticGamesPerRatingOnOneStream) {
    const ExpectedGains table = expected_pitch_gains(31);
    // The first two entries by hand: the games of rating 0, then those of rating 1, on the same stream.
    Rng rng = derive_stream(31, tags::kPitchGainTable);
    // The stream is not restarted between ratings, so an extra draw in one game would shift every
    // later entry.
    for (std::uint8_t rating = 0; rating < 2; ++rating) {
        double sum = 0.0;
        for (int i = 0; i < 200; ++i) {
            PitchGame game = deal_pitch(rating, kPitchRules, rng);
            sum += auto_play_pitch(game, rng);
        }
        EXPECT_DOUBLE_EQ(table[rating], sum / 200.0) << int{rating};
    }
    for (const double g : table) EXPECT_GT(g, 0.0);
    EXPECT_GT(table[100], table[0]);
    EXPECT_EQ(expected_pitch_gains(31), table);
    EXPECT_NE(expected_pitch_gains(32), table);
}

TEST(DrawPitchGain, TriangularAroundTheExpectation) {
    Rng rng = derive_stream(4, 5);
    double sum = 0.0;
    for (int i = 0; i < 4000; ++i) {
        Rng by_hand = rng;
        const std::int32_t gain = draw_pitch_gain(rng, 20.0);
        const double u1 = rng_uniform(by_hand);
        const double u2 = rng_uniform(by_hand);
        // With an expectation of 20 the range is 40 to 160 percent, 8 to 32. Half the sum of two
        // uniforms, times the width 24, plus 8, peaks at 20.
        EXPECT_EQ(gain, static_cast<std::int32_t>(std::round((u1 + u2) * 24.0 * 0.5 + 8.0)));
        EXPECT_EQ(rng.state, by_hand.state);
        EXPECT_GE(gain, 8);
        EXPECT_LE(gain, 32);
        sum += gain;
    }
    EXPECT_NEAR(sum / 4000.0, 20.0, 0.5);
}

TEST(DrawPitchGain, NeverNegativeAndSaturating) {
    Rng rng = derive_stream(4, 6);
    EXPECT_EQ(draw_pitch_gain(rng, 0.0), 0);
    EXPECT_EQ(draw_pitch_gain(rng, -50.0), 0);
    // Converting NaN or a value beyond the 32-bit range to an integer is undefined behaviour, so
    // both need a defined answer before the cast.
    EXPECT_EQ(draw_pitch_gain(rng, std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(draw_pitch_gain(rng, 1e12), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace bt::recruiting
