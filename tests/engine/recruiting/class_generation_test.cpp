/*
 * Checks how a recruiting class is sized, drawn and given its stars. Small tests fix the class
 * size, the star bounds and the position draw; a longer one rebuilds a class of three by hand from
 * the same random stream and compares it with generate_recruiting_class. Every draw advances the
 * one stream, so the order of draws is part of the result: all recruits first, then one score draw
 * for each.
 */
#include "engine/recruiting/class/class_generation.hpp"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "engine/ratings/ratings.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/world/hometown.hpp"
#include "engine/world/player_generation.hpp"

namespace bt::recruiting {
namespace {

// Loaded on first use and then shared by the tests, which only read it.
const WorldData& world_data() {
    static const WorldData data = load_world_data();
    return data;
}

// Stars serve directly as the index, so they must not exceed 5.
std::array<std::size_t, 6> star_counts(const std::vector<std::uint8_t>& stars) {
    std::array<std::size_t, 6> counts{};
    for (const std::uint8_t s : stars) ++counts[s];
    return counts;
}

TEST(ClassSize, ARecruitAndAQuarterPerOpenSpot) {
    // Size is 1.25 times the spots with halves rounded up: 2 spots give 2.5 and so 3, and 6 give
    // 7.5 and so 8. Negative spots count as none.
    const std::pair<std::int64_t, std::uint64_t> cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {6, 8}, {-5, 0}};
    for (const auto& [spots, size] : cases) EXPECT_EQ(class_size(spots), size) << spots;
}

TEST(ClassStars, SharesOfTheClassRoundedInDoubles) {
    struct Case {
        std::size_t n;
        std::array<std::size_t, 6> counts;  // by stars, index 0 unused
    };
    // Stars are cut at rounded cumulative shares of 0.03, 0.12, 0.35 and 0.70. For 100 recruits
    // the cuts are 3, 12, 35 and 70, which leaves 3, 9, 23, 35 and 30 recruits from five stars
    // down to one.
    const Case cases[] = {
        {1, {0, 0, 1, 0, 0, 0}},     {10, {0, 3, 3, 3, 1, 0}}, {100, {0, 30, 35, 23, 9, 3}},
        {45, {0, 14, 15, 11, 4, 1}},  // 0.70 x 45 rounds to 31, where integers would give 32
        {90, {0, 27, 32, 20, 8, 3}},  // 0.35 x 90 rounds to 31
        {0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<double> scores(c.n);
        // 37 and 101 share no factor, so up to 101 scores are all different and no tie is
        // involved.
        for (std::size_t i = 0; i < c.n; ++i) scores[i] = static_cast<double>((i * 37) % 101);
        EXPECT_EQ(star_counts(assign_class_stars(scores)), c.counts) << c.n;
    }
}

TEST(ClassStars, BestScoresFirstAndTheEarlierRecruitOnTies) {
    // Ten recruits: bounds 0, 1, 4, 7. Recruit 3 alone has the best score; 0, 5 and 9 tie next, 2 after.
    const std::vector<double> scores{5.0, 1.0, 4.0, 9.0, -2.0, 5.0, 0.5, 3.0, -1.0, 5.0};
    EXPECT_EQ(assign_class_stars(scores), (std::vector<std::uint8_t>{3, 2, 2, 4, 1, 3, 1, 2, 1, 3}));
    // With every score equal, stars simply fall in recruit order.
    const std::vector<double> level(10, 7.0);
    EXPECT_EQ(assign_class_stars(level), (std::vector<std::uint8_t>{4, 3, 3, 3, 2, 2, 2, 1, 1, 1}));
}

TEST(ClassPosition, WeightsInPositionOrder) {
    Rng rng = derive_stream(12, 34);
    std::array<std::size_t, kEnumCount<Position>> counts{};
    constexpr std::size_t kDraws = 34'000;
    for (std::size_t i = 0; i < kDraws; ++i) {
        // A copy taken before the draw is advanced by one output; equal states then prove that the
        // draw used exactly one.
        Rng by_hand = rng;
        const Position position = draw_class_position(rng);
        rng_next_u32(by_hand);  // one output per draw
        ASSERT_EQ(rng.state, by_hand.state);
        ++counts[enum_index(position)];
    }
    for (std::size_t p = 0; p < counts.size(); ++p) {
        // The weights add up to 34, so 34,000 draws give about 1000 for each unit of weight.
        EXPECT_NEAR(static_cast<double>(counts[p]), 1000.0 * kClassPositionWeights[p], 150.0) << p;
    }
}

TEST(RecruitingClass, EveryRecruitThenEveryScoreOnOneStream) {
    // A class of three followed by hand on the class stream of seed 2024 and year 2031.
    const WorldData& world = world_data();
    Rng rng = derive_stream(2024, tags::kRecruitingClass, 2031);
    const HometownTable national = national_hometown_table(world);
    std::vector<GeneratedPlayer> players;
    for (int i = 0; i < 3; ++i) {
        const double u = rng_uniform(rng);
        // Walks down the weights, taking off each one passed, until x falls inside a position's
        // share. Stopping at 10 keeps the walk within the table.
        double x = 34.0 * u;
        std::size_t p = 0;
        while (p < 10 && x >= kClassPositionWeights[p]) x -= kClassPositionWeights[p++];
        // Talent must be drawn after the position and before the player, or every later value
        // shifts.
        const double talent = 44.0 + 7.0 * rng_normal(rng);
        players.push_back(generate_player(world, static_cast<Position>(p), 2031, national, rng, talent));
    }
    std::vector<double> scores;
    for (const GeneratedPlayer& player : players) {
        std::vector<std::int32_t> points;
        for (const std::int32_t tenths : player.ratings) points.push_back(whole_points(tenths));
        // Drawn only once all three players exist. Drawing it in the first loop would change the
        // second and third recruits.
        const double z = rng_normal(rng);
        scores.push_back(3.0 * z + overall_rating(player.position, points) + 12 -
                         static_cast<double>(enum_index(player.potential)));
    }

    const RecruitingClass generated = generate_recruiting_class(world, 2024, 2031, 3);
    ASSERT_EQ(generated.players.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(generated.players[i].position, players[i].position);
        EXPECT_EQ(generated.players[i].first_name, players[i].first_name);
        EXPECT_EQ(generated.players[i].hometown, players[i].hometown);
        EXPECT_EQ(generated.players[i].ratings, players[i].ratings);
        EXPECT_EQ(generated.players[i].hs_class, 2031);
    }
    // Scores are compared only through the stars they lead to. In a class of three the cuts are 0,
    // 0, 1 and 2, so the recruits get three, two and one stars by rank.
    EXPECT_EQ(generated.stars, assign_class_stars(scores));
}

TEST(RecruitingClass, TheSameSeedYearAndSizeGiveTheSameClass) {
    const WorldData& world = world_data();
    const RecruitingClass a = generate_recruiting_class(world, 9, 2040, 60);
    const RecruitingClass b = generate_recruiting_class(world, 9, 2040, 60);
    const RecruitingClass other_year = generate_recruiting_class(world, 9, 2041, 60);
    ASSERT_EQ(a.players.size(), 60U);
    EXPECT_EQ(a.stars, b.stars);
    bool differs = false;
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(a.players[i].ratings, b.players[i].ratings);
        EXPECT_EQ(a.players[i].last_name, b.players[i].last_name);
        EXPECT_EQ(a.players[i].ratings.size(), is_pitcher(a.players[i].position) ? 5U : 8U);
        // One differing recruit is enough to show that the year feeds the stream.
        differs = differs || a.players[i].ratings != other_year.players[i].ratings;
    }
    EXPECT_TRUE(differs);
    const auto counts = star_counts(a.stars);
    EXPECT_EQ(counts[5], 2U);  // round(1.8)
    EXPECT_TRUE(generate_recruiting_class(world, 9, 2040, 0).players.empty());
}

}  // namespace
}  // namespace bt::recruiting
