/*
 * Tests the two stages that score a season. A rank first becomes a fraction from 1 for the best to
 * 0 for the last, and season_score then bends that fraction into points and adds a bonus for the
 * finish. Range limits belong to the second stage, since rank_fraction may return values below 0.
 */
#include "engine/career/season_score.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

// The fraction is 1 - (rank - 1) / (programs - 1). Leagues of one or none return 1 outright, as
// that divisor would be zero or wrap.
TEST(RankFraction, BestIsOneLastIsZero) {
    const struct {
        std::uint64_t rank;
        std::uint64_t programs;
        double fraction;
    } cases[] = {
        {1, 300, 1.0},
        {300, 300, 0.0},
        {150, 300, 1.0 - 149.0 / 299.0},
        {0, 300, 1.0},                    // rank 0 counts as rank 1
        {400, 300, 1.0 - 399.0 / 299.0},  // past the last: not clamped here
        {5, 1, 1.0},                      // a league of one
        {1, 0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(rank_fraction(c.rank, c.programs), c.fraction) << c.rank << " of " << c.programs;
    }
}

// The curve runs from 15 to 90, and the rows at fraction 0 expose the bonuses: 4, 8, 14, 18 and 24
// from Regional up to Champion. The curve is not straight: the middle rank scores 36.67, where a
// line would give about 52.6.
TEST(SeasonScore, CurvePlusFinishBonusCappedAt99) {
    const struct {
        Finish finish;
        double fraction;
        double score;
    } cases[] = {
        {Finish::None, 0.0, 15.0},
        {Finish::Conference, 0.0, 15.0},
        {Finish::Regional, 0.0, 19.0},
        {Finish::Super, 0.0, 23.0},
        {Finish::Cws, 0.0, 29.0},
        {Finish::Finals, 0.0, 33.0},
        {Finish::Champion, 0.0, 39.0},
        {Finish::None, 1.0, 90.0},
        {Finish::Regional, 1.0, 94.0},
        {Finish::Champion, 1.0, 99.0},  // 114 capped
        {Finish::None, 1.7, 90.0},      // clamped to 1
        {Finish::Super, -0.3, 23.0},    // clamped to 0
        {Finish::None, 1.0 - 149.0 / 299.0, 36.667928},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(season_score(c.finish, c.fraction), c.score, 1e-6) << to_text(c.finish) << " " << c.fraction;
    }
}

// A missing rank and an invalid one go opposite ways, to the bottom and to the top. stored_rank
// holds negatives at 0, because a plain conversion to unsigned would turn -4 into an enormous
// rank.
TEST(SeasonRankFraction, NoStoredRankIsTheBottom) {
    EXPECT_EQ(season_rank_fraction(std::nullopt, 310), 0.0);
    EXPECT_EQ(season_rank_fraction(std::nullopt, 1), 0.0);  // even in a league of one
    EXPECT_EQ(season_rank_fraction(1, 310), 1.0);
    EXPECT_EQ(season_rank_fraction(310, 310), 0.0);
    EXPECT_EQ(season_rank_fraction(0, 310), 1.0);
    EXPECT_EQ(season_rank_fraction(-4, 310), 1.0);  // a stored rank below 1 counts as rank 1
    EXPECT_EQ(season_rank_fraction(200, 1), 1.0);
    EXPECT_EQ(stored_rank(-4), 0u);
    EXPECT_EQ(stored_rank(17), 17u);
}

}  // namespace
}  // namespace bt
