/*
 * Checks how a player's throwing and batting hands are drawn. The first output decides the throw
 * against a probability set by position, and the second decides the bat against limits that depend
 * on the throwing hand. Uniform values come from the top 24 bits of an output, so the tests place
 * chosen values in those bits to land on either side of a limit, and then confirm the shares over
 * many free draws.
 */
#include "engine/world/generated_player.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

// The output whose uniform value is the least one of 24 bits not below `u`.
std::uint32_t output_for(double u) { return static_cast<std::uint32_t>(std::ceil(u * 0x1p24)) << 8; }

TEST(Hands, CatchersAndMiddleInfieldersThrowRight) {
    for (const Position position : {Position::C, Position::SecondBase, Position::SS, Position::ThirdBase}) {
        EXPECT_EQ(left_throw_probability(position), 0.0);
        // Uniform 0 is the smallest possible draw. It still has to give a right-handed throw at
        // probability 0, so the comparison must be strictly less than.
        Rng lowest = test::stream_with_outputs(0, 0);  // uniform 0 for the throw
        EXPECT_EQ(draw_hands(position, lowest).throws, Hand::Right) << to_text(position);
    }
    EXPECT_EQ(left_throw_probability(Position::FirstBase), 0.25);
    EXPECT_EQ(left_throw_probability(Position::DH), 0.25);
    EXPECT_EQ(left_throw_probability(Position::SP), 0.3);
    EXPECT_EQ(left_throw_probability(Position::RP), 0.3);
}

TEST(Hands, ThresholdsOfThrowsAndBats) {
    struct Case {
        Position position;
        double throw_u;
        double bat_u;
        Hand throws;
        Hand bats;
    };
    // Left-handed throwers bat left up to 0.88, switch up to 0.92 and right above. For
    // right-handed throwers the limits are 0.29 and 0.34. A value on a limit belongs to the next
    // group, as 0.25 for LF shows by throwing right.
    const Case cases[] = {
        {Position::SP, 0.29, 0.87, Hand::Left, Hand::Left},    {Position::SP, 0.29, 0.88, Hand::Left, Hand::Switch},
        {Position::SP, 0.29, 0.91, Hand::Left, Hand::Switch},  {Position::SP, 0.29, 0.92, Hand::Left, Hand::Right},
        {Position::SP, 0.30, 0.10, Hand::Right, Hand::Left},   {Position::LF, 0.2, 0.5, Hand::Left, Hand::Left},
        {Position::LF, 0.25, 0.28, Hand::Right, Hand::Left},   {Position::LF, 0.25, 0.29, Hand::Right, Hand::Switch},
        {Position::LF, 0.25, 0.33, Hand::Right, Hand::Switch}, {Position::LF, 0.25, 0.34, Hand::Right, Hand::Right},
    };
    for (const Case& c : cases) {
        // The order matters: the throw value must come first, since it selects the limits used for
        // the bat.
        Rng rng = test::stream_with_outputs(output_for(c.throw_u), output_for(c.bat_u));
        const Hands hands = draw_hands(c.position, rng);
        EXPECT_EQ(hands.throws, c.throws) << c.throw_u << " " << c.bat_u;
        EXPECT_EQ(hands.bats, c.bats) << c.throw_u << " " << c.bat_u;
    }
}

TEST(Hands, LeftHandedThrowersMostlyBatLeft) {
    Rng rng = rng_new(21, kDerivedStreamIncrement);
    int lefties = 0;
    int left_bats = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const Hands hands = draw_hands(Position::RP, rng);
        // Bats are counted among left-handed throwers only, because 0.88 is a share of that group.
        if (hands.throws == Hand::Left) {
            ++lefties;
            left_bats += hands.bats == Hand::Left ? 1 : 0;
        }
    }
    // The standard error is about 0.003 over 20000 draws, and about 0.004 for the bats of some
    // 6000 lefties below.
    EXPECT_NEAR(static_cast<double>(lefties) / draws, 0.3, 0.015);
    EXPECT_NEAR(static_cast<double>(left_bats) / lefties, 0.88, 0.015);
}

}  // namespace
}  // namespace bt
