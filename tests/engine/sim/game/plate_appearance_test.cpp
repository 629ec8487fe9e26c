#include "engine/sim/game/plate_appearance.hpp"

#include <gtest/gtest.h>

#include "engine/sim/game/fielding.hpp"
#include "engine/sim/manager/in_game.hpp"
#include "tests/engine/sim/game/fixture.hpp"

namespace bt::sim {
namespace {

using test::find_stream;
using test::put_on;

void computer_pa(MatchState& s) { plate_appearance(s, std::nullopt); }

// The single play of a plate appearance (no wild pitch or steal before it) with this event.
auto only_play(PlayKind event) {
    return [event](const MatchState& s) { return s.plays.size() == 1 && s.plays[0].event == event; };
}

Moves moves(std::initializer_list<Move> list) { return list; }

class PlateAppearance : public ::testing::Test {
protected:
    test::GameFixture game;
    MatchState s = game.start();

    void SetUp() override { test::open_half(s, 1, 0); }  // the away team bats, ids 1-9
};

TEST_F(PlateAppearance, BasesLoadedWalkForcesInARunChargedToThePitcherWhoPutHimOn) {
    put_on(s, 2, 0);  // slot 0 on third, unearned: he reached on an error
    s.bases[2]->earned = false;
    put_on(s, 1, 1);
    put_on(s, 0, 2);
    bring_in_reliever(s, 1, 0);  // home reliever 151 replaces the starter who put them on
    s.teams[0].next_slot = 3;
    const auto found = find_stream(s, computer_pa, only_play(PlayKind::Walk));
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    EXPECT_EQ(after.teams[0].runs, 1);
    EXPECT_EQ(after.teams[0].innings.back(), 1);
    EXPECT_EQ(after.teams[0].lines[0].r, 1U);
    EXPECT_EQ(after.teams[0].lines[3].rbi, 1U);
    EXPECT_EQ(after.teams[0].lines[3].ab, 0U);
    EXPECT_EQ(after.teams[1].pitching[0].r, 1U);
    EXPECT_EQ(after.teams[1].pitching[0].er, 0U);
    EXPECT_EQ(after.teams[1].pitching[1].bb, 1U);
    EXPECT_EQ(after.teams[1].pitching[1].r, 0U);
    const Play& play = after.plays[0];
    EXPECT_EQ(play.moves, moves({{1, 3, 4}, {2, 2, 3}, {3, 1, 2}, {4, 0, 1}}));
    EXPECT_EQ(play.runs, 1);
    EXPECT_EQ(play.bases, 7);
    EXPECT_EQ(play.pitcher, 151);
    EXPECT_EQ(play.zone, kNoZone);
    EXPECT_GE(play.pitches, 4);
    EXPECT_LE(play.pitches, 7);
    // The run was earned had he reached cleanly.
    s.bases[2]->earned = true;
    const auto earned = find_stream(s, computer_pa, only_play(PlayKind::Walk));
    ASSERT_TRUE(earned);
    EXPECT_EQ(earned->s.teams[1].pitching[0].er, 1U);
}

TEST_F(PlateAppearance, GroundOutWithTheBasesEmptyDrawsNothingMore) {
    const auto found = find_stream(s, computer_pa, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::GroundOut && m.plays[0].zone == 3;  // to SS
    });
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    // Outcome, direction, hit, error, kind of out, and the pitch count's one range draw (two outputs).
    EXPECT_EQ(test::outputs_between(found->start, after.rng), 7);
    EXPECT_EQ(after.outs, 1);
    const TeamState& fld = after.teams[1];
    EXPECT_EQ(fld.lines[3].a, 1U);   // the shortstop
    EXPECT_EQ(fld.lines[1].po, 1U);  // the first baseman
    EXPECT_EQ(fld.pitching[0].outs, 1U);
    for (std::size_t slot = 0; slot < 8; ++slot) EXPECT_EQ(fld.lines[slot].fo, 1U) << slot;
    EXPECT_EQ(fld.lines[8].fo, 0U);  // the DH does not field
    EXPECT_EQ(after.plays[0].moves, moves({{1, 0, 0}}));
    EXPECT_EQ(after.teams[0].next_slot, 1U);
}

TEST_F(PlateAppearance, DoublePlayStartedByTheFirstBasemanCreditsHimTwice) {
    put_on(s, 0, 8);
    const auto found = find_stream(s, computer_pa, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::DoublePlay && m.plays[0].zone == 1;
    });
    ASSERT_TRUE(found);
    const TeamState& fld = found->s.teams[1];
    EXPECT_EQ(fld.lines[1].a, 1U);
    EXPECT_EQ(fld.lines[1].po, 1U);
    EXPECT_EQ(fld.lines[3].po, 1U);  // the shortstop pivots
    EXPECT_EQ(fld.lines[3].a, 1U);
    EXPECT_EQ(found->s.outs, 2);
    EXPECT_FALSE(found->s.bases[0]);
    EXPECT_EQ(found->s.plays[0].moves, moves({{9, 1, 0}, {1, 0, 0}}));
}

