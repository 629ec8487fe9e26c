/*
 * Checks how programs are matched with roster templates and how a template becomes a roster.
 * Programs are ranked by prestige, with random keys for ties, and each rank draws from its own
 * band of the template list. The chosen template supplies positions, ratings, potential and years,
 * while names, hands and hometowns are drawn afresh. Copies of the stream are moved on by hand to
 * pin the number and order of draws.
 */
#include "engine/world/initial_roster.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/world/roster_templates.hpp"
#include "tests/support/rng_streams.hpp"
#include "tests/support/world.hpp"

namespace bt {
namespace {

std::vector<std::uint8_t> prestiges_of(std::size_t n) {
    std::vector<std::uint8_t> prestiges;
    // 37 and 100 share no factor, so the values run through 0 to 99 in a scattered order before
    // repeating. With 310 programs each prestige occurs three or four times, which brings in ties.
    for (std::size_t i = 0; i < n; ++i) prestiges.push_back(static_cast<std::uint8_t>((i * 37) % 100));
    return prestiges;
}

TEST(AssignTemplates, ThreeHundredTenProgramsGetDisjointBandsInPrestigeOrder) {
    const std::vector<std::uint8_t> prestiges = prestiges_of(310);
    Rng rng = rng_new(12345, increments::kRosterTemplates);
    const std::vector<std::size_t> chosen = assign_initial_templates(prestiges, rng);
    ASSERT_EQ(chosen.size(), 310U);
    // 1860 templates over 310 programs gives bands of 1860 / 310 = 6, so index / 6 is the band
    // number. 310 distinct numbers mean that no two programs share a band.
    std::set<std::size_t> bands;
    for (const std::size_t index : chosen) {
        ASSERT_LT(index, kRosterTemplateCount);
        bands.insert(index / 6);
    }
    EXPECT_EQ(bands.size(), 310U);  // one program in each band of six
    for (std::size_t a = 0; a < prestiges.size(); ++a) {
        for (std::size_t b = 0; b < prestiges.size(); ++b) {
            // Only strictly different prestiges are compared, because the order within a tie is
            // left to the random keys.
            if (prestiges[a] < prestiges[b]) {
                EXPECT_LT(chosen[a], chosen[b]) << a << " " << b;
            }
        }
    }
    // The bands run in prestige order, and so do the templates.
    const auto& templates = initial_roster_templates();
    const auto weakest = std::min_element(prestiges.begin(), prestiges.end()) - prestiges.begin();
    const auto strongest = std::max_element(prestiges.begin(), prestiges.end()) - prestiges.begin();
    EXPECT_LT(templates[chosen[weakest]].prestige, templates[chosen[strongest]].prestige);
}

TEST(AssignTemplates, DrawOrderAndSmallCases) {
    Rng rng = rng_new(9, increments::kRosterTemplates);
    const Rng before = rng;
    // Without programs the function must return before it draws, or later users of the stream
    // would shift.
    EXPECT_TRUE(assign_templates({}, 1860, rng).empty());
    EXPECT_EQ(rng.state, before.state);  // nothing drawn

    // One program: its key, then one draw over the whole list.
    Rng replay = rng;
    const std::vector<std::uint8_t> one{40};
    const std::vector<std::size_t> single = assign_templates(one, 1860, rng);
    // The key is drawn even when there is nothing to order, so leaving it out for a single program
    // would change the stream.
    rng_next_u64(replay);
    EXPECT_EQ(single[0], rng_gen_range(replay, 0U, 1859U));
    EXPECT_EQ(rng.state, replay.state);

    // Keys in input order first, then the range draws in rank order.
    const std::vector<std::uint8_t> three{70, 10, 40};
    // 30 templates for three programs give bands of 10. Prestige 10 ranks first and gets 0 to 9,
    // 40 gets 10 to 19 and 70 gets 20 to 29. Results come back in input order, so picked[1]
    // belongs to prestige 10.
    const std::vector<std::size_t> picked = assign_templates(three, 30, rng);
    for (int i = 0; i < 3; ++i) rng_next_u64(replay);
    EXPECT_EQ(picked[1], rng_gen_range(replay, 0U, 9U));
    EXPECT_EQ(picked[2], rng_gen_range(replay, 10U, 19U));
    EXPECT_EQ(picked[0], rng_gen_range(replay, 20U, 29U));
    EXPECT_EQ(rng.state, replay.state);
}

TEST(AssignTemplates, FewerTemplatesThanProgramsShareNeighbours) {
    Rng rng = rng_new(1, increments::kRosterTemplates);
    const std::vector<std::uint8_t> prestiges{10, 20, 30, 40, 50};
    // With more programs than templates, neighbours in rank share one. The indexes match rank * 3
    // / 5 rounded down: 0, 0.6, 1.2, 1.8 and 2.4 become 0, 0, 1, 1 and 2.
    EXPECT_EQ(assign_templates(prestiges, 3, rng), (std::vector<std::size_t>{0, 0, 1, 1, 2}));
}

TEST(AssignTemplates, EqualPrestigeIsOrderedByTheSeed) {
    const std::vector<std::uint8_t> twins{50, 50};
    // Holds both outcomes once each program has come out lower for some seed. The twins' bands, 0
    // to 929 and 930 to 1859, do not overlap, so their indexes cannot be equal.
    std::set<bool> first_is_lower;
    for (std::uint64_t seed = 0; seed < 32; ++seed) {
        Rng rng = rng_new(seed, increments::kRosterTemplates);
        const std::vector<std::size_t> chosen = assign_templates(twins, 1860, rng);
        first_is_lower.insert(chosen[0] < chosen[1]);
    }
    EXPECT_EQ(first_is_lower.size(), 2U);
}

TEST(InitialRoster, BuiltFromTheTemplateWithFreshNamesHandsAndHometowns) {
    const WorldData& world = test::world_data();
    const std::size_t index = 930;
    const RosterTemplate& source = initial_roster_templates()[index];
    Rng rng = rng_new(77, increments::kWorld);
    Rng replay = rng;
    // The last two arguments are the latitude and longitude of the campus, around which the local
    // hometowns are weighted.
    const std::vector<GeneratedPlayer> roster = generate_initial_roster(world, index, 2027, rng, 36.16, -86.78);
    ASSERT_EQ(roster.size(), 34U);
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const GeneratedPlayer& p = roster[i];
        // Players keep the order of the template, so index i refers to the same player in both
        // lists.
        const TemplatePlayer& t = source.players[i];
        EXPECT_EQ(p.ratings, t.ratings);
        EXPECT_EQ(p.position, t.position);
        EXPECT_EQ(p.potential, t.potential);
        // For a 2027 season a player with 0 years left high school in 2026, and each year spent
        // moves the class back by one. Three years give 2023.
        EXPECT_EQ(p.hs_class, 2026 - static_cast<std::int32_t>(t.years));
        EXPECT_FALSE(p.first_name.empty());
        EXPECT_FALSE(p.last_name.empty());
        EXPECT_FALSE(p.hometown.empty());
        EXPECT_EQ(p.home_state.size(), 2U);
    }
    EXPECT_EQ(roster.front().hs_class, 2023);  // a senior
    EXPECT_EQ(roster.back().hs_class, 2026);   // a freshman
    // Six outputs per player: first name, last name, throws, bats and two for the hometown.
    test::skip(replay, 6 * 34);
    // 34 * 6 = 204 outputs in total. Ratings, position and potential are copied from the template
    // and take none.
    EXPECT_EQ(rng.state, replay.state);
}

TEST(InitialRoster, SameSeedSameRoster) {
    const WorldData& world = test::world_data();
    Rng a = rng_new(5, increments::kWorld);
    Rng b = rng_new(5, increments::kWorld);
    const auto first = generate_initial_roster(world, 17, 2027, a, 41.7, -86.2);
    const auto second = generate_initial_roster(world, 17, 2027, b, 41.7, -86.2);
    // Compares drawn fields only. Ratings and potential come from template 17 in both rosters, so
    // they would match under any seed.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].first_name, second[i].first_name);
        EXPECT_EQ(first[i].last_name, second[i].last_name);
        EXPECT_EQ(first[i].bats, second[i].bats);
        EXPECT_EQ(first[i].throws, second[i].throws);
        EXPECT_EQ(first[i].hometown, second[i].hometown);
    }
}

TEST(InitialRoster, HometownsGatherAroundTheCampus) {
    const WorldData& world = test::world_data();
    Rng rng = rng_new(3, increments::kWorld);
    int near = 0;
    int players = 0;
    // Steps of 62 visit 30 templates spread over the list, which gives 30 * 34 = 1020 players, all
    // for the same campus.
    for (std::size_t index = 0; index < 1860; index += 62) {
        for (const GeneratedPlayer& p : generate_initial_roster(world, index, 2027, rng, 47.6, -122.3)) {
            near += distance_miles(47.6, -122.3, p.home_lat, p.home_lon) < 500.0 ? 1 : 0;
            ++players;
        }
    }
    // National draws alone land within 500 miles of Seattle only a few times in a hundred.
    EXPECT_GT(near, players * 4 / 10);
}

}  // namespace
}  // namespace bt
