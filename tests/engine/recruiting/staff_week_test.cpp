/*
 * Checks the week a recruiting staff plans for the user: which recruits to scout and whom to
 * pitch. Candidates are built from the interest table, targets are chosen among them, and scouting
 * goes through the targets first until capacity runs out. Pitches go to targets not yet pitched
 * this week, and their gains come from a random stream fixed by seed, year, week and recruit. The
 * last test feeds a plan's results back into the world and expects a second plan to be empty.
 */
#include "engine/recruiting/ai/staff_week.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/recruiting/pitch/pitch_game.hpp"
#include "engine/recruiting/ranking.hpp"
#include "tests/engine/recruiting/seeded_world.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::program;
using testing::recruit;

TEST(StaffWeek, CandidatesTakeTheBestOtherProgramAsRival) {
    const RecruitingWorld w =
        testing::world({program(1), program(2), program(3)}, {recruit(10, Position::C, 4)}, {{30, 70, 50}});
    EXPECT_EQ(user_candidates(w, 0), (std::vector<TargetCandidate>{{10, 1.0, 30, 70, 4}}));
    // The second argument is an index into the programs. Program 2 has 70 itself, so its rival is
    // the better of 30 and 50.
    EXPECT_EQ(user_candidates(w, 1)[0].rival, 50);
    const RecruitingWorld alone = testing::world({program(1)}, {recruit(10)}, {{-30}});
    // With no other program the rival is 0, not the program's own -30.
    EXPECT_EQ(user_candidates(alone, 0)[0].rival, 0);
    const RecruitingWorld low = testing::world({program(1), program(2)}, {recruit(10)}, {{5, -40}});
    // A negative rival is kept as it is and not raised to 0.
    EXPECT_EQ(user_candidates(low, 0)[0].rival, -40);
}

TEST(StaffWeek, PitchedThisYearFromTheWorldsGains) {
    RecruitingWorld w =
        testing::world({program(1), program(2)}, {recruit(10), recruit(11), recruit(12)}, {{0, 0}, {0, 0}, {0, 0}});
    w.pitch_gains = {{{12, 1}, 0}, {{10, 1}, 4}, {{11, 2}, 9}};
    // A gain of 0 still means he was pitched, so 12 is included. The result is in id order.
    EXPECT_EQ(pitched_this_year(w, 1), (std::vector<std::int64_t>{10, 12}));
    EXPECT_TRUE(pitched_this_year(w, 5).empty());
}

TEST(StaffWeek, ScoutingOrderTargetedThenValueThenNationalRank) {
    std::vector<ScoutingEntry> entries{
        {5.0, false, 0}, {0.1, true, 1}, {2.0, true, 2}, {2.0, true, 3}, {9.0, false, 4},
    };
    // Indexed by class index, so recruit 2 has rank 4 and recruit 3 has rank 2.
    const std::vector<std::uint64_t> national{1, 5, 4, 2, 3};
    scouting_order(entries, national);
    std::vector<std::size_t> order;
    for (const ScoutingEntry& e : entries) order.push_back(e.class_index);
    // Recruits 2 and 3 tie at 2.0 and the better rank puts 3 ahead. Recruit 4 has the highest
    // value of all but is not targeted, so he follows the three who are.
    EXPECT_EQ(order, (std::vector<std::size_t>{3, 2, 1, 4, 0}));

    // The value: star weight x need x win chance, the chance not squared.
    const ScoutingEntry e = scouting_entry({10, 0.5, 50, 50, 5}, 7, true, 12.0, 0);
    // Equal interest of 50 gives a win chance of 0.5, so the value is 1.625; squaring the chance
    // would halve it.
    EXPECT_DOUBLE_EQ(e.value, 6.5 * 0.5 * 0.5);
    EXPECT_TRUE(e.targeted);
    EXPECT_EQ(e.class_index, 7U);
}

