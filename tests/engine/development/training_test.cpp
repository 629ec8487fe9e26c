/*
 * Covers a training pick from the choice of rating to the gain that is shown. Rating sets tie a
 * position to its columns, labels and overall weights; train_rating grows one stored rating, in
 * tenths, from a random stream keyed by the pick itself; the AI side ranks a roster and gives each
 * chosen player the rating that weighs most at his position. Expected values are exact where noise
 * is off, while the keyed draws are only compared with each other.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "engine/development/ai_training.hpp"
#include "engine/development/rating_sets.hpp"
#include "engine/development/training_pick.hpp"
#include "tests/support/thrown.hpp"

namespace bt {
namespace {

// Without noise the growth depends on grade, rating and multiplier alone, so the tests can expect
// exact tenths.
constexpr GrowthParams kNoTrainingNoise{.noise = 0.0};
constexpr GrowthMultipliers kEven{.hitters = 1.0, .pitchers = 1.0};

TEST(RatingSets, ColumnsAndLabelsByIndex) {
    EXPECT_EQ(rating_columns(Position::C).size(), 8U);
    EXPECT_EQ(rating_columns(Position::DH)[7], "arm");
    EXPECT_EQ(rating_columns(Position::RP).size(), 5U);
    EXPECT_EQ(rating_columns(Position::SP)[4], "iq");

    // Hitters share one set of eight ratings, with the catcher, infield and outfield gloves at 4,
    // 5 and 6. The same index 4 means IQ for a pitcher, so a label needs the position too.
    EXPECT_EQ(rating_label(Position::C, 4), "C Glove");
    EXPECT_EQ(rating_label(Position::SS, 5), "IF Glove");
    EXPECT_EQ(rating_label(Position::LF, 6), "OF Glove");
    EXPECT_EQ(rating_label(Position::SP, 4), "IQ");
    EXPECT_EQ(rating_label(Position::RP, 2), "Offspeed");
    EXPECT_EQ(test::thrown_message<FatalError>([] { rating_label(Position::SP, 5); }), "no rating 5 for SP");
}

TEST(RatingSets, OverallFromStoredTenths) {
    // 745 shows as 75, 744 as 74: SP 20, 25, 20, 20, 15.
    EXPECT_EQ(player_ovr(Position::SP, std::vector<std::int32_t>{600, 700, 500, 400, 795}), 60);
    // The ratings are rounded before they are weighted: a last rating of 80 gives 59.5, which
    // rounds up to 60, while 79 gives 59.35.
    EXPECT_EQ(player_ovr(Position::SP, std::vector<std::int32_t>{600, 700, 500, 400, 794}), 59);
    EXPECT_EQ(test::thrown_message<FatalError>([] { player_ovr(Position::C, std::vector<std::int32_t>(5, 500)); }),
              "wrong rating set for C");
}

TEST(TrainingPick, GainIsTheRiseAsShown) {
    // A C prospect at m = 1 without noise adds 25 tenths: 500 becomes 525, shown 50 to 53.
    const TrainedRating pick =
        train_rating(5, 2027, 41, 0, Position::FirstBase, Grade::C, 500, kEven, kNoTrainingNoise);
    EXPECT_EQ(pick.rating, 525);
    EXPECT_EQ(pick.gain, 3);

    // A rating at the top still spends the pick, for nothing.
    const TrainedRating top = train_rating(5, 2027, 41, 1, Position::FirstBase, Grade::APlus, 800, kEven);
    // This call leaves the default noise on, yet the result is fixed: no draw can lift a rating
    // past 800 or lower it.
    EXPECT_EQ(top.rating, 800);
    EXPECT_EQ(top.gain, 0);

    // 644 shows as 64; +2.5 gives 646.5, rounded 647, still 65: a rise of one point.
    const TrainedRating small =
        train_rating(5, 2027, 41, 2, Position::SP, Grade::C, 644, {.hitters = 1.0, .pitchers = 0.1}, kNoTrainingNoise);
    // The pitcher multiplier of 0.1 cuts 25 tenths to 2.5. Gain is the difference of the two shown
    // values, so three stored tenths count as a full point here because they cross 64.5.
    EXPECT_EQ(small.rating, 647);
    EXPECT_EQ(small.gain, 1);
}

TEST(TrainingPick, EachSideUsesItsOwnMultiplier) {
    const GrowthMultipliers m{.hitters = 1.2, .pitchers = 0.8};
    // Both calls use the same keys and differ only in position: 25 * 1.2 = 30 tenths for the
    // hitter, 25 * 0.8 = 20 for the pitcher.
    EXPECT_EQ(train_rating(1, 2027, 7, 3, Position::CF, Grade::C, 500, m, kNoTrainingNoise).rating, 530);
    EXPECT_EQ(train_rating(1, 2027, 7, 3, Position::RP, Grade::C, 500, m, kNoTrainingNoise).rating, 520);
}

TEST(TrainingPick, SamePickSameDrawOtherKeysOtherDraws) {
    // Returns the new rating, which stands in for the gain because the start is fixed at 400. A
    // high grade with noise on spreads the results over many tenths, so different draws seldom
    // round to the same value.
    const auto gain = [](std::uint64_t seed, std::int64_t year, std::int64_t player, std::size_t index) {
        return train_rating(seed, year, player, index, Position::SS, Grade::APlus, 400, kEven).rating;
    };
    EXPECT_EQ(gain(11, 2027, 300, 5), gain(11, 2027, 300, 5));
    // The stream is keyed by seed, year, player and rating: across a handful of values of each key the
    // drawn gains are not all the same.
    const auto varies = [&](auto vary) {
        // Two different streams may still round to the same rating, so one differing value among
        // five is enough.
        const std::int32_t first = vary(0);
        for (int k = 1; k < 6; ++k) {
            if (vary(k) != first) return true;
        }
        return false;
    };
    EXPECT_TRUE(varies([&](int k) { return gain(11 + k, 2027, 300, 5); }));
    EXPECT_TRUE(varies([&](int k) { return gain(11, 2027 + k, 300, 5); }));
    EXPECT_TRUE(varies([&](int k) { return gain(11, 2027, 300 + k, 5); }));
    EXPECT_TRUE(varies([&](int k) { return gain(11, 2027, 300, static_cast<std::size_t>(k)); }));
}

TEST(AiTraining, RatingThatWeighsMostAtEachPosition) {
    using P = Position;
    const struct {
        Position position;
        std::size_t index;
    } cases[] = {{P::C, 4},  {P::FirstBase, 1}, {P::SecondBase, 0}, {P::SS, 5}, {P::ThirdBase, 0}, {P::LF, 0},
                 {P::CF, 0}, {P::RF, 0},        {P::DH, 1},         {P::SP, 1}, {P::RP, 1}};
    for (const auto& c : cases) EXPECT_EQ(ai_training_rating(c.position), c.index) << to_text(c.position);
}

TEST(AiTraining, BestPlayersByOverallThenId) {
    // Ids 1 to 14 get overalls 41 to 54, so ranking by overall is the same as counting ids down
    // from 14.
    std::vector<TrainingCandidate> roster;
    for (std::int64_t id = 1; id <= 14; ++id) {
        roster.push_back({.player_id = id, .position = Position::SP, .ovr = static_cast<std::int32_t>(40 + id)});
    }
    roster.push_back({.player_id = 30, .position = Position::C, .ovr = 44});  // ties with player 4

    // Eleven slots: 14 down to 5 make ten, and the eleventh goes to player 4 over player 30 (both 44).
    const std::vector<TrainingChoice> picks = choose_ai_picks(roster, 11);
    ASSERT_EQ(picks.size(), 11U);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(picks[i].player_id, 14 - static_cast<std::int64_t>(i));
    EXPECT_EQ(picks[10], (TrainingChoice{.player_id = 4, .rating_index = 1}));

    const std::vector<TrainingChoice> twelve = choose_ai_picks(roster, 12);
    EXPECT_EQ(twelve.back(), (TrainingChoice{.player_id = 30, .rating_index = 4}));  // the catcher: c_glove

    EXPECT_TRUE(choose_ai_picks(roster, 0).empty());
    EXPECT_TRUE(choose_ai_picks(roster, -3).empty());
    EXPECT_EQ(choose_ai_picks(roster, 100).size(), roster.size());  // one pick each, the rest lapse
}

}  // namespace
}  // namespace bt