TEST_F(PlateAppearance, DoublePlayWithARunnerOnThird) {
    put_on(s, 2, 7);
    put_on(s, 0, 8);
    const auto is_dp = only_play(PlayKind::DoublePlay);

    // One out: the second and third outs end the half before he can score.
    s.outs = 1;
    auto found = find_stream(s, computer_pa, is_dp);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->s.outs, 3);
    EXPECT_EQ(found->s.teams[0].runs, 0);

    // Nobody out: he scores, without an RBI.
    s.outs = 0;
    found = find_stream(s, computer_pa, is_dp);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->s.outs, 2);
    EXPECT_EQ(found->s.teams[0].runs, 1);
    EXPECT_EQ(found->s.teams[0].lines[0].rbi, 0U);
    EXPECT_EQ(found->s.plays[0].runs, 1);
}

TEST_F(PlateAppearance, TwoOutSingleRunnerFromFirstStopsBehindARunnerHeldAtThird) {
    s.outs = 2;
    put_on(s, 1, 7);
    put_on(s, 0, 8);
    const auto found = find_stream(s, computer_pa, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::Single && m.teams[0].runs == 0;
    });
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    EXPECT_EQ(after.bases[2]->line, 7U);
    EXPECT_EQ(after.bases[1]->line, 8U);
    EXPECT_EQ(after.bases[0]->line, 0U);
    // Wild pitch, outcome, direction, hit, kind, pitches (two), the runner from second: no draw for the
    // runner from first.
    EXPECT_EQ(test::outputs_between(found->start, after.rng), 8);
}

TEST_F(PlateAppearance, WalkOffHomeRunCountsEveryRun) {
    s = game.start();
    test::open_half(s, 9, 1);
    test::set_score(s, 3, 2);
    s.outs = 1;  // with nobody out the computer would bunt
    put_on(s, 0, 0);
    put_on(s, 1, 1);
    s.teams[1].next_slot = 2;
    const auto found = find_stream(s, computer_pa, only_play(PlayKind::HomeRun));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->s.over);
    EXPECT_EQ(found->s.teams[1].runs, 5);
    EXPECT_EQ(found->s.plays[0].runs, 3);
    EXPECT_EQ(found->s.teams[1].lines[2].rbi, 3U);
    EXPECT_EQ(found->s.lead_change->side, 1U);
}

TEST_F(PlateAppearance, WalkOffSingleCountsOnlyTheWinningRun) {
    s = game.start();
    test::open_half(s, 9, 1);
    test::set_score(s, 4, 4);
    put_on(s, 2, 0);
    put_on(s, 1, 1);
    s.teams[1].next_slot = 2;
    const auto found = find_stream(s, computer_pa, only_play(PlayKind::Single));
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    EXPECT_TRUE(after.over);
    EXPECT_EQ(after.teams[1].runs, 5);
    EXPECT_EQ(after.teams[1].lines[1].r, 0U);
    EXPECT_EQ(after.teams[1].lines[2].rbi, 1U);
    // The runner from second has a move only if he stopped at third.
    const auto& m = after.plays[0].moves;
    ASSERT_GE(m.size(), 2U);
    EXPECT_EQ(m[0], (Move{101, 3, 4}));
    if (after.bases[2]) {
        EXPECT_EQ(m[1], (Move{102, 2, 3}));
    } else {
        EXPECT_EQ(m[1].player, 103);
    }
}

TEST_F(PlateAppearance, StrikeoutWithoutACatcherCreditsNoPutout) {
    game.home.lineup[0].position = Position::LF;
    s = game.start();
    test::open_half(s, 1, 0);
    const auto found = find_stream(s, computer_pa, only_play(PlayKind::Strikeout));
    ASSERT_TRUE(found);
    for (const GameBattingLine& line : found->s.teams[1].lines) EXPECT_EQ(line.po, 0U);
    EXPECT_EQ(found->s.teams[1].pitching[0].so, 1U);
    EXPECT_EQ(found->s.teams[0].lines[0].so, 1U);
    EXPECT_EQ(found->s.teams[0].lines[0].ab, 1U);
}

