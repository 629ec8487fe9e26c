/*
 * Exercises the recruiting AI from interest numbers to planned pitches. A world's interest table
 * is reduced to the top two programs per recruit, which supply the rival in each candidate; the
 * chance of winning comes from the margin over that rival and feeds both the choice of targets and
 * the pitch assignment. The later tests take hand-written candidates instead of a world, so their
 * scores can be worked out on paper.
 */
#include "engine/recruiting/ai/targeting.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::add_depth;
using testing::program;
using testing::recruit;

// The rival interest reported when a program has no competitor for a recruit. Subtracting it in 32
// bits would overflow, so the extreme rows below depend on wider arithmetic.
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();

TEST(WinChance, LogisticInTheMarginOverTheWeeksLeft) {
    struct Case {
        std::int32_t interest;
        std::int32_t rival;
        double g50;
        std::uint32_t weeks_left;
        double expected;
    };
    // The expected values follow 1 / (1 + exp(-1.7 * margin / divisor)), with the divisor g50
    // times the weeks left but not under 1. In the row with g50 0.25 and 3 weeks, 0.75 is raised
    // to 1, so margin -6 gives exp(10.2). With 0 weeks left the same floor prevents a division by
    // zero.
    const Case cases[] = {
        {49, 50, 12.0, 0, 0.1545},
        {50, 50, 12.0, 0, 0.5},
        {51, 50, 12.0, 0, 0.8455},
        {50, 62, 4.0, 3, 1.0 / (1.0 + std::exp(1.7))},    // margin -12 over 12
        {50, 56, 0.25, 3, 1.0 / (1.0 + std::exp(10.2))},  // the divisor is at least 1
        {100, kLowest, 12.0, 0, 1.0},                     // no rival: no overflow, a certain win
        {kLowest, std::numeric_limits<std::int32_t>::max(), 12.0, 3, 0.0},
    };
    for (const Case& c : cases) {
        // The tolerance covers expectations rounded to four decimals: margin -1 really gives about
        // 0.15447, not 0.1545.
        EXPECT_NEAR(win_chance(c.interest, c.rival, c.g50, c.weeks_left), c.expected, 5e-5)
            << c.interest << " vs " << c.rival;
    }
}

TEST(LeaderTable, HighestAndSecondWithTiesToTheLowerIndex) {
    const RecruitingWorld w =
        testing::world({program(1), program(2), program(3)}, {recruit(10), recruit(11), recruit(12)},
                       {{40, 55, 55}, {70, 10, 20}, {5, 5, 5}});
    const std::vector<InterestLeaders> table = build_leader_table(w);
    // Each entry holds the highest interest and its program index, then the second and its index.
    // A program's rival is the top entry unless it holds that place itself, in which case it is
    // the second.
    EXPECT_EQ(table[0], (InterestLeaders{55, 1, 55, 2}));
    EXPECT_EQ(rival_interest(table[0], 1), 55);  // tied leaders see each other: margin 0
    EXPECT_EQ(rival_interest(table[0], 2), 55);
    EXPECT_EQ(rival_interest(table[0], 0), 55);
    EXPECT_EQ(table[1], (InterestLeaders{70, 0, 20, 2}));
    EXPECT_EQ(rival_interest(table[1], 0), 20);
    EXPECT_EQ(rival_interest(table[1], 1), 70);
    EXPECT_EQ(table[2], (InterestLeaders{5, 0, 5, 1}));

    const RecruitingWorld alone = testing::world({program(1)}, {recruit(10)}, {{40}});
    const std::vector<InterestLeaders> single = build_leader_table(alone);
    EXPECT_EQ(rival_interest(single[0], 0), kLowest);
    // Carries the missing rival through candidate building into the chance, so the sentinel has to
    // survive the whole path and still come out as a certain win.
    const std::vector<TargetCandidate> candidates = build_target_candidates(alone, 0, single);
    EXPECT_DOUBLE_EQ(win_chance(candidates[0].interest, candidates[0].rival, 10.0, 0), 1.0);
}

TEST(TargetCandidates, NeedInterestRivalAndStarsPerRecruit) {
    std::vector<RecruitProgram> programs{program(1), program(2)};
    // Three players already at C push the need there down to 0.1, while SP, with no depth, stays
    // at 1.0. The depth goes to index 1, the program the candidates are built for.
    add_depth(programs[1], Position::C, 3);
    const RecruitingWorld w =
        testing::world(programs, {recruit(10, Position::C, 4), recruit(11, Position::SP, 2)}, {{30, 35}, {60, 20}});
    const std::vector<InterestLeaders> leaders = build_leader_table(w);
    EXPECT_EQ(build_target_candidates(w, 1, leaders),
              (std::vector<TargetCandidate>{{10, 0.1, 35, 30, 4}, {11, 1.0, 20, 60, 2}}));
}

