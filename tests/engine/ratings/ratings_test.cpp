/*
 * Pins the integer arithmetic of the rating helpers: rounding tenths to whole points, weighing a
 * player's ratings into one overall number, suggesting a new listed position from games played,
 * and rating a staff. Most tests walk a table of cases placed at the edge of a rule, where one
 * point or one game flips the answer. The helpers are called independently, so the tests can run
 * in any order.
 */
#include "engine/ratings/ratings.hpp"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "tests/support/thrown.hpp"

namespace bt {
namespace {

// A half goes toward positive infinity, so -5 becomes 0 while -6 becomes -1. The two limits check
// for overflow: adding 5 to kMax would not fit in 32 bits, yet its remainder of 7 must still round
// up.
TEST(Ratings, WholePointsRoundHalvesUp) {
    struct Case {
        std::int32_t tenths, whole;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    for (const Case c : {Case{745, 75},
                         {744, 74},
                         {200, 20},
                         {800, 80},
                         {204, 20},
                         {205, 21},
                         {-5, 0},
                         {-6, -1},
                         {kMax, kMax / 10 + 1},
                         {kMin, kMin / 10 - 1}}) {
        EXPECT_EQ(whole_points(c.tenths), c.whole) << c.tenths;
    }
    EXPECT_EQ(to_tenths(75), 750);
}

TEST(Ratings, OverallRating) {
    struct Case {
        Position position;
        std::vector<std::int32_t> ratings;
        std::int32_t ovr;
    };
    // The result is (weighted sum + 50) / 100 in integers. The SP rows sit on both sides of a
    // step: 5950 + 50 gives 60, 5935 + 50 gives 59. In the SS row the three ratings at 80 carry 60
    // of the weight: 800 + 4800 = 5600, hence 56.
    const Case cases[] = {
        {Position::C, std::vector<std::int32_t>(8, 50), 50},
        {Position::C, {80, 20, 20, 20, 20, 20, 20, 20}, 32},   // (1600 + 1600 + 50) / 100
        {Position::DH, {50, 50, 48, 20, 20, 20, 20, 20}, 50},  // s = 4950 rounds up
        {Position::DH, {50, 50, 47, 80, 80, 80, 80, 80}, 49},  // s = 4925; unweighted ratings count for nothing
        {Position::SS, {20, 20, 20, 80, 20, 80, 20, 80}, 56},
        {Position::SP, {60, 70, 50, 40, 80}, 60},  // 1200 + 1750 + 1000 + 800 + 1200 = 5950
        {Position::SP, {60, 70, 50, 40, 79}, 59},  // 5935
        {Position::RP, {20, 70, 50, 40, 80}, 57},  // 100 + 2100 + 1250 + 1000 + 1200 = 5650
    };
    for (const Case& c : cases) {
        EXPECT_EQ(overall_rating(c.position, c.ratings), c.ovr) << to_text(c.position);
    }
    // Walks the whole enum, so a position added later is checked as well: five weights for a
    // pitching position, eight for the others, matching the sizes of the rating sets.
    for (std::size_t i = 0; i < kEnumCount<Position>; ++i) {
        const auto position = static_cast<Position>(i);
        EXPECT_EQ(ovr_weights(position).size(), is_pitcher(position) ? 5U : 8U);
    }
}

// The set's size must fit the position. The message carries the position's short text, such as 1B,
// and an empty set fails in the same way.
TEST(Ratings, WrongRatingSetIsFatal) {
    const std::vector<std::int32_t> hitter(8, 50);
    const std::vector<std::int32_t> pitcher(5, 50);
    auto message = [](Position p, const std::vector<std::int32_t>& r) {
        return test::thrown_message<FatalError>([&] { overall_rating(p, r); });
    };
    EXPECT_EQ(message(Position::SP, hitter), "wrong rating set for SP");
    EXPECT_EQ(message(Position::FirstBase, pitcher), "wrong rating set for 1B");
    EXPECT_EQ(message(Position::DH, {}), "wrong rating set for DH");
}

TEST(Ratings, SuggestPosition) {
    using P = Position;
    struct Case {
        P listed;
        std::vector<PositionCount> games;
        std::optional<P> suggested;
    };
    // Pitching games are dropped first and repeated entries of a position are added up. At least
    // ten games must remain, and the leading position needs half of them or more: 5 of 10 is
    // enough, 5 of 11 is not. A tie goes to the position earlier in the enum, whatever the order
    // of the input, and a winner equal to the listed position gives no suggestion.
    const Case cases[] = {
        {P::ThirdBase, {{P::FirstBase, 6}, {P::ThirdBase, 4}}, P::FirstBase},
        {P::ThirdBase, {{P::FirstBase, 4}, {P::ThirdBase, 3}, {P::LF, 3}}, std::nullopt},  // 8 < 10
        {P::ThirdBase, {{P::ThirdBase, 5}, {P::FirstBase, 5}}, P::FirstBase},  // tie to the earlier position
        {P::FirstBase, {{P::FirstBase, 6}, {P::ThirdBase, 4}}, std::nullopt},  // already listed there
        {P::C, {{P::FirstBase, 5}, {P::LF, 4}}, std::nullopt},                 // nine games in all
        {P::C, {{P::FirstBase, 9}}, std::nullopt},
        {P::C, {{P::CF, 10}}, P::CF},
        {P::C, {}, std::nullopt},
        {P::SS, {{P::SecondBase, 12}, {P::SS, 8}}, P::SecondBase},
        {P::SS, {{P::SS, 6}, {P::SecondBase, 6}}, P::SecondBase},                   // 2B comes first
        {P::LF, {{P::LF, 5}, {P::CF, 5}}, std::nullopt},                            // the tie keeps LF
        {P::C, {{P::FirstBase, 5}, {P::DH, 3}, {P::LF, 3}}, std::nullopt},          // 5 of 11
        {P::LF, {{P::SP, 30}, {P::CF, 6}}, std::nullopt},                           // never a pitcher
        {P::DH, {{P::RP, 12}, {P::FirstBase, 10}}, P::FirstBase},                   // 10 of his 10
        {P::ThirdBase, {{P::SP, 4}, {P::CF, 5}, {P::ThirdBase, 4}}, std::nullopt},  // 9 at lineup spots
        {P::C, {{P::CF, 4}, {P::CF, 6}}, P::CF},                                    // one position twice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(suggest_position(c.listed, c.games), c.suggested) << to_text(c.listed) << " " << c.games.size();
    }
}

TEST(Ratings, StaffRating) {
    struct Case {
        std::vector<std::int32_t> ratings;
        std::int32_t rating;
    };
    // The best four are summed, divided by 4 with truncation, then held within 20 to 80. The first
    // row is 220 / 4 = 55; a single 10 gives 2 and is raised to 20.
    const Case cases[] = {
        {{70, 60, 50, 40, 30}, 55},
        {{30, 40, 70, 50, 60}, 55},  // the best four, whatever the order
        {{60, 60, 60}, 45},          // the missing fourth counts 0
        {{}, 20},
        {{90, 90, 90, 90}, 80},
        {{41, 40, 40, 40}, 40},  // 40.25 truncates
        {{10}, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(staff_rating(c.ratings), c.rating);
    }
}

}  // namespace
}  // namespace bt