TEST_F(PlateAppearance, SacrificeFlyTakesAwayTheAtBat) {
    put_on(s, 2, 8);
    const auto found = find_stream(s, computer_pa, only_play(PlayKind::SacFly));
    ASSERT_TRUE(found);
    const GameBattingLine& batter = found->s.teams[0].lines[0];
    EXPECT_EQ(batter.pa, 1U);
    EXPECT_EQ(batter.ab, 0U);
    EXPECT_EQ(batter.sf, 1U);
    EXPECT_EQ(batter.rbi, 1U);
    EXPECT_EQ(found->s.plays[0].moves, moves({{9, 3, 4}, {1, 0, 0}}));
    EXPECT_TRUE(is_outfield(static_cast<Position>(found->s.plays[0].zone)));
}

TEST_F(PlateAppearance, ErrorPutsTheBatterOnAndMakesTheRunUnearned) {
    put_on(s, 2, 8);
    const auto found = find_stream(s, computer_pa, only_play(PlayKind::ReachedOnError));
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    EXPECT_EQ(after.teams[0].runs, 1);
    EXPECT_EQ(after.teams[0].lines[0].rbi, 0U);
    EXPECT_EQ(after.teams[0].lines[0].ab, 1U);
    EXPECT_EQ(after.teams[0].lines[0].h, 0U);
    EXPECT_EQ(after.teams[1].pitching[0].r, 1U);
    EXPECT_EQ(after.teams[1].pitching[0].er, 0U);
    EXPECT_EQ(after.teams[1].errors, 1U);
    EXPECT_EQ(after.teams[1].lines[after.plays[0].zone].e, 1U);  // slots 1-7 play positions 1-7
    ASSERT_TRUE(after.bases[0]);
    EXPECT_FALSE(after.bases[0]->earned);
}

TEST_F(PlateAppearance, IntentionalWalkDrawsNothing) {
    s.user_side = 1;  // the home team, in the field, orders it
    const Rng before = s.rng;
    plate_appearance(s, Call::Walk);
    EXPECT_EQ(s.rng.state, before.state);
    ASSERT_EQ(s.plays.size(), 1U);
    const Play& play = s.plays[0];
    EXPECT_EQ(play.event, PlayKind::IntentionalWalk);
    EXPECT_EQ(play.pitches, 0);
    EXPECT_EQ(play.zone, kNoZone);
    EXPECT_EQ(s.teams[1].pitching[0].bb, 1U);
    EXPECT_EQ(s.teams[1].pitching[0].pitches, 0U);
    EXPECT_EQ(s.teams[0].lines[0].bb, 1U);
    EXPECT_EQ(s.teams[0].lines[0].ab, 0U);
    EXPECT_EQ(s.bases[0]->line, 0U);
}

TEST_F(PlateAppearance, FieldingCreditOfABallInPlay) {
    const auto found = find_stream(s, computer_pa, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::Single && m.plays[0].zone == 6;  // to CF
    });
    ASSERT_TRUE(found);
    // Same-handed average matchup: babip 0.338 * 0.96; a hit counts 0 against what a fielder makes.
    const double expected = (1 - 0.338 * 0.96) * 0.94;
    const GameBattingLine& cf = found->s.teams[1].lines[6];
    EXPECT_NEAR(cf.oaa, -expected, 1e-12);
    EXPECT_NEAR(cf.fld, -0.8 * expected, 1e-12);
    EXPECT_EQ(found->s.teams[0].hits, 1U);
    EXPECT_EQ(found->s.teams[1].pitching[0].h, 1U);
}

// However good the batter and poor the fielder, a ball in play is a hit at most 60 percent of the time.
TEST_F(PlateAppearance, HitChanceIsCappedAtSixtyPercent) {
    for (sim::LineupEntry& e : game.home.lineup) {
        e.hitter.ratings[hitting::kInfieldGlove] = 20;
        e.hitter.ratings[hitting::kOutfieldGlove] = 20;
    }
    for (double& r : game.home.starter.ratings) r = 20;
    for (std::size_t i = 0; i < 4; ++i) game.away.lineup[0].hitter.ratings[i] = 80;
    game.away.lineup[0].hitter.bats = Hand::Left;
    s = game.start();
    test::open_half(s, 1, 0);
    // babip 0.338 * exp(0.07 * 3 + 0.03 * 3 + 0.06 * 3) * 1.02, times exp(0.15) for range -3: 0.647.
    const auto found = find_stream(
        s, computer_pa, [](const MatchState& m) { return m.plays.size() == 1 && m.plays[0].zone != kNoZone; },
        [](const Rng& start) {
            Rng r = start;
            rng_next_u32(r);  // the outcome
            rng_next_u32(r);  // the direction
            const double hit_draw = rng_uniform(r);
            return hit_draw >= 0.6 && hit_draw < 0.64;
        });
    ASSERT_TRUE(found);
    const PlayKind event = found->s.plays[0].event;
    EXPECT_NE(event, PlayKind::Single);
    EXPECT_NE(event, PlayKind::Double);
    EXPECT_NE(event, PlayKind::Triple);
}

}  // namespace
}  // namespace bt::sim