// Candidates with margins chosen for week 4 (divisor 1): 0 gives 0.5, -1 gives 0.1545 (below 0.25).
std::vector<TargetCandidate> week_four_candidates() {
    return {
        {1, 1.0, 50, 50, 3},  // p 0.5, score 0.25 * 2.7
        {2, 1.0, 49, 50, 5},  // p 0.1545: never a new target
        {3, 0.5, 55, 50, 5},  // p ~1, score 3.25
        {4, 1.0, 50, 50, 3},  // the same score as 1
        {5, 1.0, 60, 50, 1},  // p ~1, score 1.0
    };
}

TEST(ChooseTargets, CarriedFirstThenTheBestByScore) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> carry;
        std::uint64_t open_spots;
        std::vector<std::int64_t> expected;
    };
    // Twice the open spots is the room, and carried targets use it up first. With 4, 2 and 1
    // carried and 2 spots open, the room is 4: 2 is dropped for its chance, 1 and 4 stay, and 3
    // and 5 fill the remaining two places. New picks rank 3.25, 1.0, then 0.675 for both 1 and 4.
    const Case cases[] = {
        {"week one: the best ceil(2 x open) by score, ids on ties", {}, 2, {3, 5, 1, 4}},
        {"no open spot and nothing carried: nobody", {}, 0, {}},
        {"carried targets come first in candidate order", {4, 2, 1}, 2, {1, 4, 3, 5}},
        {"a carried target below the lowest chance is dropped", {2}, 1, {3, 5}},
        {"carried targets are never cut", {5, 4, 3, 1}, 1, {1, 3, 4, 5}},
        {"no open spot: only the carried", {4}, 0, {4}},
        {"more room than candidates", {}, 40, {3, 5, 1, 4}},
    };
    const std::vector<TargetCandidate> candidates = week_four_candidates();
    for (const Case& c : cases) {
        // Zero weeks left keeps the divisor at 1 whatever g50 is, which the chances noted beside
        // the candidates rely on.
        EXPECT_EQ(choose_recruiting_targets(c.carry, candidates, c.open_spots, 9.0, 0, kTargetingParams), c.expected)
            << c.what;
    }
}

TEST(AssignPitches, BestTargetToTheBestRecruiter) {
    const std::vector<TargetCandidate> candidates = week_four_candidates();
    // Scores (1 - p) * need * weight * p, no lowest chance here: 2 at 0.849, 1 and 4 at 0.675, 3 at
    // 0.0007, 5 near 0. The coaches by rating, then id: 10 has no pitch, 20 takes two, 30 two, 5 gets none.
    const std::vector<std::int64_t> targets{5, 3, 4, 2, 1};
    // Coach 10 is rated highest but has no pitches, so he must be passed over without using up a
    // target. Coaches 30 and 20 are level at 60 and listed against id order, which makes the id
    // tie-break visible. Likewise targets 1 and 4 score the same and 4 is listed first, yet 1 is
    // served first.
    const std::vector<PitchCoach> staff{{30, 60, 2}, {10, 80, 0}, {20, 60, 2}};
    EXPECT_EQ(assign_recruiting_pitches(targets, candidates, 9.0, staff, 0, kTargetingParams),
              (std::vector<PlannedPitch>{{2, 20}, {1, 20}, {4, 30}, {3, 30}}));

    EXPECT_TRUE(assign_recruiting_pitches(targets, candidates, 9.0, {}, 0, kTargetingParams).empty());
    EXPECT_TRUE(assign_recruiting_pitches({}, candidates, 9.0, staff, 0, kTargetingParams).empty());
}

TEST(PitchStaff, BaseAllowanceAndTheBonusForTheFirstCoach) {
    const std::vector<StaffCoach> staff{{7, 24}, {3, 100}, {9, 50}};
    // The bonus goes to the first coach in list order, not the best rated: coach 7, rated 24, gets
    // 2 + 10 = 12, while the coach rated 100 keeps his 6.
    EXPECT_EQ(build_pitch_staff(staff, 10), (std::vector<PitchCoach>{{7, 24, 12}, {3, 100, 6}, {9, 50, 4}}));
    EXPECT_EQ(build_pitch_staff(staff, 0).front().pitches, 2U);
    EXPECT_TRUE(build_pitch_staff({}, 10).empty());
}

}  // namespace
}  // namespace bt::recruiting
