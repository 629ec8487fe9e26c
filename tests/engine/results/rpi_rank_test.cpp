#include "engine/results/rpi_rank.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/postseason/game_results.hpp"

namespace bt {
namespace {

using test::results_of;

TEST(RankByRpi, EmptyListRanksNobody) { EXPECT_TRUE(rank_by_rpi({}).empty()); }

TEST(RankByRpi, HigherRpiRanksFirstAndRanksRunOneToN) {
    // 1 beats 2 and 3 on the road, 2 beats 3: 1 > 2 > 3; program 9 never played.
    const RpiRanks ranks = rank_by_rpi(results_of({{2, 1, false}, {3, 1, false}, {3, 2, false}}));
    EXPECT_EQ(ranks, (RpiRanks{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(find_rpi_rank(ranks, 9), std::nullopt);
}

TEST(RankByRpi, EqualRpiGoesToTheSmallerIdWhateverTheListOrder) {
    // Two separate pairs with the same results give equal RPIs: 4 and 8 won at home, 5 and 2 lost.
    const RpiRanks a = rank_by_rpi(results_of({{8, 2, true}, {4, 5, true}}));
    const RpiRanks b = rank_by_rpi(results_of({{4, 5, true}, {8, 2, true}}));
    EXPECT_EQ(a, (RpiRanks{{4, 1}, {8, 2}, {2, 3}, {5, 4}}));
    EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace bt
