/*
 * Checks that walk-ons fill only the gap between the players rostered and the roster limit, and
 * that they come from a random stream keyed by seed, year and program. The second test rebuilds
 * that stream by hand and compares players with the general prospect generator.
 */
#include "engine/recruiting/class/walk_ons.hpp"

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/world/player_generation.hpp"

namespace bt::recruiting {
namespace {

// Loaded once on first use and shared by reference, so tests must treat it as read-only.
const WorldData& world_data() {
    static const WorldData data = load_world_data();
    return data;
}

using Counts = std::array<std::uint32_t, kEnumCount<Position>>;

TEST(WalkOns, FillTheRosterToItsLimit) {
    const Counts rostered{3, 2, 2, 2, 2, 2, 2, 2, 1, 7, 8};  // 33
    const WalkOnProgram program{12, 60, 33.0, -90.0, 34};
    const std::vector<GeneratedPlayer> one = generate_walk_ons(world_data(), 5, 2030, program, rostered);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0].position, Position::RP);  // the only place short of the roster's shape
    EXPECT_EQ(one[0].hs_class, 2030);

    // A limit equal to the 33 rostered, below it, zero or negative must all mean no places. A
    // shortfall computed in unsigned arithmetic would wrap to a huge count here.
    for (const std::int64_t limit : {33, 20, 0, -3}) {
        const WalkOnProgram full{12, 60, 33.0, -90.0, limit};
        EXPECT_TRUE(generate_walk_ons(world_data(), 5, 2030, full, rostered).empty()) << limit;
    }
}

TEST(WalkOns, EachProgramDrawsFromItsOwnStream) {
    const Counts empty{};
    // Prestige 150 is deliberately above the 99 passed to the prospect generator below, so the
    // match also proves the cap.
    const WalkOnProgram program{12, 150, 40.0, -100.0, 5};
    const std::vector<GeneratedPlayer> walk_ons = generate_walk_ons(world_data(), 5, 2030, program, empty);
    ASSERT_EQ(walk_ons.size(), 5U);

    // What the prospect generator makes on the program's stream, prestige held at 99.
    Counts counts{};
    // The 5 here is the seed; in the generator call below, 5 is the number of players, the whole
    // limit on an empty roster.
    Rng rng = derive_stream(5, tags::kRosterFill, 2030, 12);
    const std::vector<GeneratedPlayer> expected =
        generate_prospects(world_data(), counts, 5, 99, 2030, 40.0, -100.0, rng);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(walk_ons[i].ratings, expected[i].ratings);
        EXPECT_EQ(walk_ons[i].last_name, expected[i].last_name);
    }
    // Only the id differs from the first program, so different ratings can come only from the
    // stream.
    const WalkOnProgram other{13, 150, 40.0, -100.0, 5};
    EXPECT_NE(generate_walk_ons(world_data(), 5, 2030, other, empty)[0].ratings, walk_ons[0].ratings);
}

}  // namespace
}  // namespace bt::recruiting