TEST(StaffWeek, PitchedTargetsAreDroppedInOrder) {
    // The order of the targets is kept, and 44, who is not a target, has no effect.
    EXPECT_EQ(drop_pitched_targets(std::vector<std::int64_t>{5, 3, 9, 1}, {9, 5, 44}),
              (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(weeks_left(1), 3U);
    EXPECT_EQ(weeks_left(4), 0U);
    // Past week 4 the count stays at 0 and does not wrap around.
    EXPECT_EQ(weeks_left(5), 0U);
}

TEST(StaffWeek, TheGainIsTheAutomaticGameOnThePitchStream) {
    for (std::int64_t recruit_id = 1; recruit_id <= 50; ++recruit_id) {
        Rng rng = pitch_stream(8, 2030, 2, recruit_id);
        // The deal and the play draw from the same stream one after the other, so the deal has to
        // come first for the gain to match.
        PitchGame game = deal_pitch(64, kPitchRules, rng);
        EXPECT_EQ(staff_pitch_gain(8, 2030, 2, recruit_id, 64), auto_play_pitch(game, rng));
    }
}

// The user's program is the first of a small seeded world; its coaches have `pitches` each.
StaffWeekInput input_for(std::uint32_t week, std::uint64_t scouting_left, std::uint32_t pitches) {
    StaffWeekInput input;
    input.week = week;
    input.g50 = 12.0;
    input.scouting_left = scouting_left;
    input.staff = {{501, 40, pitches}, {502, 90, pitches}};
    return input;
}

TEST(StaffWeek, ScoutsUpToTheCapacityInScoutingOrder) {
    RecruitingWorld w = testing::seeded_world(3, 4, 12);
    // Seeded limits are 12 at most, so this gives the program room to want recruits.
    w.programs[0].roster_limit = 30;
    StaffWeekInput input = input_for(1, 3, 2);
    // He already has a report, so the plan must leave him out however high he would stand.
    input.scouted = {w.recruits[4].id};
    const StaffWeekPlan plan = plan_staff_week(w, input);
    ASSERT_EQ(plan.scout.size(), 3U);

    // The same first three by the order itself.
    const std::vector<TargetCandidate> candidates = user_candidates(w, 0);
    const std::vector<std::int64_t> targets =
        choose_recruiting_targets(pitched_this_year(w, w.programs[0].id), candidates, 30, 12.0, 3, kTargetingParams);
    std::vector<ScoutingEntry> entries;
    for (std::size_t r = 0; r < w.recruits.size(); ++r) {
        if (r == 4) continue;
        const bool targeted = std::find(targets.begin(), targets.end(), w.recruits[r].id) != targets.end();
        // Candidates are in class order, so r serves for both. The 3 is the weeks left after week
        // 1.
        entries.push_back(scouting_entry(candidates[r], r, targeted, 12.0, 3));
    }
    scouting_order(entries, rank_class_recruits(w.seed, w.recruits).national);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(plan.scout[i], entries[i].class_index);
    EXPECT_EQ(std::count(plan.scout.begin(), plan.scout.end(), 4U), 0);

    EXPECT_TRUE(plan_staff_week(w, input_for(1, 0, 2)).scout.empty());
    // This input has nobody scouted, so a capacity of 100 is cut to the 12 recruits of the class.
    EXPECT_EQ(plan_staff_week(w, input_for(1, 100, 2)).scout.size(), w.recruits.size());
}

TEST(StaffWeek, ASecondRunWithNothingBetweenFindsNothingLeft) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RecruitingWorld w = testing::seeded_world(seed, 3, 15);
        w.programs[0].roster_limit = 6 + static_cast<std::int64_t>(seed % 3);
        // Weeks 1 to 4 in turn, so the last week, with none left after it, is covered too.
        const std::uint32_t week = 1 + static_cast<std::uint32_t>(seed % 4);
        StaffWeekInput input = input_for(week, 4, 3);
        const StaffWeekPlan first = plan_staff_week(w, input);

        // What the first run leaves in the save, loaded again: reports, pitches and their gains.
        for (const std::size_t r : first.scout) input.scouted.insert(w.recruits[r].id);
        // The count is unsigned, so this relies on the plan keeping within the capacity it was
        // given.
        input.scouting_left -= first.scout.size();
        for (const PlannedPitch& pitch : first.pitches) {
            const auto coach = std::find_if(input.staff.begin(), input.staff.end(),
                                            [&](const PitchCoach& c) { return c.coach_id == pitch.coach_id; });
            ASSERT_NE(coach, input.staff.end());
            // Also keeps the decrement below from wrapping: a plan may not use a coach more often
            // than he has pitches.
            ASSERT_GT(coach->pitches, 0U);
            --coach->pitches;
            input.pitched_this_week.insert(pitch.recruit_id);
            // The stream is fixed by its keys, so the gain can be worked out here without the plan
            // reporting it.
            const std::int32_t gain = staff_pitch_gain(w.seed, w.year, week, pitch.recruit_id, coach->recruiting);
            EXPECT_GE(gain, 0);
            // The entry is made even when the gain is 0, which is what marks the recruit as
            // pitched this year.
            w.pitch_gains[{pitch.recruit_id, w.programs[0].id}] += gain;
            // Column 0 is the user's program. The interest must rise with the gain, as the next
            // plan weighs targets by it.
            w.interest[*find_recruit(w, pitch.recruit_id)][0] += gain;
        }
        const StaffWeekPlan second = plan_staff_week(w, input);
        // With 15 recruits and a capacity of 4 the first run used up all its reports.
        EXPECT_TRUE(second.scout.empty()) << seed;
        EXPECT_TRUE(second.pitches.empty()) << seed;
    }
}

}  // namespace
}  // namespace bt::recruiting
