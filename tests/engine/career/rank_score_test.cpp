#include "engine/career/rank_score.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(RankScore, ThreeHundredTenProgramsWithAFieldOf64) {
    const struct {
        std::uint64_t rank;
        double score;
    } cases[] = {
        {1, 99.0},                                                      // 90 + 10, capped
        {8, 96.969502}, {16, 90.574270}, {64, 67.752991}, {310, 15.0},  // exactly the floor
    };
    for (const auto& c : cases) EXPECT_NEAR(rank_score(c.rank, 310, 64), c.score, 1e-6) << c.rank;
    EXPECT_EQ(rank_score(310, 310, 64), 15.0);
}

TEST(RankScore, BonusRowsIncludeTheirEdge) {
    const struct {
        std::uint64_t rank;
        double bonus;
    } cases[] = {{8, 10}, {9, 7}, {16, 7}, {17, 5}, {32, 5}, {33, 3}, {64, 3}, {65, 1}, {96, 1}, {97, 0}};
    for (const auto& c : cases) EXPECT_EQ(rank_bonus(c.rank, 64), c.bonus) << c.rank;
    // Edges that are not whole ranks: a field of 12 puts them at 1.5, 3, 6, 12 and 18.
    EXPECT_EQ(rank_bonus(1, 12), 10);
    EXPECT_EQ(rank_bonus(2, 12), 7);
    EXPECT_EQ(rank_bonus(18, 12), 1);
    EXPECT_EQ(rank_bonus(19, 12), 0);
}

TEST(RankScore, OddRanksAndLeagues) {
    EXPECT_EQ(rank_score(0, 310, 64), 99.0);    // rank 0 scores as rank 1, with rank 0's bonus
    EXPECT_EQ(rank_score(400, 310, 64), 15.0);  // past the last: the fraction clamps to 0, no bonus
    // A league of one: every rank scores 90 plus its bonus.
    EXPECT_EQ(rank_score(5, 1, 64), 99.0);
    EXPECT_EQ(rank_score(100, 1, 64), 90.0);
    EXPECT_EQ(rank_score(1, 1, 0), 90.0);  // no field: no bonus at all
}

}  // namespace
}  // namespace bt
