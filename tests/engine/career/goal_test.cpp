/*
 * Checks how an expectation is turned into a goal, meaning a kind and a rank to reach, and how a
 * live rank is compared with the expectation. The goal depends on the number of programs, the size
 * of the tournament field and the expectation, so the tables vary these in turn. Better ranks give
 * the Omaha, super and tournament kinds, and ranks beyond the field become an RPI goal.
 */
#include "engine/career/goal.hpp"

#include <gtest/gtest.h>

#include "engine/career/pace.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// With this field Omaha reaches down to rank 8, super to 16 and tournament to 64. An expectation
// below the last rank's score of 15 still gives the last rank, 310.
TEST(GoalForExpectation, ThreeHundredTenProgramsWithAFieldOf64) {
    const struct {
        double expectation;
        Goal goal;
    } cases[] = {
        {99, {GoalKind::Omaha, 3}},       {95, {GoalKind::Omaha, 8}},       {90, {GoalKind::Super, 16}},
        {80, {GoalKind::Tournament, 32}}, {70, {GoalKind::Tournament, 57}},  // not rounded
        {60, {GoalKind::Rpi, 80}},        {50, {GoalKind::Rpi, 110}},       {15, {GoalKind::Rpi, 310}},
        {0, {GoalKind::Rpi, 310}},        {99.5, {GoalKind::Omaha, 1}},  // above every rank's score: rank 1, never
                                                                         // tried itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(goal_for_expectation(310, 64, c.expectation), c.goal) << c.expectation;
    }
}

// The same rank can fall under different kinds: rank 10 is a tournament goal in a field of 32, a
// super goal in a field of 16 and an RPI goal in a field of 4.
TEST(GoalForExpectation, KindsFollowTheField) {
    const struct {
        std::uint64_t field;
        double expectation;
        Goal goal;
    } cases[] = {
        {32, 91, {GoalKind::Tournament, 10}},  // a field of 32 has no super goal
        {32, 80, {GoalKind::Tournament, 32}}, {32, 75, {GoalKind::Rpi, 40}},
        {16, 89, {GoalKind::Super, 10}},      {16, 85, {GoalKind::Super, 16}},
        {16, 80, {GoalKind::Rpi, 25}},        {4, 91, {GoalKind::Omaha, 4}},  // below 8 the field bounds omaha
        {4, 88, {GoalKind::Rpi, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(goal_for_expectation(310, c.field, c.expectation), c.goal) << c.field << " " << c.expectation;
    }
}

TEST(GoalForExpectation, RpiRankRoundedUpButCappedAtTheLeague) {
    // Rounding up to a multiple of 5 would give 315, a rank that a league of 312 does not have.
    EXPECT_EQ(goal_for_expectation(312, 64, 0), (Goal{GoalKind::Rpi, 312}));
    EXPECT_EQ(goal_for_expectation(313, 64, 0), (Goal{GoalKind::Rpi, 313}));
    EXPECT_EQ(goal_for_expectation(315, 64, 0), (Goal{GoalKind::Rpi, 315}));
    // Small leagues: one program (or none) always aims at rank 1.
    EXPECT_EQ(goal_for_expectation(1, 64, 99), (Goal{GoalKind::Omaha, 1}));
    EXPECT_EQ(goal_for_expectation(0, 64, 0), (Goal{GoalKind::Omaha, 1}));
    // A field of 0 leaves no tournament kind, so even rank 1 is an RPI goal.
    EXPECT_EQ(goal_for_expectation(1, 0, 0), (Goal{GoalKind::Rpi, 1}));
    EXPECT_EQ(goal_for_expectation(3, 0, 0), (Goal{GoalKind::Rpi, 3}));
}

TEST(GoalForExpectation, WritesKindAndRankUnderRpi) {
    EXPECT_EQ(json::write_text(write_goal({GoalKind::Super, 16})), R"({"kind":"super","rpi":16})");
}

TEST(PaceAgainstExpectation, FourPointsEitherWayIsOnTrack) {
    // The last of 310 ranks scores exactly 15.
    const struct {
        // The limits themselves are on track: 15 - 11 is exactly 4, while 15 - 10.999 is just over
        // and counts as ahead.
        double expectation;
        Pace pace;
    } cases[] = {
        {11.0, Pace::OnTrack},  // +4
        {19.0, Pace::OnTrack},  // -4
        {10.999, Pace::Ahead}, {19.001, Pace::Behind}, {15.0, Pace::OnTrack},
    };
    for (const auto& c : cases) {
        const PaceReading reading = pace_against_expectation(310, 310, 64, c.expectation);
        EXPECT_EQ(reading.pace, c.pace) << c.expectation;
        EXPECT_DOUBLE_EQ(reading.difference, 15.0 - c.expectation);
    }
}

}  // namespace
}  // namespace bt
