/*
 * Checks how much a program needs a recruit's position, how stars are weighted and how many roster
 * spots are open. Need looks at the whole group a position belongs to, counting rostered players
 * plus any extra counts passed in. Open spots use the total over the depth lists instead, whatever
 * the positions.
 */
#include "engine/recruiting/need.hpp"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::add_depth;
using testing::program;

// The values fit a fill of count / size, with sizes of 3 catchers, 8 infielders, 7 outfielders and
// designated hitters together, and 16 pitchers. Below three quarters the need is 1.0, from there
// 0.95 - 3 * (fill - 0.75), and a full group keeps 0.1. Fourteen pitchers fill 0.875, which gives
// 0.95 - 0.375 = 0.575.
TEST(PositionNeed, ByGroupCount) {
    struct Case {
        Position recruit;
        std::vector<std::pair<Position, std::size_t>> rostered;
        double expected;
    };
    const Case cases[] = {
        {Position::C, {{Position::C, 2}}, 1.0},
        {Position::C, {{Position::C, 3}}, 0.1},
        {Position::C, {{Position::SS, 9}}, 1.0},
        {Position::SS, {{Position::FirstBase, 5}}, 1.0},
        {Position::SS, {{Position::FirstBase, 2}, {Position::SecondBase, 2}, {Position::ThirdBase, 2}}, 0.95},
        {Position::ThirdBase, {{Position::SS, 7}}, 0.575},
        {Position::SecondBase, {{Position::SS, 8}}, 0.1},
        {Position::DH,
         {{Position::LF, 2}, {Position::CF, 2}, {Position::RF, 1}, {Position::DH, 1}},
         0.6285714285714286},
        {Position::LF, {{Position::DH, 5}}, 1.0},
        {Position::LF, {{Position::CF, 7}}, 0.1},
        {Position::RP, {{Position::SP, 7}, {Position::RP, 8}}, 0.3875},
        {Position::SP, {{Position::RP, 14}}, 0.575},
        {Position::SP, {{Position::SP, 13}}, 0.7625},
        {Position::RP, {{Position::RP, 12}}, 0.95},
        {Position::SP, {{Position::SP, 11}}, 1.0},
        {Position::SP, {{Position::SP, 16}}, 0.1},
        {Position::SP, {{Position::SP, 30}}, 0.1},
    };
    for (const Case& c : cases) {
        std::vector<RecruitProgram> programs{program(1), program(2)};
        for (const auto& [position, n] : c.rostered) add_depth(programs[1], position, n);
        // The second argument is an index into the list, not a program id: index 1 is the program
        // with id 2, the one given players.
        EXPECT_DOUBLE_EQ(position_need(programs, 1, c.recruit, {}), c.expected)
            << to_text(c.recruit) << " with " << c.rostered.size() << " lists";
        // The other program stays empty, so its need must not pick up its neighbour's players.
        EXPECT_DOUBLE_EQ(position_need(programs, 0, c.recruit, {}), 1.0);
    }
}

TEST(PositionNeed, ExtraCountsAddToTheRoster) {
    std::vector<RecruitProgram> programs{program(1)};
    add_depth(programs[0], Position::SP, 12);
    PositionCounts extra{};
    extra[enum_index(Position::RP)] = 3;
    // Extra relievers count for a starter because both are pitchers: 12 + 3 = 15 of 16 gives 0.95
    // - 0.5625 = 0.3875.
    EXPECT_DOUBLE_EQ(position_need(programs, 0, Position::SP, extra), 0.3875);
    extra = {};
    extra[enum_index(Position::C)] = 2;
    EXPECT_DOUBLE_EQ(position_need(programs, 0, Position::C, extra), 1.0);
    extra[enum_index(Position::C)] = 3;
    EXPECT_DOUBLE_EQ(position_need(programs, 0, Position::C, extra), 0.1);
}

// Star counts outside 1 to 5 take the nearest end's weight, so 0 and 9 cannot index past the
// table.
TEST(StarWeights, ClampToOneToFiveStars) {
    const std::pair<unsigned, double> cases[] = {{0, 1.0}, {1, 1.0}, {2, 1.7}, {3, 2.7}, {4, 4.2}, {5, 6.5}, {9, 6.5}};
    for (const auto& [stars, weight] : cases) EXPECT_DOUBLE_EQ(star_weight(kStarWeights, stars), weight) << stars;
}

TEST(OpenRosterSpots, LimitLessRosteredPlayers) {
    RecruitProgram p = program(1, 35);
    EXPECT_EQ(open_roster_spots(p), 35U);
    add_depth(p, Position::SP, 10);
    add_depth(p, Position::C, 3);
    EXPECT_EQ(rostered_count(p), 13U);
    EXPECT_EQ(open_roster_spots(p), 22U);
    p.roster_limit = 13;
    EXPECT_EQ(open_roster_spots(p), 0U);
    // A limit below the roster count gives 0; an unsigned subtraction would wrap to a huge number
    // of spots.
    p.roster_limit = 5;
    EXPECT_EQ(open_roster_spots(p), 0U);
    p.roster_limit = -4;
    EXPECT_EQ(open_roster_spots(p), 0U);
    // 2^40 does not fit the 32-bit result, so the answer stops at the maximum instead of losing
    // its high bits.
    p.roster_limit = std::int64_t{1} << 40;
    EXPECT_EQ(open_roster_spots(p), std::numeric_limits<std::uint32_t>::max());
}

}  // namespace
}  // namespace bt::recruiting
