#include "engine/development/growth.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "tests/support/thrown.hpp"

namespace bt {
namespace {

constexpr GrowthParams kNoNoise{.noise = 0.0};

TEST(GrowRating, LinearThenCurveThenTail) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        std::int32_t rating;
        double raw;
        std::int32_t grown;
    } cases[] = {
        {600, 25.0, 625},    // linear below 650
        {640, 30.0, 669},    // 10 linear, then 20 on the curve to 668.72
        {760, 30.0, 767},    // on the curve: 767.25
        {780, 30.0, 786},    // beyond 770 a tenth counts a fifth
        {650, 150.0, 745},   // 744.82
        {769, 1.0, 769},     // 769.21 rounds back
        {700, 1000.0, 800},  // held to the top
        {800, 40.0, 800},    // the top stays the top
        {500, 0.0, 500},     // no gain
        {500, -30.0, 500},   // a negative gain counts as none
        {500, kNaN, 500},    // so does a gain that is not a number
        {500, kInf, 800},    //
        {150, 0.0, 200},     // a stray rating below the scale is raised to its floor
        {900, 10.0, 900},    // and one above it is never lowered
        {std::numeric_limits<std::int32_t>::min(), 10.0, 200},
    };
    for (const auto& c : cases) EXPECT_EQ(grow_rating(c.rating, c.raw), c.grown) << c.rating << " + " << c.raw;
}

TEST(GrowRating, NeverLowersAndNeverPassesTheTop) {
    for (std::int32_t rating = 200; rating <= 800; rating += 7) {
        for (const double raw : {0.0, 0.4, 3.0, 25.0, 80.0, 400.0}) {
            const std::int32_t grown = grow_rating(rating, raw);
            EXPECT_GE(grown, rating) << rating << " + " << raw;
            EXPECT_LE(grown, 800) << rating << " + " << raw;
        }
    }
}

TEST(TrainingGain, PotentialFactorWithoutNoise) {
    Rng rng = derive_stream(1, 2, 3);
    const struct {
        Grade grade;
        std::int32_t grown;  // from 500: pf * 25 tenths
    } cases[] = {{Grade::APlus, 543}, {Grade::C, 525}, {Grade::CMinus, 523}, {Grade::DMinus, 515}};
    for (const auto& c : cases) EXPECT_EQ(draw_training_gain(500, c.grade, kNoNoise, rng, 1.0), c.grown);
    EXPECT_EQ(draw_training_gain(500, Grade::C, kNoNoise, rng, 1.2), 530);  // the multiplier scales the gain
}

TEST(TrainingGain, NoiseStaysWithinHalfEitherWay) {
    double sum = 0.0;
    constexpr int kPicks = 2000;
    for (int player = 0; player < kPicks; ++player) {
        Rng rng = derive_stream(77, 0x5EED, player);
        const std::int32_t grown = draw_training_gain(500, Grade::C, kGrowthParams, rng, 1.0);
        EXPECT_GE(grown, 500 + 12);  // (1 - 0.5) * 25 = 12.5 at the least
        EXPECT_LE(grown, 500 + 38);
        sum += grown - 500;
    }
    EXPECT_NEAR(sum / kPicks, 25.0, 0.5);  // the noise is centred on 1
}

TEST(Growth, EachGrowthTakesExactlyTwoDraws) {
    Rng rng = derive_stream(9, 9, 9);
    Rng expected = rng;
    rng_next_u32(expected);
    rng_next_u32(expected);

    Rng pick = rng;
    draw_training_gain(500, Grade::B, kGrowthParams, pick, 1.0);
    EXPECT_EQ(pick.state, expected.state);

    Rng year = rng;
    std::vector<std::int32_t> ratings(5, 500);
    develop_ratings(ratings, Position::SP, Grade::B, 1.0, kGrowthParams, year);
    EXPECT_EQ(year.state, expected.state);
}

TEST(DevelopRatings, DesignatedHitterVectorOfACProspect) {
    // Shares are weight + 5: 40, 45, 30 and 5 for each unweighted rating; Z = 3950. A C grows 2.5
    // points of OVR: 25.32 contact, 28.48 power, 18.99 eye and 3.16 elsewhere, in tenths.
    Rng rng = derive_stream(1, 1);
    std::vector<std::int32_t> ratings(8, 400);
    const std::vector<std::int32_t> gains = develop_ratings(ratings, Position::DH, Grade::C, 1.0, kNoNoise, rng);
    EXPECT_EQ(gains, (std::vector<std::int32_t>{25, 28, 19, 3, 3, 3, 3, 3}));
    EXPECT_EQ(ratings, (std::vector<std::int32_t>{425, 428, 419, 403, 403, 403, 403, 403}));
}

TEST(DevelopRatings, GradeSetsThePaceInOverallPoints) {
    // An A+ starter far below the cap: (12 - 0) / 2 = 6 points of OVR, from 40 to 46.
    Rng rng = derive_stream(1, 1);
    std::vector<std::int32_t> ratings(5, 400);
    develop_ratings(ratings, Position::SP, Grade::APlus, 1.0, kNoNoise, rng);
    EXPECT_EQ(ratings, (std::vector<std::int32_t>{459, 471, 459, 459, 447}));
}

TEST(DevelopRatings, NeverLowersARating) {
    Rng rng = derive_stream(3, 3);
    std::vector<std::int32_t> ratings{800, 640, 200, 799, 500};
    const std::vector<std::int32_t> before = ratings;
    // A negative multiplier stands for the worst noise: the growth is no gain, never a loss.
    const std::vector<std::int32_t> none =
        develop_ratings(ratings, Position::RP, Grade::DMinus, -1.0, kGrowthParams, rng);
    EXPECT_EQ(ratings, before);
    EXPECT_EQ(none, std::vector<std::int32_t>(5, 0));

    const std::vector<std::int32_t> gains =
        develop_ratings(ratings, Position::RP, Grade::APlus, 1.5, kGrowthParams, rng);
    EXPECT_EQ(ratings[0], 800);
    EXPECT_EQ(gains[0], 0);
    for (std::size_t i = 0; i < gains.size(); ++i) EXPECT_EQ(ratings[i], before[i] + gains[i]);
}

TEST(DevelopRatings, StrayRatingsDoNotWrapTheGain) {
    Rng rng = derive_stream(3, 3);
    std::vector<std::int32_t> ratings{std::numeric_limits<std::int32_t>::min(), 500, 500, 500, 500};
    const std::vector<std::int32_t> gains = develop_ratings(ratings, Position::SP, Grade::C, 1.0, kNoNoise, rng);
    EXPECT_EQ(ratings[0], 200);
    EXPECT_EQ(gains[0], std::numeric_limits<std::int32_t>::max());
}

TEST(DevelopRatings, WrongSetIsAFatalError) {
    Rng rng = derive_stream(1, 1);
    std::vector<std::int32_t> pitcher(5, 500);
    EXPECT_EQ(test::thrown_message<FatalError>(
                  [&] { develop_ratings(pitcher, Position::SS, Grade::C, 1.0, kGrowthParams, rng); }),
              "wrong rating set for SS");
}

}  // namespace
}  // namespace bt
