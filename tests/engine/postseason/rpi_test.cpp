#include "engine/postseason/rpi.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/postseason/game_results.hpp"

namespace bt {
namespace {

using test::Game;
using test::results_of;

TEST(ComputeRpi, TwoProgramsThatMetOnce) {
    const auto rpi = compute_rpi(results_of({{1, 2, true}}));
    ASSERT_EQ(rpi.size(), 2U);
    EXPECT_EQ(rpi.at(1), 0.25);  // WWP 1, OWP 0, OOWP 0
    EXPECT_EQ(rpi.at(2), 0.0);
}

TEST(ComputeRpi, NoResultsNoEntries) {
    EXPECT_TRUE(compute_rpi({}).empty());
    EXPECT_TRUE(collect_record_program_ids({}).empty());
}

// Program 1 plays 2 and 3, who play nobody else: its OWP is 0 and its OOWP 0.5 (1-1), so its RPI
// shows the weighted winning percentage alone: 0.125 + 0.25 * WWP.
TEST(ComputeRpi, WinsWeighedByVenue) {
    const struct {
        const char* name;
        std::vector<Game> games;
        double wwp;
    } cases[] = {
        {"road win, home loss", {{2, 1, false}, {1, 3, false}}, 0.5},
        {"home win, road loss", {{1, 2, true}, {3, 1, true}}, 0.5},
        {"road win, road loss", {{2, 1, false}, {3, 1, true}}, 1.4 / 2.0},
        {"home win, home loss", {{1, 2, true}, {1, 3, false}}, 0.6 / 2.0},
    };
    for (const auto& c : cases) {
        const auto rpi = compute_rpi(results_of(c.games));
        EXPECT_DOUBLE_EQ(rpi.at(1), 0.125 + 0.25 * c.wwp) << c.name;
    }
}

TEST(ComputeRpi, OpponentOfNobodyElseAddsNothing) {
    // 1 beat 2 at home and 2 played nobody else: 1's OWP is 0; 3 and 4 play apart.
    const auto rpi = compute_rpi(results_of({{1, 2, true}, {3, 4, false}}));
    EXPECT_EQ(rpi.at(1), 0.25);
    EXPECT_EQ(rpi.at(4), 0.25 * (1.4 / 1.4));
    EXPECT_EQ(collect_record_program_ids(rpi), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

// Three programs, four games, one pairing twice: every term by hand.
//   A home beat B; C won at B; C beat A at home; B won at A.
TEST(ComputeRpi, ThreeProgramsByHand) {
    constexpr std::int64_t A = 7, B = 3, C = 12;
    const auto rpi = compute_rpi(results_of({{A, B, true}, {B, C, false}, {C, A, true}, {A, B, false}}));
    ASSERT_EQ(rpi.size(), 3U);
    // WWP: A 0.6 / (0.6 + 0.6 + 1.4); B 1.4 / (0.6 + 1.4 + 1.4); C 1.
    // OWP: A and B 1/3 (B without A 0-1, C without A 1-0, B again); C 0.5.
    // OOWP: A and B (1/3 + 0.5 + 1/3) / 3; C (1/3 + 1/3) / 2.
    const double owp_ab = (0.0 + 1.0 + 0.0) / 3.0;
    const double oowp_ab = (owp_ab + 0.5 + owp_ab) / 3.0;
    EXPECT_DOUBLE_EQ(rpi.at(A), 0.25 * oowp_ab + (0.25 * (0.6 / 2.6) + 0.5 * owp_ab));
    EXPECT_DOUBLE_EQ(rpi.at(B), 0.25 * oowp_ab + (0.25 * (1.4 / 3.4) + 0.5 * owp_ab));
    EXPECT_DOUBLE_EQ(rpi.at(C), 0.25 * ((owp_ab + owp_ab) / 2.0) + (0.25 * 1.0 + 0.5 * 0.5));
}

TEST(ComputeRpi, OpponentWithoutResultsCountsZero) {
    // A list not built from whole games: 5's opponent 6 has no results of its own.
    const std::vector<TeamResult> results{{5, 6, true, true}};
    EXPECT_EQ(compute_rpi(results).at(5), 0.25);
}

}  // namespace
}  // namespace bt
