/*
 * Checks wild pitches, steals, bunts and the scoring of runs against a match state set up by hand.
 * Most tests place runners, call ready(), and let find_stream look for a random stream whose
 * outcome meets a condition; the bookkeeping of that outcome is then compared play by play and
 * line by line. Where nothing may happen, the generator's state is compared before and after
 * instead. The odds and the computer's bunt rule are tested directly, without a search.
 */
#include "engine/sim/game/running.hpp"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/plate_appearance.hpp"
#include "engine/sim/game/stored.hpp"
#include "tests/engine/sim/game/fixture.hpp"

namespace bt::sim {
namespace {

using test::find_stream;
using test::put_on;

// Each test starts in the top of the first with teams[0] batting and teams[1] in the field. Slots
// 0 to 2, ids 1 to 3, are free to serve as runners because the fourth batter is due up.
class Running : public ::testing::Test {
protected:
    test::GameFixture game;
    // Must stay below game: members are initialised in the order they are declared, and start()
    // needs the fixture built.
    MatchState s = game.start();

    void SetUp() override {
        test::open_half(s, 1, 0);
        s.teams[0].next_slot = 3;  // id 4 is due up
        s.bases_before = s.bases;
    }
    // Call after the last put_on: the copy made in SetUp is older than the runners a test places.
    void ready() { s.bases_before = s.bases; }
    const GameBattingLine& catcher() const { return s.teams[1].lines[0]; }
};

TEST(RunningOdds, WildPitchesAndStealAttempts) {
    EXPECT_DOUBLE_EQ(wild_pitch_odds(50, 0, 0).chance, 0.01);
    // Thirty points of control under 50 are three steps of 0.3 each: 0.01 * exp(0.9) = 0.0246.
    EXPECT_NEAR(wild_pitch_odds(20, 0, 0).chance, 0.0246, 5e-5);
    EXPECT_DOUBLE_EQ(wild_pitch_odds(60, 10, 0).base, 0.01);  // fatigue counts against control
    EXPECT_DOUBLE_EQ(wild_pitch_odds(50, 0, 1).chance, 0.01 * std::exp(-0.3));
    EXPECT_DOUBLE_EQ(wild_pitch_odds(50, 0, 1).base, 0.01);
    EXPECT_DOUBLE_EQ(steal_attempt_chance(50), 0.07);
    // Thirty points over 50 fit a factor of exp(2.4), about 11.02, and 0.07 * 11.02 = 0.7716.
    EXPECT_NEAR(steal_attempt_chance(80), 0.7716, 5e-5);
}

TEST_F(Running, WildPitchWithTheBasesLoadedScoresTheRunnerFromThirdWithoutAnRbi) {
    // put_on takes the base and then the batting line, both counted from zero, so the third call
    // puts player 3 on third.
    put_on(s, 0, 0);
    put_on(s, 1, 1);
    put_on(s, 2, 2);
    ready();
    // The batter's own play must score nothing, so that the run and the earned run checked below
    // can come only from the wild pitch.
    const auto found = find_stream(
        s, [](MatchState& m) { plate_appearance(m, std::nullopt); },
        [](const MatchState& m) { return m.plays.front().event == PlayKind::WildPitch && m.plays.back().runs == 0; });
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    ASSERT_EQ(after.plays.size(), 2U);  // the wild pitch, then the batter's own play
    const Play& wp = after.plays[0];
    EXPECT_EQ(wp.batter, 4);
    EXPECT_EQ(wp.pitches, 0);
    EXPECT_EQ(wp.zone, kNoZone);
    EXPECT_EQ(wp.runs, 1);
    // A move reads player, from, to. Base 4 is home; 0 is the batter's box as a start and an out
    // as an end. The lead runner is listed first.
    EXPECT_EQ(wp.moves, (Moves{{3, 3, 4}, {2, 2, 3}, {1, 1, 2}}));
    EXPECT_EQ(after.teams[0].lines[2].r, 1U);
    EXPECT_EQ(after.teams[1].pitching[0].er, 1U);
    EXPECT_EQ(after.plays[1].batter, 4);
    // The catcher is charged 0.28 * -0.99 = -0.2772 here, while a quiet check earns him 0.0028. At
    // one wild pitch in a hundred the two cancel: 0.01 * 0.2772 = 0.99 * 0.0028.
    EXPECT_DOUBLE_EQ(after.teams[1].lines[0].fld, 0.28 * (0.01 - 1));
}

TEST_F(Running, QuietPitchesCreditTheCatcher) {
    put_on(s, 1, 0);
    ready();
    const auto found = find_stream(
        s, [](MatchState& m) { wild_pitch_check(m); }, [](const MatchState& m) { return m.plays.empty(); });
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->s.teams[1].lines[0].fld, 0.28 * 0.01);
    // The quiet check takes exactly one random output; a further draw would shift every later
    // result of the same stream.
    EXPECT_EQ(test::outputs_between(found->start, found->s.rng), 1);
}

TEST_F(Running, UserDoubleStealMadeGivesEachRunnerAStolenBase) {
    put_on(s, 0, 0);
    put_on(s, 1, 1);
    ready();
    const auto found = find_stream(s, user_steal, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::StolenBase;
    });
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    EXPECT_EQ(after.bases[2]->line, 1U);
    EXPECT_EQ(after.bases[1]->line, 0U);
    EXPECT_FALSE(after.bases[0]);
    EXPECT_EQ(after.teams[0].lines[0].sb, 1U);
    EXPECT_EQ(after.teams[0].lines[1].sb, 1U);
    EXPECT_EQ(after.plays[0].batter, 2);  // the runner who tried third
    EXPECT_EQ(after.plays[0].moves, (Moves{{2, 2, 3}, {1, 1, 2}}));
    const double q = 0.72 - 0.05;  // an average runner against an average catcher, stealing third
    // With q = 0.67 the charge is 0.6 * 0.33 = 0.198. It is made once although two runners stole,
    // and it uses the odds of the lead runner's try for third.
    EXPECT_DOUBLE_EQ(after.teams[1].lines[0].fld, -0.6 * (1 - q));
}

