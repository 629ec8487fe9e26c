#include "engine/career/grading.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace bt {
namespace {

constexpr std::int64_t kYear = 2030;

GradingLeague league() {
    GradingLeague l;
    l.seed = 7;
    l.year = kYear;
    l.programs = 310;
    l.field = 64;
    l.coach_firing = true;
    l.class_ranks = ProgramPlaces{{1, 30}, {2, 10}, {3, 1}};
    l.expected_class_ranks = ProgramPlaces{{1, 15}, {2, 40}, {3, 2}};
    return l;
}

// A coach of program 1 who has coached the whole season just closed.
CoachSeason coach(std::int64_t hired_year) {
    CoachSeason c;
    c.coach_id = 11;
    c.program_id = 1;
    c.hired_year = hired_year;
    c.hire_prestige = 60;
    c.prestige_before = 70;
    c.rpi_rank = 310;
    c.finish = Finish::None;
    return c;
}

TEST(ExpectedClassRanks, ByPrestigeThenLowerId) {
    const std::vector<ProgramPrestige> programs{{4, 50}, {9, 70}, {2, 50}, {7, 10}};
    EXPECT_EQ(expected_class_ranks(programs), (ProgramPlaces{{9, 1}, {2, 2}, {4, 3}, {7, 4}}));
    EXPECT_EQ(expected_class_ranks({}), ProgramPlaces{});
}

TEST(RecruitingPart, FourTimesTheLogOfExpectedOverActualHeldTo6) {
    const struct {
        std::int64_t class_rank;
        std::int64_t expected;
        double part;
    } cases[] = {
        {20, 20, 0.0},  {10, 20, 4.0},  {30, 15, -4.0}, {10, 40, 6.0},  // four times better reaches the cap
        {40, 10, -6.0}, {200, 1, -6.0}, {0, 1, 0.0},    {-3, -9, 0.0},  // ranks below 1 count as 1
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(recruiting_part(c.class_rank, c.expected), c.part) << c.class_rank;
}

TEST(EvaluateHeadCoach, AFullSeasonOfTheUsersCoach) {
    CoachSeason c = coach(2027);
    c.users = true;
    c.preseason_rank = 20;
    c.rpi_rank = 12;
    c.finish = Finish::Super;
    c.earlier_grades = {2.0, -3.0};
    c.titles = 1;
    const Evaluation e = evaluate_head_coach(league(), c);
    EXPECT_EQ(e.coach_id, 11);
    EXPECT_EQ(e.year, kYear);
    EXPECT_EQ(e.program_id, 1);
    EXPECT_NEAR(e.expectation, 78.452024, 1e-6);  // the base of prestige 70 (hire prestige 60 lies below)
    EXPECT_NEAR(e.score, 93.262771, 1e-6);
    EXPECT_EQ(e.recruiting, -4.0);  // class 30 against an expected 15
    EXPECT_EQ(e.class_rank, 30);
    EXPECT_EQ(e.expected_class_rank, 15);
    EXPECT_NEAR(e.grade, 10.810747, 1e-6);
    EXPECT_EQ(e.security, 71);
    EXPECT_EQ(e.seasons, 4);
    EXPECT_EQ(e.outcome, Outcome::Kept);
    EXPECT_EQ(e.points, 13);
}

TEST(EvaluateHeadCoach, AFirstSeasonHasNoRecruitingPartAndCannotBeFired) {
    CoachSeason c = coach(kYear);
    c.users = true;
    const Evaluation e = evaluate_head_coach(league(), c);
    EXPECT_EQ(e.expectation, 70.0);  // no preseason rank: the base alone
    EXPECT_EQ(e.score, 15.0);
    EXPECT_EQ(e.recruiting, std::nullopt);
    EXPECT_EQ(e.class_rank, std::nullopt);
    EXPECT_EQ(e.expected_class_rank, std::nullopt);
    EXPECT_EQ(e.grade, -55.0);
    EXPECT_EQ(e.security, 0);
    EXPECT_EQ(e.seasons, 1);
    EXPECT_EQ(e.outcome, Outcome::Kept);
    EXPECT_EQ(e.points, 0);
}

TEST(EvaluateHeadCoach, RecruitingCountsOnlyWithClassRanksAndAnEarlierHire) {
    CoachSeason c = coach(2029);
    c.program_id = 2;
    EXPECT_EQ(evaluate_head_coach(league(), c).recruiting, 6.0);
    GradingLeague no_classes = league();
    no_classes.class_ranks.reset();
    const Evaluation e = evaluate_head_coach(no_classes, c);
    EXPECT_EQ(e.recruiting, std::nullopt);
    EXPECT_EQ(e.class_rank, std::nullopt);
    // A program missing from either ranking is placed last among all programs.
    c.program_id = 5;
    const Evaluation unranked = evaluate_head_coach(league(), c);
    EXPECT_EQ(unranked.class_rank, 310);
    EXPECT_EQ(unranked.expected_class_rank, 310);
    EXPECT_EQ(unranked.recruiting, 0.0);
}

TEST(EvaluateHeadCoach, ScoreWithoutRpiRankAndInALeagueOfOne) {
    CoachSeason c = coach(kYear);
    c.rpi_rank.reset();
    c.finish = Finish::Regional;
    EXPECT_EQ(evaluate_head_coach(league(), c).score, 19.0);
    GradingLeague one = league();
    one.programs = 1;
    c.rpi_rank = 1;
    c.finish = Finish::None;
    EXPECT_EQ(evaluate_head_coach(one, c).score, 90.0);
}

TEST(EvaluateHeadCoach, FiringNeedsThreeSeasonsAndSecurityBelow15) {
    const struct {
        std::int64_t hired_year;
        bool users;
        bool coach_firing;
        double earlier;  // a grade that sets the security
        Outcome outcome;
    } cases[] = {
        // Security 0: a grade of -59 (-4 of it recruiting) after an earlier -55.
        {2028, true, true, -55, Outcome::Fired},
        {2028, true, false, -55, Outcome::Kept},    // the rule off keeps the user's coach
        {2028, false, false, -55, Outcome::Fired},  // computer coaches are fired whatever the rule
        {2029, true, true, -55, Outcome::Kept},     // two seasons
    };
    for (const auto& c : cases) {
        GradingLeague l = league();
        l.coach_firing = c.coach_firing;
        CoachSeason s = coach(c.hired_year);
        s.users = c.users;
        s.earlier_grades = {c.earlier};
        const Evaluation e = evaluate_head_coach(l, s);
        EXPECT_EQ(e.security, 0);
        EXPECT_EQ(e.outcome, c.outcome) << c.hired_year << " " << c.users << " " << c.coach_firing;
    }
    // Security 15 is safe: a single grade of -35 gives round(50 - 35).
    GradingLeague no_classes = league();
    no_classes.class_ranks.reset();
    CoachSeason safe = coach(2020);
    safe.users = true;
    safe.prestige_before = 50;
    safe.hire_prestige = 50;
    const Evaluation e = evaluate_head_coach(no_classes, safe);
    EXPECT_EQ(e.security, 15);
    EXPECT_EQ(e.outcome, Outcome::Kept);
    EXPECT_EQ(e.points, 0);
    // A hired year from a damaged save stops the seasons at the top instead of wrapping.
    safe.hired_year = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(evaluate_head_coach(no_classes, safe).seasons, std::numeric_limits<std::int64_t>::max());
}

TEST(EvaluateHeadCoach, ComputerCoachesRetireByTheirOwnDraw) {
    GradingLeague l = league();
    int retired = 0;
    constexpr int kCoaches = 20000;
    for (int id = 1; id <= kCoaches; ++id) {
        CoachSeason c = coach(2020);
        c.coach_id = id;
        c.prestige_before = 40;  // safe from firing: security well above 15
        c.hire_prestige = 40;
        c.rpi_rank = 1;
        const Evaluation e = evaluate_head_coach(l, c);
        ASSERT_NE(e.outcome, Outcome::Fired);
        EXPECT_EQ(e.outcome == Outcome::Retired, draws_retirement(l.seed, kYear, id));
        if (e.outcome == Outcome::Retired) ++retired;
        // The user's coach never retires, whatever the draw.
        c.users = true;
        ASSERT_EQ(evaluate_head_coach(l, c).outcome, Outcome::Kept);
    }
    EXPECT_GT(retired, kCoaches * 0.034);
    EXPECT_LT(retired, kCoaches * 0.046);
}

TEST(DrawsRetirement, KeyedByYearAndCoach) {
    // The first retiring coaches of seed 7 in two years: each coach's draw is his own, so the lists
    // differ between years and never depend on how many coaches were drawn before.
    std::vector<std::int64_t> first_2030;
    std::vector<std::int64_t> first_2031;
    for (std::int64_t id = 1; first_2030.size() < 4 || first_2031.size() < 4; ++id) {
        if (first_2030.size() < 4 && draws_retirement(7, 2030, id)) first_2030.push_back(id);
        if (first_2031.size() < 4 && draws_retirement(7, 2031, id)) first_2031.push_back(id);
    }
    EXPECT_EQ(first_2030, (std::vector<std::int64_t>{5, 22, 25, 31}));
    EXPECT_EQ(first_2031, (std::vector<std::int64_t>{21, 22, 24, 71}));
}

}  // namespace
}  // namespace bt
