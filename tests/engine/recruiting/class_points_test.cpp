/*
 * Checks how national ranks turn into class points and how those points order programs. A
 * commitment pairs a program id with a rank, and a program's points are the sum over its
 * commitments. One ranking places a given list of ids and breaks ties by id; the other places a
 * single program among the schools and breaks ties by school name.
 */
#include "engine/recruiting/class_points.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace bt::recruiting {
namespace {

// The expected values fit 100 * 0.997^(rank - 1): rank 3 gives 100 * 0.997 * 0.997 = 99.4009.
TEST(ClassPoints, ByNationalRank) {
    const std::pair<std::int64_t, double> cases[] = {
        {1, 100.0}, {2, 99.7}, {3, 99.4009}, {50, 86.31}, {101, 74.05}, {0, 100.0}, {-7, 100.0},
    };
    for (const auto& [rank, points] : cases) EXPECT_NEAR(class_points(rank), points, 0.005) << rank;
    // Ranks far out of any class end without looping: the lowest signed rank counts as 1.
    EXPECT_EQ(class_points(std::numeric_limits<std::int64_t>::min()), 100.0);
    EXPECT_EQ(class_points(std::numeric_limits<std::int64_t>::max()), 0.0);
}

TEST(RankRecruitingClasses, PointsThenProgramId) {
    // No commitments means no ranking at all, which differs from a ranking in which some programs
    // have no points.
    EXPECT_EQ(rank_recruiting_classes({}, std::vector<std::int64_t>{1, 2}), std::nullopt);

    // Program 3's numbers 50, 60 and 70 (251.34) beat program 5's 1 and 2 (199.7); 2 and 9 have
    // nothing and follow by id; 4 ties with 6 and wins on its id.
    const std::vector<RankedCommitment> commitments{{5, 1}, {3, 50}, {6, 10}, {3, 60}, {5, 2}, {4, 10}, {3, 70}};
    const auto ranks = rank_recruiting_classes(commitments, std::vector<std::int64_t>{9, 2, 3, 4, 5, 6});
    ASSERT_TRUE(ranks.has_value());
    EXPECT_EQ(*ranks, (std::map<std::int64_t, std::int64_t>{{3, 1}, {5, 2}, {4, 3}, {6, 4}, {2, 5}, {9, 6}}));
}

TEST(ClassStandingTest, RankAmongAllProgramsBySchoolOnTies) {
    // In byte order the schools run Alpha, Alpha State, Zeta, alpha, beta, so without points
    // program 5 stands fourth.
    const std::vector<ProgramSchool> programs{{1, "beta"}, {2, "Zeta"}, {3, "Alpha"}, {4, "Alpha State"}, {5, "alpha"}};
    struct Case {
        const char* what;
        std::vector<RankedCommitment> commitments;
        std::optional<std::int64_t> program;
        ClassStanding expected;
    };
    // Standings hold a place and rounded points: rank 2 is worth 99.7 and shows as 100, ranks 1
    // and 2 together 199.7 and show as 200. Place 0 marks a program that has no place in the list.
    const Case cases[] = {
        {"no program", {{1, 1}}, std::nullopt, {0, 0}},
        {"nothing counted: school order, upper case first, a prefix first", {}, 5, {4, 0}},
        {"nothing counted, the first school", {}, 3, {1, 0}},
        {"points first", {{1, 2}, {5, 1}}, 1, {2, 100}},
        {"equal points: the school", {{5, 3}, {2, 3}}, 2, {1, 99}},
        {"equal points, the later school", {{5, 3}, {2, 3}}, 5, {2, 99}},
        {"a rank below 1 counts as 1", {{4, -3}}, 4, {1, 100}},
        {"a program not in the list keeps its points", {{8, 1}, {8, 2}}, 8, {0, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(class_standing(c.commitments, programs, c.program), c.expected) << c.what;
}

}  // namespace
}  // namespace bt::recruiting