TEST_F(Running, UserDoubleStealCaughtAtThird) {
    put_on(s, 0, 0);
    put_on(s, 1, 1);
    ready();
    const auto found = find_stream(s, user_steal, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::CaughtStealing;
    });
    ASSERT_TRUE(found);
    const MatchState& after = found->s;
    EXPECT_EQ(after.outs, 1);
    EXPECT_FALSE(after.bases[2]);
    EXPECT_EQ(after.bases[1]->line, 0U);  // the runner from first still reaches second
    EXPECT_EQ(after.teams[0].lines[1].cs, 1U);
    // The trailing runner moves up while the lead runner is put out, and gets no stolen base for
    // it.
    EXPECT_EQ(after.teams[0].lines[0].sb, 0U);
    EXPECT_EQ(after.teams[1].lines[4].po, 1U);  // the third baseman covers
    EXPECT_EQ(after.teams[1].lines[0].a, 1U);
    EXPECT_EQ(after.plays[0].moves, (Moves{{2, 2, 0}, {1, 1, 2}}));
}

TEST_F(Running, UserStealWithNobodyAbleToGoDrawsNothing) {
    put_on(s, 0, 0);
    put_on(s, 1, 1);
    put_on(s, 2, 2);
    ready();
    // A copy of the generator, compared after the call: with the bases loaded nobody steals home,
    // so the runners behind are blocked and later random results stay as they were.
    const Rng before = s.rng;
    user_steal(s);
    EXPECT_EQ(s.rng.state, before.state);
    EXPECT_TRUE(s.plays.empty());
}

TEST_F(Running, ComputerStealsOnlySecondNeverHome) {
    put_on(s, 0, 0);
    put_on(s, 2, 2);
    ready();
    const auto found = find_stream(s, computer_steal_check, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::StolenBase;
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->s.bases[1]->line, 0U);
    EXPECT_EQ(found->s.bases[2]->line, 2U);
    EXPECT_EQ(found->s.teams[1].lines[3].po, 0U);

    // With second taken nobody goes, and nothing is drawn.
    put_on(s, 1, 1);
    const Rng before = s.rng;
    computer_steal_check(s);
    EXPECT_EQ(s.rng.state, before.state);
}

