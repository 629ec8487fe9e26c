/*
 * Checks how a single player and a batch of prospects are generated. A player's identity is drawn
 * first, then the potential, then the ratings around a talent, while a second glove is decided on
 * a forked stream that leaves the main one where it was. A batch picks each position from the
 * counts already held, updates those counts and generates a player for it. Exact tests replay the
 * draws on a copy of the stream, and the others compare averages over fixed seeds.
 */
#include "engine/world/player_generation.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ratings/ratings.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/world/player_ratings.hpp"
#include "tests/support/rng_streams.hpp"
#include "tests/support/world.hpp"

namespace bt {
namespace {

using Counts = std::array<std::uint32_t, kEnumCount<Position>>;

const HometownTable& nashville() {
    // Built once and shared, because the table weighs the places of the full world data.
    static const HometownTable table = local_hometown_table(test::world_data(), 36.16, -86.78);
    return table;
}

// Mean of rating `index` over draws of a position at a talent, with a fixed secondary glove.
double mean_rating(Position position, double talent, std::optional<std::size_t> glove, std::size_t index) {
    // The seed is the same for every call, so differences between the means come from the
    // arguments.
    Rng rng = rng_new(99, kDerivedStreamIncrement);
    double sum = 0.0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) sum += draw_ratings(position, talent, glove, rng)[index];
    return sum / draws;
}

TEST(Potential, CumulativeShares) {
    struct Case {
        double u;
        Grade grade;
    };
    // Pairs of cases sit on both sides of a limit on a scale of 0 to 100, and the limit itself
    // belongs to the lower grade: 1.99 is still A plus, 2.0 is A. The other limits tried this way
    // are 5, 30, 59, 92 and 97.
    const Case cases[] = {{0.0, Grade::APlus},   {1.99, Grade::APlus},  {2.0, Grade::A},       {4.99, Grade::A},
                          {5.0, Grade::AMinus},  {29.99, Grade::B},     {30.0, Grade::BMinus}, {58.99, Grade::CPlus},
                          {59.0, Grade::C},      {91.99, Grade::DPlus}, {92.0, Grade::D},      {96.99, Grade::D},
                          {97.0, Grade::DMinus}, {99.99, Grade::DMinus}};
    for (const Case& c : cases) EXPECT_EQ(potential_for(c.u), c.grade) << c.u;
}

TEST(PlayerRatings, RulesForTheRatingsAPositionDoesNotWeigh) {
    // A catcher's c_glove is drawn around the talent; every other hitter's around 22 with sd 3, which
    // the floor of 20 lifts to a mean of about 22.45.
    EXPECT_NEAR(mean_rating(Position::C, 60.0, std::nullopt, kCGlove), 60.0, 1.0);
    // The tolerance is tight enough to tell 22.45 from the unlifted 22, so a missing floor would
    // fail.
    EXPECT_NEAR(mean_rating(Position::SS, 60.0, std::nullopt, kCGlove), 22.45, 0.15);
    // A first baseman without a second glove: of_glove around min(t - 22, 40), speed and arm around t - 8.
    EXPECT_NEAR(mean_rating(Position::FirstBase, 60.0, std::nullopt, kOfGlove), 38.0, 0.4);
    // At talent 70 the first term is 48, so the cap of 40 applies.
    EXPECT_NEAR(mean_rating(Position::FirstBase, 70.0, std::nullopt, kOfGlove), 40.0, 0.4);
    EXPECT_NEAR(mean_rating(Position::FirstBase, 60.0, std::nullopt, 3), 52.0, 0.5);
    EXPECT_NEAR(mean_rating(Position::FirstBase, 60.0, std::nullopt, 7), 52.0, 0.5);
    // With a second glove it is drawn around t - 5.
    EXPECT_NEAR(mean_rating(Position::FirstBase, 60.0, kOfGlove, kOfGlove), 55.0, 0.5);
    // The rule of t - 5 holds for the other glove as well: an outfielder with a second infield
    // glove also averages 55.
    EXPECT_NEAR(mean_rating(Position::LF, 60.0, kIfGlove, kIfGlove), 55.0, 0.5);
}

TEST(PlayerRatings, OverallIsPulledToTheClampedTalent) {
    Rng rng = rng_new(4, kDerivedStreamIncrement);
    struct Case {
        double talent;
        double expected;
    };
    // Talent is limited to 25 to 78 before it is used, so 0 gives the same overall as 25, and 120
    // the same as 78.
    const Case cases[] = {{0.0, 25.0}, {25.0, 25.0}, {50.0, 50.0}, {78.0, 78.0}, {120.0, 78.0}};
    for (const Case& c : cases) {
        for (std::size_t p = 0; p < kEnumCount<Position>; ++p) {
            const auto position = static_cast<Position>(p);
            const std::vector<double> ratings = draw_ratings(position, c.talent, std::nullopt, rng);
            // Pitchers have five ratings and hitters eight. The weights are read with the same
            // index, so they must follow the same order.
            ASSERT_EQ(ratings.size(), is_pitcher(position) ? 5U : 8U);
            const std::span<const std::int32_t> weights = ovr_weights(position);
            double raw = 0.0;
            for (std::size_t i = 0; i < ratings.size(); ++i) {
                EXPECT_GE(ratings[i], 20.0);
                EXPECT_LE(ratings[i], 80.0);
                raw += weights[i] * ratings[i];
            }
            // The weights are percentages, so dividing by 100 turns the weighted sum into an
            // overall. Limiting single ratings to 20 to 80 can move it off the target, which the
            // margin of 1.5 allows for.
            EXPECT_NEAR(raw / 100.0, c.expected, 1.5) << to_text(position) << " " << c.talent;
        }
    }
}

TEST(PlayerRatings, SecondaryGloveOnAForkedStream) {
    int seconds = 0;
    int catcher_if = 0;
    int catcher_of = 0;
    for (std::uint64_t seed = 0; seed < 4000; ++seed) {
        // Constant, since the glove decision only forks from it. The calls below therefore see the
        // same state, and their order does not matter.
        const Rng rng = rng_new(seed, kDerivedStreamIncrement);
        EXPECT_EQ(draw_secondary_glove(Position::SP, rng), std::nullopt);
        const auto first_base = draw_secondary_glove(Position::FirstBase, rng);
        if (first_base) {
            ++seconds;
            // A first baseman can gain only the outfield glove and a left fielder only the infield
            // one. A catcher may get either, and a pitcher gets none.
            EXPECT_EQ(*first_base, kOfGlove);
        }
        if (const auto left = draw_secondary_glove(Position::LF, rng)) {
            EXPECT_EQ(*left, kIfGlove);
        }
        if (const auto catcher = draw_secondary_glove(Position::C, rng))
            ++(*catcher == kIfGlove ? catcher_if : catcher_of);
    }
    // A share of 0.12 of 4000 seeds is about 480 second gloves. For catchers these split over two
    // kinds, so more than 150 of each shows that neither is rare.
    EXPECT_NEAR(seconds / 4000.0, 0.12, 0.015);
    EXPECT_GT(catcher_if, 150);
    EXPECT_GT(catcher_of, 150);

    // Decided by the stream forked from the next two outputs.
    const Rng rng = rng_new(17, kDerivedStreamIncrement);
    Rng gloves = rng_fork(rng, 0xCED8DEECCAE7);
    // The first uniform of the fork decides whether there is a second glove at all.
    const bool expect_glove = rng_uniform(gloves) < 0.12;
    EXPECT_EQ(draw_secondary_glove(Position::C, rng).has_value(), expect_glove);
}

TEST(GeneratePlayer, DrawsInOrderAndStoresTenths) {
    const WorldData& world = test::world_data();
    // Covers a position that can get either glove, a hitter and a pitcher, whose rating counts and
    // hand rules differ.
    for (const Position position : {Position::C, Position::CF, Position::SP}) {
        Rng rng = rng_new(2027, kDerivedStreamIncrement);
        Rng replay = rng;
        const GeneratedPlayer player = generate_player(world, position, 2026, nashville(), rng, 55.0);
        // Names, hands, hometown, then the potential; the glove decision takes nothing from the stream,
        // so the ratings start with the next output.
        const GeneratedPlayer identity = draw_player_identity(world, position, nashville(), replay);
        EXPECT_EQ(player.first_name, identity.first_name);
        EXPECT_EQ(player.last_name, identity.last_name);
        EXPECT_EQ(player.hometown, identity.hometown);
        EXPECT_EQ(player.bats, identity.bats);
        EXPECT_EQ(player.throws, identity.throws);
        // The uniform is scaled to 0 to 100 because the grade limits are percentages.
        EXPECT_EQ(player.potential, potential_for(rng_uniform(replay) * 100.0));
        // Taking the glove from replay must leave its state unchanged. If it moved, the ratings on
        // the next line and the state check after them would differ.
        const auto glove = draw_secondary_glove(position, replay);
        EXPECT_EQ(player.ratings, ratings_in_tenths(draw_ratings(position, 55.0, glove, replay)));
        EXPECT_EQ(rng.state, replay.state);
        EXPECT_EQ(player.position, position);
        EXPECT_EQ(player.hs_class, 2026);
    }
    // Values are multiplied by 10 and rounded to the nearest tenth: 44.45 gives 444.5 and goes up
    // to 445, 44.449 gives 444.49 and goes down to 444.
    EXPECT_EQ(ratings_in_tenths(std::vector<double>{20.0, 44.45, 44.449, 80.0}),
              (std::vector<std::int32_t>{200, 445, 444, 800}));
}

TEST(GeneratePlayer, StoredRatingsStayInBounds) {
    const WorldData& world = test::world_data();
    Rng rng = rng_new(8, kDerivedStreamIncrement);
    // The outer talents lie far beyond the accepted range, so this also checks that extreme input
    // cannot push a stored rating out of bounds.
    for (const double talent : {-50.0, 10.0, 50.0, 90.0, 200.0}) {
        for (std::size_t p = 0; p < kEnumCount<Position>; ++p) {
            const GeneratedPlayer player =
                generate_player(world, static_cast<Position>(p), 2027, nashville(), rng, talent);
            for (const std::int32_t rating : player.ratings) {
                EXPECT_GE(rating, kMinRatingTenths);
                EXPECT_LE(rating, kMaxRatingTenths);
            }
        }
    }
}

TEST(Prospects, PositionsKeepTheRosterShape) {
    Counts empty{};
    std::vector<Position> order;
    // Feeds each choice back into the counts, as a batch does. After 34 picks from nothing the
    // counts must equal the target shape exactly.
    for (int i = 0; i < 34; ++i) {
        const Position next = next_prospect_position(empty);
        ++empty[enum_index(next)];
        order.push_back(next);
    }
    EXPECT_EQ(empty, kRosterShape);
    const std::vector<Position> start(order.begin(), order.begin() + 16);
    using enum Position;
    // The position with the smallest filled share of its target comes next, and ties go to the
    // lowest index. So every position gets one player first. Relievers then catch up quickly, as 1
    // of 9 is the lowest share. At 3 of 9 they tie with catchers at 1 of 3, and C wins by index.
    EXPECT_EQ(start, (std::vector<Position>{C, FirstBase, SecondBase, SS, ThirdBase, LF, CF, RF, DH, SP, RP, RP, SP, RP,
                                            SP, C}));
    EXPECT_EQ(next_prospect_position(kRosterShape), C);  // a full roster: all even, the lowest index
    Counts no_pitchers = kRosterShape;
    // A share of 0 is below the full share of the other positions, so the gap is filled first.
    no_pitchers[enum_index(SP)] = 0;
    EXPECT_EQ(next_prospect_position(no_pitchers), SP);
    Counts over = kRosterShape;
    over[0] = 10;  // more than the shape never wins
    // C is above its target, the rest are exactly full, and the lowest index among those is
    // FirstBase.
    EXPECT_EQ(next_prospect_position(over), FirstBase);
}

TEST(Prospects, BatchFromCounts) {
    const WorldData& world = test::world_data();
    Counts counts = kRosterShape;
    // Three relievers short of the target of 9, so the first three prospects must be relievers.
    // The fourth finds an even roster and falls to C.
    counts[enum_index(Position::RP)] = 6;
    Rng rng = rng_new(31, increments::kWorld);
    const auto players = generate_prospects(world, counts, 4, 60, 2027, 36.16, -86.78, rng);
    ASSERT_EQ(players.size(), 4U);
    EXPECT_EQ(players[0].position, Position::RP);
    EXPECT_EQ(players[1].position, Position::RP);
    EXPECT_EQ(players[2].position, Position::RP);
    EXPECT_EQ(players[3].position, Position::C);
    // The counts are changed in place: RP goes from 6 to 9 and C from 3 to 4. A caller that needs
    // the old counts has to keep a copy.
    EXPECT_EQ(counts[enum_index(Position::RP)], 9U);
    EXPECT_EQ(counts[0], 4U);
    for (const GeneratedPlayer& p : players) EXPECT_EQ(p.hs_class, 2027);

    // n = 0 draws nothing and leaves the counts alone.
    const Rng before = rng;
    const Counts counts_before = counts;
    EXPECT_TRUE(generate_prospects(world, counts, 0, 60, 2027, 36.16, -86.78, rng).empty());
    EXPECT_EQ(rng.state, before.state);
    EXPECT_EQ(counts, counts_before);
}

TEST(Prospects, TalentRisesWithPrestigeAndTheSeedDecides) {
    const WorldData& world = test::world_data();
    auto mean_ovr = [&](std::int8_t prestige) {
        // Both prestiges start from the same seed, so the gap between the two means reflects
        // prestige and not luck.
        Rng rng = rng_new(12, increments::kWorld);
        double sum = 0.0;
        int n = 0;
        for (int batch = 0; batch < 20; ++batch) {
            // Empty counts and 34 players give the full roster shape in each batch, so both means
            // cover the same mix of positions.
            Counts counts{};
            for (const GeneratedPlayer& p : generate_prospects(world, counts, 34, prestige, 2027, 40.0, -90.0, rng)) {
                std::vector<std::int32_t> whole;
                // Ratings are stored in tenths, while the overall is computed from whole points.
                for (const std::int32_t tenths : p.ratings) whole.push_back(whole_points(tenths));
                sum += overall_rating(p.position, whole);
                ++n;
            }
        }
        return sum / n;
    };
    EXPECT_NEAR(mean_ovr(0), 34.0, 0.6);
    EXPECT_NEAR(mean_ovr(99), 41.92, 0.6);

    // Each run needs its own counts, since the first call changes them and would otherwise alter
    // the positions chosen by the second.
    Counts a{};
    Counts b{};
    Rng first = rng_new(6, increments::kWorld);
    Rng second = rng_new(6, increments::kWorld);
    const auto one = generate_prospects(world, a, 10, 50, 2028, 30.0, -97.0, first);
    const auto two = generate_prospects(world, b, 10, 50, 2028, 30.0, -97.0, second);
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].ratings, two[i].ratings);
        EXPECT_EQ(one[i].last_name, two[i].last_name);
        EXPECT_EQ(one[i].hometown, two[i].hometown);
        EXPECT_EQ(one[i].potential, two[i].potential);
    }
}

}  // namespace
}  // namespace bt
