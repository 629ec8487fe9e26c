/*
 * Follows a player's yearly growth from playing time to the stored record. Shares of a program's
 * plate appearances and outs become a factor, which is multiplied by the program's coaching
 * multiplier, and develop_player applies the product with seeded noise. Ratings are held in tenths
 * of a point but recorded in whole points, so small growth can be real and yet not show. The tests
 * check each stage alone before the whole.
 */
#include "engine/development/development.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "tests/support/thrown.hpp"

namespace bt {
namespace {

TEST(PlayingTime, ShareOfProgramPlateAppearancesPlusOutsPitched) {
    // Program 1: 100 PA (60 + 40), 30 outs (27 + 3); program 2: one player with no PA.
    const std::vector<PlayingTimeRow> pa{{10, 1, 60}, {11, 1, 40}, {20, 2, 0}};
    // Each row is player, program, amount. Player 11 appears in both lists and gets 40/100 + 3/30
    // = 0.5.
    const std::vector<PlayingTimeRow> outs{{12, 1, 27}, {11, 1, 3}, {21, 2, 1}};
    const std::map<std::int64_t, double> shares = playing_time_shares(pa, outs);
    EXPECT_EQ(shares.size(), 5U);
    EXPECT_DOUBLE_EQ(shares.at(10), 0.6);
    EXPECT_DOUBLE_EQ(shares.at(11), 0.4 + 0.1);  // a two-way player collects both
    EXPECT_DOUBLE_EQ(shares.at(12), 0.9);
    EXPECT_DOUBLE_EQ(shares.at(20), 0.0);  // a total of 0 divides by 1
    EXPECT_DOUBLE_EQ(shares.at(21), 1.0);  // and so does a total of 1
    EXPECT_FALSE(shares.contains(99));
}

// Adding doubles in a different order can change the last bits, and the maps are compared exactly.
// Player 5 is the hard case, with rows for programs 2 and 7 in both lists and thus four terms to
// add. The result must therefore not depend on the order in which rows arrive.
TEST(PlayingTime, OrderOfRowsDoesNotMatter) {
    std::vector<PlayingTimeRow> pa;
    for (std::int64_t player = 1; player <= 40; ++player) pa.push_back({player, player % 3, 7 * player % 13 + 1});
    pa.push_back({5, 7, 3});  // a player with lines for two programs
    std::vector<PlayingTimeRow> outs(pa.rbegin(), pa.rend());
    const auto shares = playing_time_shares(pa, outs);
    std::reverse(pa.begin(), pa.end());
    std::rotate(outs.begin(), outs.begin() + 17, outs.end());
    EXPECT_EQ(playing_time_shares(pa, outs), shares);  // bit for bit
}

// Two amounts of kMax would wrap to -2 and give negative shares. With the total held at kMax each
// player gets a full share, so shares of one program may then add up to more than 1.
TEST(PlayingTime, HugeTotalsSaturateRatherThanWrap) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::vector<PlayingTimeRow> pa{{1, 1, kMax}, {2, 1, kMax}};
    const auto shares = playing_time_shares(pa, {});
    EXPECT_DOUBLE_EQ(shares.at(1), 1.0);
    EXPECT_DOUBLE_EQ(shares.at(2), 1.0);
}

// The factor rises in a straight line from 0.9 at no share to 1.1 at 0.12, then stays flat, so
// 0.06 gives 1.0. Shares outside that range are clamped, and NaN counts as no playing time.
TEST(PlayingTime, FactorFromShare) {
    const struct {
        double share, factor;
    } cases[] = {{0.0, 0.9}, {0.06, 1.0}, {0.12, 1.1},
                 {0.5, 1.1}, {-1.0, 0.9}, {std::numeric_limits<double>::quiet_NaN(), 0.9}};
    for (const auto& c : cases) EXPECT_NEAR(playing_time_factor(c.share), c.factor, 1e-12) << c.share;

    // Position picks which of the two multipliers applies: CF takes 1.2 for hitters and SP takes
    // 0.8 for pitchers. Without a program multiplier only the playing-time factor is left.
    const GrowthMultipliers program{.hitters = 1.2, .pitchers = 0.8};
    EXPECT_NEAR(development_multiplier(Position::CF, program, 0.12), 1.2 * 1.1, 1e-12);
    EXPECT_NEAR(development_multiplier(Position::SP, program, 0.0), 0.8 * 0.9, 1e-12);
    EXPECT_NEAR(development_multiplier(Position::RP, std::nullopt, 0.0), 0.9, 1e-12);  // no coach: 1.0
}

// Tenths round to the nearest point with halves going up, so 605 shows as 61 and 574 as 57.
// Pitchers have five columns and hitters eight. A list of the wrong length throws, since its
// values could not be matched to column names.
TEST(RatingsObject, WholePointsKeyedByColumn) {
    EXPECT_EQ(ratings_object(Position::SP, std::vector<std::int32_t>{605, 574, 494, 550, 520}),
              R"({"stamina":61,"fastball":57,"offspeed":49,"control":55,"iq":52})");
    EXPECT_EQ(ratings_object(Position::C, std::vector<std::int32_t>{200, 800, 500, 500, 500, 500, 500, 745}),
              R"({"contact":20,"power":80,"eye":50,"speed":50,"c_glove":50,"if_glove":50,"of_glove":50,"arm":75})");
    EXPECT_EQ(test::thrown_message<FatalError>([] { ratings_object(Position::SP, std::vector<std::int32_t>(8, 500)); }),
              "wrong rating set for SP");
}

// Builds a shortstop with eight hitter ratings in tenths, in the column order contact, power, eye,
// speed, the three gloves, arm. The id is a parameter because growth depends on it.
DevelopingPlayer prospect(std::int64_t id, Grade grade = Grade::B) {
    return DevelopingPlayer{.id = id,
                            .program_id = 3,
                            .position = Position::SS,
                            .grade = grade,
                            .ratings = {450, 380, 420, 500, 300, 520, 310, 470}};
}

// A share of 0.2 is past the 0.12 limit, so the playing-time factor is 1.1 on top of the hitters'
// 1.1. That gives about 4.84 points expected, and the bounds of 2 and 8 leave room for noise on
// either side.
TEST(DevelopPlayer, RecordsOverallAndRatingsBeforeAndAfter) {
    const DevelopingPlayer player = prospect(501);
    const DevelopedPlayer out =
        develop_player(player, GrowthMultipliers{.hitters = 1.1, .pitchers = 0.9}, 0.2, 42, 2027);
    EXPECT_EQ(out.record.player_id, 501);
    EXPECT_EQ(out.record.year, 2027);
    EXPECT_EQ(out.record.ovr_before, 47);
    EXPECT_EQ(out.record.ratings_before,
              R"({"contact":45,"power":38,"eye":42,"speed":50,"c_glove":30,"if_glove":52,"of_glove":31,"arm":47})");
    // A B prospect at 1.1 * 1.1 grows about 4 * 1.21 points of OVR, give or take the noise.
    EXPECT_GE(out.record.ovr_after, out.record.ovr_before + 2);
    EXPECT_LE(out.record.ovr_after, out.record.ovr_before + 8);
    ASSERT_EQ(out.ratings.size(), 8U);
    for (std::size_t i = 0; i < out.ratings.size(); ++i) EXPECT_GT(out.ratings[i], player.ratings[i]) << i;
    // The recorded text must come from the same ratings that are returned, or the history would
    // disagree with the player.
    EXPECT_EQ(out.record.ratings_after, ratings_object(Position::SS, out.ratings));
}

// Seed, year and player id each feed the random growth. With the multiplier absent and the share
// at 0, nothing else varies between calls, so a difference can come only from the key that was
// changed. Repeating all three must reproduce the ratings exactly.
TEST(DevelopPlayer, SameSeedSameGrowthOtherKeysOtherGrowth) {
    const auto grown = [](std::uint64_t seed, std::int64_t year, std::int64_t id) {
        return develop_player(prospect(id), std::nullopt, 0.0, seed, year).ratings;
    };
    EXPECT_EQ(grown(42, 2027, 501), grown(42, 2027, 501));
    EXPECT_NE(grown(42, 2027, 501), grown(43, 2027, 501));
    EXPECT_NE(grown(42, 2027, 501), grown(42, 2028, 501));
    EXPECT_NE(grown(42, 2027, 501), grown(42, 2027, 502));
}

TEST(DevelopPlayer, ASmallRiseCanShowTheSameWholePoints) {
    // A D- bench player grows 0.5 points of OVR at 0.9: no rating rises by a whole point, so ratings
    // at the bottom of their shown point (495 shows as 50, as does 504) show no change.
    DevelopingPlayer player = prospect(7, Grade::DMinus);
    // Moving to catcher needs no change in the number of ratings, since hitters share the same
    // eight columns.
    player.position = Position::C;
    // From 495 a rating can gain nine tenths and still show as 50; at 505 it would show as 51.
    player.ratings = std::vector<std::int32_t>(8, 495);
    const DevelopedPlayer out = develop_player(player, std::nullopt, 0.0, 1, 2027);
    EXPECT_EQ(out.record.ovr_before, out.record.ovr_after);
    EXPECT_EQ(out.record.ratings_before, out.record.ratings_after);
    for (const std::int32_t r : out.ratings) EXPECT_LE(r, 504);
    EXPECT_NE(out.ratings, player.ratings);  // yet they did grow
}

}  // namespace
}  // namespace bt
