#include "engine/postseason/seeding.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "engine/postseason/stage_plan.hpp"

namespace bt {
namespace {

using Pools = std::vector<std::vector<std::int64_t>>;

// National seed s is program 100 + s, so positions, seeds and ids cannot be confused.
std::vector<std::int64_t> seeded(std::size_t n) {
    std::vector<std::int64_t> seeds(n);
    std::iota(seeds.begin(), seeds.end(), 101);
    return seeds;
}

std::vector<std::int64_t> ids(std::initializer_list<int> seeds) {
    std::vector<std::int64_t> out;
    for (const int s : seeds) out.push_back(100 + s);
    return out;
}

// Programs 1..n with RPI falling as the id rises.
RpiMap falling_rpi(int n) {
    RpiMap rpi;
    for (int id = 1; id <= n; ++id) rpi[id] = 1.0 - id / 1000.0;
    return rpi;
}

TEST(CompareByRpi, HigherFirstThenLowerId) {
    const RpiMap rpi{{1, 0.5}, {2, 0.6}, {3, 0.5}, {4, 0.0}};
    EXPECT_TRUE(compare_by_rpi(rpi, 2, 1));
    EXPECT_FALSE(compare_by_rpi(rpi, 1, 2));
    EXPECT_TRUE(compare_by_rpi(rpi, 1, 3));  // equal RPI: lower id first
    EXPECT_FALSE(compare_by_rpi(rpi, 3, 1));
    EXPECT_FALSE(compare_by_rpi(rpi, 1, 1));
    EXPECT_TRUE(compare_by_rpi(rpi, 4, 9));  // no RPI counts 0, level with 4's 0
    EXPECT_TRUE(compare_by_rpi(rpi, 3, 9));
}

TEST(OrderSeeds, ThirtyOneBidsInAFieldOfEight) {
    RpiMap rpi = falling_rpi(100);
    std::vector<std::int64_t> bids;
    for (int i = 0; i < 31; ++i) bids.push_back(3 * i + 7);  // 7, 10, 13, ..., 97
    const auto field = order_seeds(bids, rpi, 8);
    EXPECT_EQ(field, (std::vector<std::int64_t>{7, 10, 13, 16, 19, 22, 25, 28}));  // no at-large team
}

TEST(OrderSeeds, ThirtyOneBidsInAFieldOfSixtyFour) {
    RpiMap rpi = falling_rpi(100);
    rpi[40] = rpi[39];  // 39 and 40 level: the lower id is seeded first
    std::vector<std::int64_t> bids;
    for (int i = 0; i < 31; ++i) bids.push_back(3 * i + 7);  // from 7 to 97, many outside the top 64
    const auto field = order_seeds(bids, rpi, 64);
    ASSERT_EQ(field.size(), 64U);
    // Every bid is in, the rest are the best programs outside the bids, all in RPI order.
    std::vector<std::int64_t> expected;
    int at_large = 0;
    for (int id = 1; id <= 100; ++id) {
        const bool bid = std::find(bids.begin(), bids.end(), id) != bids.end();
        if (bid || at_large < 33) {
            expected.push_back(id);
            if (!bid) ++at_large;
        }
    }
    EXPECT_EQ(field, expected);
    EXPECT_EQ(field[38], 39);
    EXPECT_EQ(field[39], 40);
}

TEST(OrderSeeds, WithoutBidsTheBestRpi) {
    const RpiMap rpi{{5, 0.4}, {6, 0.7}, {7, 0.55}, {8, 0.7}, {9, 0.1}};
    EXPECT_EQ(order_seeds({}, rpi, 3), (std::vector<std::int64_t>{6, 8, 7}));
    // A bid without an RPI counts 0 and is still in the field.
    EXPECT_EQ(order_seeds(std::vector<std::int64_t>{42}, rpi, 3), (std::vector<std::int64_t>{6, 8, 42}));
    // Fewer programs with an RPI than the field holds: a short field.
    EXPECT_EQ(order_seeds({}, rpi, 8).size(), 5U);
}

TEST(OrderSeeds, OverTeamsByIndex) {
    const std::vector<double> rpi{0.5, 0.9, 0.7, 0.4, 0.8, 0.7};
    const struct {
        std::vector<std::int64_t> bids;
        std::size_t field;
        std::vector<std::int64_t> expected;
    } cases[] = {
        {{2, 0}, 4, {1, 4, 2, 0}},    // a bid low in the order still goes
        {{1, 4}, 3, {1, 4, 2}},       // bids among the best leave room for the next one
        {{}, 4, {1, 4, 2, 5}},        // equal RPI: the lower index
        {{3, 0, 5}, 2, {5, 0}},       // more bids than places: the best of them
        {{}, 9, {1, 4, 2, 5, 0, 3}},  // every team, short of the field
        {{3}, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(order_seeds(c.bids, rpi, c.field), c.expected) << c.field;
    const std::vector<std::int64_t> outside{6};
    EXPECT_THROW(order_seeds(outside, rpi, 4), FatalError);
}

TEST(PairSeeds, Regionals) {
    const auto b64 = pair_seeds(NationalStage::Regional, seeded(64));
    ASSERT_EQ(b64.size(), 16U);
    EXPECT_EQ(b64[0], (StageBracket{BracketFormat::DoubleElim, ids({1, 32, 33, 64})}));
    EXPECT_EQ(b64[1].teams, ids({2, 31, 34, 63}));
    EXPECT_EQ(b64[15].teams, ids({16, 17, 48, 49}));

    const auto b32 = pair_seeds(NationalStage::Regional, seeded(32));
    ASSERT_EQ(b32.size(), 8U);
    EXPECT_EQ(b32[0].teams, ids({1, 16, 17, 32}));
    EXPECT_EQ(b32[7].teams, ids({8, 9, 24, 25}));

    // Seeds beyond four per bracket are not placed.
    const auto b30 = pair_seeds(NationalStage::Regional, seeded(30));
    ASSERT_EQ(b30.size(), 7U);
    EXPECT_EQ(b30[0].teams, ids({1, 14, 15, 28}));
    EXPECT_TRUE(pair_seeds(NationalStage::Regional, seeded(3)).empty());
}

TEST(PairSeeds, SupersAndTheCws) {
    const auto supers = pair_seeds(NationalStage::Super, seeded(16));
    ASSERT_EQ(supers.size(), 8U);
    EXPECT_EQ(supers[0], (StageBracket{BracketFormat::Series, ids({1, 16})}));
    EXPECT_EQ(supers[1].teams, ids({2, 15}));
    EXPECT_EQ(supers[7].teams, ids({8, 9}));

    const auto cws = pair_seeds(NationalStage::Cws, seeded(8));
    ASSERT_EQ(cws.size(), 2U);
    EXPECT_EQ(cws[0], (StageBracket{BracketFormat::DoubleElim, ids({1, 4, 5, 8})}));
    EXPECT_EQ(cws[1], (StageBracket{BracketFormat::DoubleElim, ids({2, 3, 6, 7})}));
    EXPECT_EQ(pair_seeds(NationalStage::Cws, seeded(12)), cws);  // only the first eight
    EXPECT_THROW(pair_seeds(NationalStage::Cws, seeded(7)), FatalError);
}

TEST(ConferenceTournamentPools, ByClass) {
    EXPECT_TRUE(conference_tournament_pools(0, seeded(3)).empty());
    EXPECT_TRUE(conference_tournament_pools(0, seeded(12)).empty());
    EXPECT_EQ(conference_tournament_pools(1, seeded(9)), (Pools{ids({1, 2, 3, 4})}));
    EXPECT_EQ(conference_tournament_pools(1, seeded(4)), (Pools{ids({1, 2, 3, 4})}));
    // Ten members: members 9 and 10 are not in the tournament.
    EXPECT_EQ(conference_tournament_pools(2, seeded(10)), (Pools{ids({1, 4, 5, 8}), ids({2, 3, 6, 7})}));
    EXPECT_THROW(conference_tournament_pools(1, seeded(3)), FatalError);
    EXPECT_THROW(conference_tournament_pools(2, seeded(7)), FatalError);
    EXPECT_THROW(conference_tournament_pools(3, seeded(12)), FatalError);
}

TEST(StagePlan, ByField) {
    using S = NationalStage;
    EXPECT_EQ(stage_plan(64), (std::vector{S::Regional, S::Super, S::Cws}));
    EXPECT_EQ(stage_plan(32), (std::vector{S::Regional, S::Cws}));
    EXPECT_EQ(stage_plan(16), (std::vector{S::Super, S::Cws}));
    EXPECT_EQ(stage_plan(8), (std::vector{S::Cws}));
    EXPECT_EQ(stage_plan(48), (std::vector{S::Cws}));
    EXPECT_EQ(to_text(S::Regional), "regional");
    EXPECT_EQ(to_text(S::Super), "super");
    EXPECT_EQ(to_text(S::Cws), "cws");
}

TEST(ConferenceTournamentClass, ByRuleAndSize) {
    using T = ConferenceTournaments;
    const struct {
        T tournaments;
        std::size_t programs;
        std::uint8_t size_class;
    } cases[] = {
        {T::Standard, 3, 0}, {T::Standard, 4, 1}, {T::Standard, 9, 1},  {T::Standard, 10, 2}, {T::Standard, 14, 2},
        {T::FourTeam, 3, 0}, {T::FourTeam, 4, 1}, {T::FourTeam, 12, 1}, {T::None, 4, 0},      {T::None, 12, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conference_tournament_class(c.tournaments, c.programs), c.size_class)
            << to_text(c.tournaments) << " " << c.programs;
    }
}

// Each supported field runs its stages down to the eight teams of the cws: bracket counts per stage.
TEST(StagePlan, EveryFieldNarrowsToEight) {
    for (const std::size_t field : {8U, 16U, 32U, 64U}) {
        SCOPED_TRACE(field);
        std::vector<std::int64_t> teams = seeded(field);
        std::vector<std::size_t> counts;
        for (const NationalStage stage : stage_plan(field)) {
            const auto brackets = pair_seeds(stage, teams);
            counts.push_back(brackets.size());
            teams.clear();
            for (const StageBracket& b : brackets) teams.push_back(b.teams.front());  // each bracket's winner
        }
        EXPECT_EQ(teams.size(), 2U);  // the final's two teams
        const std::vector<std::size_t> expected = field == 64   ? std::vector<std::size_t>{16, 8, 2}
                                                  : field == 32 ? std::vector<std::size_t>{8, 2}
                                                  : field == 16 ? std::vector<std::size_t>{8, 2}
                                                                : std::vector<std::size_t>{2};
        EXPECT_EQ(counts, expected);
    }
}

}  // namespace
}  // namespace bt