TEST_F(Running, ComputerBuntRule) {
    const Hitter average = test::average_hitter(1, Position::C);  // batting value 50, power 50
    Hitter weak = average;
    weak.ratings[hitting::kContact] = 40;
    Hitter slugger = average;
    slugger.ratings[hitting::kPower] = 60;

    struct Case {
        const char* name;
        std::uint8_t inning, outs;
        bool first, third;
        std::int32_t margin;
        const Hitter* batter;
        bool bunts;
    };
    // The rows sit on both sides of each threshold. The weak hitter bunts with a lead of two but
    // not three; the average one needs the sixth inning or later and bunts with a lead of one but
    // not two. Every bunt here has nobody out, first occupied and third empty.
    const Case cases[] = {
        {"weak hitter, close game", 1, 0, true, false, 2, &weak, true},
        {"weak hitter, three ahead", 1, 0, true, false, 3, &weak, false},
        {"average hitter early", 5, 0, true, false, 0, &average, false},
        {"average hitter late and close", 6, 0, true, false, 1, &average, true},
        {"late, two ahead", 6, 0, true, false, 2, &average, false},
        {"late, a slugger", 7, 0, true, false, 0, &slugger, false},
        {"one out", 7, 1, true, false, 0, &weak, false},
        {"third occupied", 7, 0, true, true, 0, &weak, false},
        {"first empty", 7, 0, false, false, 0, &weak, false},
    };
    for (const Case& c : cases) {
        MatchState m = game.start();
        test::open_half(m, c.inning, 0);
        m.outs = c.outs;
        if (c.first) put_on(m, 0, 0);
        if (c.third) put_on(m, 2, 2);
        // Side 0 bats, so margin is the batting side's lead: 2 means seven to five.
        test::set_score(m, 5 + c.margin, 5);
        EXPECT_EQ(computer_bunts(m, *c.batter), c.bunts) << c.name;
    }
}

TEST_F(Running, UserBuntWithARunnerOnSecond) {
    s.user_side = 0;
    put_on(s, 1, 1);
    ready();
    const auto bunt_call = [](MatchState& m) { plate_appearance(m, Call::Bunt); };

    auto found = find_stream(
        s, bunt_call, [](const MatchState& m) { return m.plays.size() == 1 && m.plays[0].event == PlayKind::SacBunt; });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->s.bases[2]->line, 1U);
    EXPECT_FALSE(found->s.bases[0]);
    EXPECT_EQ(found->s.outs, 1);
    const GameBattingLine& batter = found->s.teams[0].lines[3];
    EXPECT_EQ(batter.sh, 1U);
    // A sacrifice counts as a plate appearance but not as an at-bat, so pa and ab must differ
    // here.
    EXPECT_EQ(batter.ab, 0U);
    EXPECT_EQ(batter.pa, 1U);
    EXPECT_EQ(found->s.teams[1].lines[0].a, 1U);   // the catcher fields it
    EXPECT_EQ(found->s.teams[1].lines[1].po, 1U);  // the first baseman takes the throw
    EXPECT_EQ(found->s.plays[0].zone, kNoZone);
    EXPECT_GE(found->s.plays[0].pitches, 1);
    EXPECT_LE(found->s.plays[0].pitches, 4);

    found = find_stream(s, bunt_call, [](const MatchState& m) {
        return m.plays.size() == 1 && m.plays[0].event == PlayKind::FieldersChoice;
    });
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->s.bases[1]);
    EXPECT_FALSE(found->s.bases[2]);
    EXPECT_EQ(found->s.bases[0]->line, 3U);
    EXPECT_EQ(found->s.teams[1].lines[3].po, 1U);  // the shortstop covers third
    EXPECT_EQ(found->s.plays[0].moves, (Moves{{2, 2, 0}, {4, 0, 1}}));
}

TEST_F(Running, CaughtStealingForTheThirdOutLeavesTheBatterDueUp) {
    s.outs = 2;
    put_on(s, 0, 2);
    ready();
    const auto found = find_stream(
        s, [](MatchState& m) { plate_appearance(m, std::nullopt); },
        [](const MatchState& m) { return m.outs == 3 && m.plays.size() == 1; });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->s.plays[0].event, PlayKind::CaughtStealing);
    // The half ended before the batter finished, so the slot does not advance and no plate
    // appearance is counted; he is still the next to bat.
    EXPECT_EQ(found->s.teams[0].next_slot, 3U);
    EXPECT_EQ(found->s.teams[0].lines[3].pa, 0U);
}

TEST_F(Running, AHalfInningKeepsEveryRunHoweverMany) {
    // A side that cannot get anyone out can bat for hundreds of runs; the line score keeps them all.
    s.teams[0].runs = 255;
    s.teams[0].innings.back() = 255;
    // Two runs on top of 255 make 257, which eight bits cannot hold: a counter that narrow would
    // wrap to 1.
    for (int run = 0; run < 2; ++run) score_run(s, Runner{0, 0, 50.0, true}, false, 0);
    EXPECT_EQ(s.teams[0].runs, 257);
    EXPECT_EQ(s.teams[0].innings.back(), 257u);
    EXPECT_EQ(linescore_text(s.teams[0].innings, {}), "257|");
}

}  // namespace
}  // namespace bt::sim
