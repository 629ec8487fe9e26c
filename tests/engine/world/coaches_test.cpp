/*
 * Checks how coaching staffs and free-agent coaches are generated from a random stream. A
 * program's prestige sets a rating centre, a normal deviate spreads each rating around it, and the
 * result is rounded and limited to 1 to 99. The order test repeats the draws on a copy of the
 * stream and compares the final states, so a draw added, dropped or moved makes it fail. The
 * remaining tests check roles, exact rounding and the averages over many staffs.
 */
#include "engine/world/coaches.hpp"

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "tests/support/world.hpp"

namespace bt {
namespace {

TEST(Coaches, StaffIsOneHeadCoachThenThreeAssistants) {
    Rng rng = rng_new(42, increments::kWorld);
    // Both ends and the middle of the prestige scale share one stream, so the three staffs come
    // from different draws.
    for (const std::uint8_t prestige : {0, 50, 99}) {
        const auto staff = generate_program_coaches(test::world_data(), prestige, rng);
        EXPECT_EQ(staff[0].role, CoachRole::Head);
        for (std::size_t i = 1; i < staff.size(); ++i) EXPECT_EQ(staff[i].role, CoachRole::Assistant);
        for (const GeneratedCoach& coach : staff) {
            EXPECT_FALSE(coach.first_name.empty());
            EXPECT_FALSE(coach.last_name.empty());
            for (const int rating : {coach.recruiting, coach.scouting, coach.development}) {
                EXPECT_GE(rating, 1);
                EXPECT_LE(rating, 99);
            }
        }
    }
    EXPECT_EQ(to_text(CoachRole::Head), "head");
    EXPECT_EQ(to_text(CoachRole::Assistant), "assistant");
}

TEST(Coaches, CentreAndRounding) {
    EXPECT_EQ(coach_rating_centre(0), 35.0);
    EXPECT_EQ(coach_rating_centre(50), 50.0);
    EXPECT_DOUBLE_EQ(coach_rating_centre(99), 64.7);
    EXPECT_EQ(coach_rating(coach_rating_centre(99), 0.0), 65);
    struct Case {
        double raw;
        int rating;
    };
    // Raw values below 1.5 give 1, from 98.5 up 99; halves round away from zero.
    const Case cases[] = {{-40.0, 1},  {0.0, 1},    {0.5, 1},   {1.49, 1},  {1.5, 2},   {49.5, 50},
                          {49.49, 49}, {98.49, 98}, {98.5, 99}, {99.0, 99}, {140.0, 99}};
    // A deviate of 0 adds nothing, so the raw value goes straight to rounding and the limits.
    for (const Case& c : cases) EXPECT_EQ(coach_rating(c.raw, 0.0), c.rating) << c.raw;
    // One standard deviation is worth 12 points in either direction.
    EXPECT_EQ(coach_rating(50.0, 1.0), 62);
    EXPECT_EQ(coach_rating(50.0, -1.0), 38);
}

// The draw order is part of the contract: per coach first name, last name, recruiting, scouting,
// development, the head coach first.
TEST(Coaches, DrawOrder) {
    const WorldData& world = test::world_data();
    Rng rng = rng_new(2027, increments::kWorld);
    // Copied before the first draw, so both streams start from the same state.
    Rng replay = rng;
    const auto staff = generate_program_coaches(world, 70, rng);
    for (const GeneratedCoach& coach : staff) {
        EXPECT_EQ(coach.first_name, draw_name(world.coach_first_names, replay));
        EXPECT_EQ(coach.last_name, draw_name(world.surnames, replay));
        EXPECT_EQ(coach.recruiting, coach_rating(coach_rating_centre(70), rng_normal(replay)));
        EXPECT_EQ(coach.scouting, coach_rating(coach_rating_centre(70), rng_normal(replay)));
        EXPECT_EQ(coach.development, coach_rating(coach_rating_centre(70), rng_normal(replay)));
    }
    // Equal states show that nothing else was drawn, for example for the role.
    EXPECT_EQ(rng.state, replay.state);

    // Continues on the same stream. A free agent has no program, so the ratings are drawn around a
    // fixed 40.
    const GeneratedCoach pooled = generate_free_agent_coach(world, rng);
    EXPECT_EQ(pooled.role, CoachRole::Assistant);
    EXPECT_EQ(pooled.first_name, draw_name(world.coach_first_names, replay));
    EXPECT_EQ(pooled.last_name, draw_name(world.surnames, replay));
    EXPECT_EQ(pooled.recruiting, coach_rating(40.0, rng_normal(replay)));
    EXPECT_EQ(pooled.scouting, coach_rating(40.0, rng_normal(replay)));
    EXPECT_EQ(pooled.development, coach_rating(40.0, rng_normal(replay)));
    EXPECT_EQ(rng.state, replay.state);
}

TEST(Coaches, StrongerProgramsGetBetterStaffs) {
    Rng rng = rng_new(7, increments::kWorld);
    double weak = 0.0;
    double strong = 0.0;
    for (int i = 0; i < 200; ++i) {
        for (const GeneratedCoach& c : generate_program_coaches(test::world_data(), 10, rng)) weak += c.development;
        for (const GeneratedCoach& c : generate_program_coaches(test::world_data(), 90, rng)) strong += c.development;
    }
    // 200 programs with four coaches each give 800 ratings. The centres are 35 + 3 = 38 and 35 +
    // 27 = 62. With a spread of 12 the mean of 800 has a standard error of about 0.42, which makes
    // 1.5 a wide margin.
    EXPECT_NEAR(weak / 800.0, 38.0, 1.5);
    EXPECT_NEAR(strong / 800.0, 62.0, 1.5);
}

}  // namespace
}  // namespace bt
