#include "engine/recruiting/ai/signing.hpp"

#include <gtest/gtest.h>

#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::add_depth;
using testing::program;
using testing::recruit;

TEST(MinimumSigningStars, ByPrestigeInTheFirstTwoWaves) {
    const std::tuple<std::int64_t, std::uint32_t, std::uint8_t> cases[] = {
        {0, 1, 1},  {29, 1, 1}, {30, 2, 2},  {59, 1, 2},  {60, 1, 3}, {75, 2, 3},
        {89, 1, 3}, {90, 1, 4}, {250, 1, 4}, {-40, 1, 1}, {75, 3, 1}, {99, 9, 1},
    };
    for (const auto& [prestige, wave, stars] : cases) {
        EXPECT_EQ(minimum_signing_stars(prestige, wave), stars) << prestige << " in wave " << wave;
    }
}

class ChooseSignings : public ::testing::Test {
protected:
    // Program 1 (prestige 75) leads: an outfielder with 5 stars, infielders with 3, a 2-star catcher and a
    // 1-star pitcher. Its outfield is full; the infield needs 2.
    ChooseSignings() {
        RecruitProgram p = program(1, 40, 75);
        add_depth(p, Position::LF, 7);
        add_depth(p, Position::SS, 6);
        add_depth(p, Position::C, 2);
        add_depth(p, Position::SP, 16);
        world_ =
            testing::world({p},
                           {recruit(20, Position::CF, 5), recruit(21, Position::SS, 3), recruit(22, Position::C, 2),
                            recruit(23, Position::SP, 1), recruit(24, Position::ThirdBase, 3)},
                           {{0}, {0}, {0}, {0}, {0}});
    }

    std::vector<std::int64_t> choose(std::uint32_t open, std::uint32_t wave, const PositionCounts& committed = {}) {
        return choose_signings(world_, 1, led_, committed, open, wave);
    }

    RecruitingWorld world_;
    std::vector<std::int64_t> led_{20, 21, 22, 23, 24};
};

TEST_F(ChooseSignings, FiveStarsForAFullGroupAfterANeedScoreJustBelow) {
    // 5-star outfielder: 0.5 x 6.5 = 3.25; 3-star infielder with need 2: 1.2 x 2.7 = 3.24.
    EXPECT_EQ(choose(1, 1), (std::vector<std::int64_t>{20}));
    // Then the infielders by id (the need drops to 1, then to 0); the catcher has 2 stars and prestige 75
    // asks for 3 in the first waves.
    EXPECT_EQ(choose(5, 2), (std::vector<std::int64_t>{20, 21, 24}));
}

TEST_F(ChooseSignings, FromWaveThreeAnyLedRecruitWithAUse) {
    // The catcher (need 1: 1.1 x 1.7 = 1.87) now counts; the pitcher's group is full and he has 1 star.
    EXPECT_EQ(choose(5, 3), (std::vector<std::int64_t>{20, 21, 24, 22}));
}

TEST_F(ChooseSignings, CommitmentsUseUpTheNeed) {
    PositionCounts committed{};
    committed[enum_index(Position::SecondBase)] = 1;
    committed[enum_index(Position::C)] = 1;
    EXPECT_EQ(choose(5, 3, committed), (std::vector<std::int64_t>{20, 21}));
}

TEST_F(ChooseSignings, NothingWithoutAnOpenSlotOrForAnUnknownProgram) {
    EXPECT_TRUE(choose(0, 3).empty());
    EXPECT_TRUE(choose_signings(world_, 99, led_, {}, 5, 3).empty());
    EXPECT_TRUE(choose_signings(world_, 1, {}, {}, 5, 3).empty());
    EXPECT_EQ(choose_signings(world_, 1, std::vector<std::int64_t>{404, 21}, {}, 5, 3),
              (std::vector<std::int64_t>{21}));
}

TEST_F(ChooseSignings, EqualScoresGoToTheLowerId) {
    led_ = {24, 21};
    EXPECT_EQ(choose(1, 1), (std::vector<std::int64_t>{21}));
}

}  // namespace
}  // namespace bt::recruiting
