#include "engine/sim/game/setup.hpp"

#include <gtest/gtest.h>

#include "engine/sim/game/fielding.hpp"
#include "engine/sim/manager/in_game.hpp"
#include "tests/engine/sim/game/fixture.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt::sim {
namespace {

TEST(PitchLimits, FollowStaminaAndReadiness) {
    struct Case {
        double stamina;
        std::uint8_t percent;
        std::uint32_t start;
        std::uint32_t relief;
    };
    const Case cases[] = {
        {50, 100, 95, 40},    // the rested average pitcher
        {80, 100, 125, 58},   // 0.6 * 80 + 10 = 58
        {80, 0, 50, 23},      // factor 0.4: 125 * 0.4 = 50, 58 * 0.4 = 23.2
        {49.5, 100, 95, 40},  // 94.5 rounds away from zero; 0.6 * 49.5 + 10 = 39.7
    };
    for (const Case& c : cases) {
        Pitcher p = test::average_pitcher(1, Position::SP);
        p.ratings[pitching::kStamina] = c.stamina;
        p.readiness.percent = c.percent;
        EXPECT_EQ(start_pitch_limit(p), c.start) << c.stamina << " " << int(c.percent);
        EXPECT_EQ(relief_pitch_limit(p), c.relief) << c.stamina << " " << int(c.percent);
    }
}

TEST(SetupSide, StartsEveryLineAndTheStarter) {
    Side side = test::average_side(0);
    side.bench.clear();
    side.bullpen.clear();
    const TeamState team = setup_side(side);
    ASSERT_EQ(team.lines.size(), 9U);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(team.lines[i].player_id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(team.lines[i].position, test::kSlotPositions[i]);
        EXPECT_EQ(team.lines[i].entered, Entry::Lineup);
        EXPECT_EQ(team.line_slot[i], i);
        EXPECT_EQ(team.slot_line[i], i);
        EXPECT_EQ(team.lineup[i].hitter, &side.lineup[i].hitter);
    }
    EXPECT_TRUE(team.bench_used.empty());
    EXPECT_TRUE(team.bullpen_used.empty());
    ASSERT_EQ(team.pitching.size(), 1U);
    EXPECT_TRUE(team.pitching[0].starter);
    EXPECT_EQ(team.pitching[0].player_id, 50);
    EXPECT_EQ(team.pitching[0].limit, 95U);
    EXPECT_EQ(team.pitching[0].lead_at_entry, 0);
    EXPECT_FALSE(team.pitching[0].tying_run);
    EXPECT_TRUE(team.innings.empty());
    EXPECT_EQ(team.next_slot, 0U);
}

TEST(SetupSide, RefusesALineupOfEight) {
    Side side = test::average_side(0);
    side.lineup.pop_back();
    EXPECT_EQ(test::fatal_message([&] { setup_side(side); }), "lineup needs nine");
}

TEST(DefensiveFactors, ComeFromTheFieldersAtTheirPositions) {
    Side side = test::average_side(0);
    side.lineup[0].hitter.ratings[hitting::kArm] = 70;  // the catcher
    side.lineup[0].hitter.ratings[hitting::kCatcherGlove] = 60;
    side.lineup[6].hitter.ratings[hitting::kArm] = 80;  // CF
    TeamState team = setup_side(side);
    EXPECT_DOUBLE_EQ(team.c_arm, 2.0);
    EXPECT_DOUBLE_EQ(team.c_glove, 1.0);
    EXPECT_DOUBLE_EQ(team.of_arm, ((50 + 80 + 50) / 3.0 - 50) / 10);

    // A catcher listed elsewhere loses eight points of his glove.
    side.lineup[0].hitter.listed = Position::FirstBase;
    EXPECT_DOUBLE_EQ(setup_side(side).c_glove, (60 - 8 - 50) / 10.0);

    // Nobody at C: both catcher factors 0; two left fielders both count, still divided by three.
    side.lineup[0].position = Position::LF;
    team = setup_side(side);
    EXPECT_DOUBLE_EQ(team.c_arm, 0.0);
    EXPECT_DOUBLE_EQ(team.c_glove, 0.0);
    EXPECT_DOUBLE_EQ(team.of_arm, ((70 + 50 + 80 + 50) / 3.0 - 50) / 10);
}

// Who fields each position is kept in a table: it must name the first slot at a position, a range of 0
// where nobody plays, and follow a substitution.
TEST(FielderTable, NamesTheFirstSlotAtEachPositionAndFollowsChanges) {
    Side side = test::average_side(0);
    side.lineup[0].position = Position::LF;  // the catcher moves to left, where slot 5 stands too
    side.lineup[0].hitter.ratings[hitting::kOutfieldGlove] = 70;
    MatchState s = new_match(side, test::average_side(100), true, Rng{});
    const TeamState& away = s.teams[0];
    EXPECT_EQ(slot_at(away, Position::LF), std::optional<std::size_t>(0));
    EXPECT_DOUBLE_EQ(range_at(away, Position::LF), (70 - 5 - 50) / 10.0);  // 5 for a catcher off his spot
    EXPECT_EQ(slot_at(away, Position::C), std::nullopt);
    EXPECT_DOUBLE_EQ(range_at(away, Position::C), 0.0);
    EXPECT_EQ(fielder_line(s.teams[0], Position::C), nullptr);

    // The bench catcher (index 0) comes in for slot 3 and takes C: the table names him there.
    substitute(s, 0, 3, 0, Position::C, SubKind::Defense);
    EXPECT_EQ(slot_at(away, Position::C), std::optional<std::size_t>(3));
    EXPECT_EQ(range_at(away, Position::C), fielder_range(side.bench[0], Position::C));
    EXPECT_EQ(fielder_line(s.teams[0], Position::C), &s.teams[0].lines.back());
    EXPECT_EQ(slot_at(away, side.lineup[3].position), std::nullopt);  // his old position is open now
}

}  // namespace
}  // namespace bt::sim
