/*
 * Checks how a finished match state becomes a result: who gets the win, loss and save, and how
 * batting lines are ordered. Most cases fake the state by writing outs, entry leads and the lead
 * change directly; two play the deciding runs through score_run, which records the lead change
 * itself. Finishing consumes the state, so a test that needs a second game must build it again.
 */
#include "engine/sim/game/closing.hpp"

#include <gtest/gtest.h>

#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/manager/in_game.hpp"
#include "tests/engine/sim/game/fixture.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt::sim {
namespace {

// Keeps the order in which the pitchers entered, so index 0 is the starter.
std::vector<Decision> decisions(const std::vector<PitchingResult>& lines) {
    std::vector<Decision> out;
    for (const PitchingResult& p : lines) out.push_back(p.decision);
    return out;
}

constexpr Decision W = Decision::W;
constexpr Decision L = Decision::L;
constexpr Decision S = Decision::S;
constexpr Decision N = Decision::None;

// A home win 5-3: the home team went ahead while its pitcher `winner_of_record` was in, on a runner
// charged to the away team's pitcher `loser_of_record`.
class Closing : public ::testing::Test {
protected:
    test::GameFixture game;
    // Built from `game`, which must therefore stay declared above it.
    MatchState s = game.start();

    // The innings add up to the 3-5 score, and the home side has eight entries because it did not
    // bat in the ninth. Tests also call this by hand after replacing `s`.
    void SetUp() override {
        test::set_score(s, 3, 5);
        s.teams[0].innings = {0, 0, 3, 0, 0, 0, 0, 0, 0};
        s.teams[1].innings = {0, 5, 0, 0, 0, 0, 0, 0};
    }
    // `bullpen` is an index, so 1 brings in pitcher 152 for the home team. The new line is the
    // last one, and its entry situation is overwritten so that a reliever earns no save by
    // accident.
    void relieve(std::size_t team, std::size_t bullpen, std::uint32_t outs) {
        bring_in_reliever(s, team, bullpen);
        GamePitchingLine& line = s.teams[team].pitching.back();
        line.outs = outs;
        line.lead_at_entry = 0;  // came in with the game tied unless a case says otherwise
        line.tying_run = false;
    }
    // Both arguments are indexes into the teams' pitching lines, not player ids; side 1 is the
    // home team.
    void lead_change(std::size_t winner_of_record, std::size_t loser_of_record) {
        s.lead_change = LeadChange{1, winner_of_record, loser_of_record};
    }
    GameResult finish() { return finish_game(std::move(s)); }
};

TEST_F(Closing, CompleteGameWinsWithoutASave) {
    s.teams[1].pitching[0].outs = 27;
    lead_change(0, 0);
    const GameResult r = finish();
    EXPECT_EQ(decisions(r.home_pitching), (std::vector{W}));
    EXPECT_EQ(decisions(r.away_pitching), (std::vector{L}));
}

// Fifteen outs are exactly five innings and keep the win with the starter. With 14 he loses it,
// and it goes to the reliever with the most outs: 6 against 4 and 3.
TEST_F(Closing, StarterNeedsFiveInningsForTheWin) {
    s.teams[1].pitching[0].outs = 15;
    relieve(1, 1, 12);
    lead_change(0, 0);
    EXPECT_EQ(decisions(finish().home_pitching), (std::vector{W, N}));

    // The first finish moved `s` away, so both the state and the score are set up afresh.
    s = game.start();
    SetUp();
    s.teams[1].pitching[0].outs = 14;
    relieve(1, 2, 4);
    relieve(1, 3, 6);
    relieve(1, 4, 3);
    lead_change(0, 0);
    EXPECT_EQ(decisions(finish().home_pitching), (std::vector{N, N, W, N}));
}

TEST_F(Closing, EqualOutsGiveTheWinToTheFirstReliever) {
    s.teams[1].pitching[0].outs = 9;
    relieve(1, 2, 6);
    relieve(1, 3, 6);
    relieve(1, 4, 6);
    lead_change(0, 0);
    EXPECT_EQ(decisions(finish().home_pitching), (std::vector{N, W, N, N}));
}

TEST_F(Closing, SaveRules) {
    struct Case {
        const char* name;
        std::int32_t lead_at_entry;
        bool tying_run;
        std::uint32_t outs;
        Decision closer;
    };
    // A lead of three needs three outs, and a larger one needs nine unless the tying run was on,
    // when a single out is enough. No outs means no save even then.
    const Case cases[] = {
        {"three-run lead, three outs", 3, false, 3, S},
        {"three-run lead, two outs", 3, false, 2, N},
        {"four-run lead, nobody on", 4, false, 3, N},
        {"four-run lead, three innings", 4, false, 9, S},
        {"five-run lead, bases loaded, one out", 5, true, 1, S},
        {"tying run on, no out", 5, true, 0, N},
    };
    for (const Case& c : cases) {
        s = game.start();
        SetUp();
        s.teams[1].pitching[0].outs = 24;
        relieve(1, 0, c.outs);
        // Set after relieve, which would otherwise reset both entry values.
        s.teams[1].pitching[1].lead_at_entry = c.lead_at_entry;
        s.teams[1].pitching[1].tying_run = c.tying_run;
        lead_change(0, 0);
        EXPECT_EQ(decisions(finish().home_pitching), (std::vector{W, c.closer})) << c.name;
    }
}

TEST_F(Closing, LossGoesToThePitcherChargedWithTheGoAheadRun) {
    s = game.start();
    test::open_half(s, 6, 1);
    test::set_score(s, 2, 2);
    // The order matters: put_on charges the runner to the pitcher in the game at that moment, so
    // the starter has to be still in. The reliever then allows the run that makes it 3-2 but takes
    // no decision.
    test::put_on(s, 2, 0);  // charged to the away starter
    bring_in_reliever(s, 0, 2);
    score_run(s, *s.bases[2], true, 3);
    s.teams[1].pitching[0].outs = 27;
    const GameResult r = finish_game(std::move(s));
    EXPECT_EQ(decisions(r.away_pitching), (std::vector{L, N}));
    EXPECT_EQ(decisions(r.home_pitching), (std::vector{W}));
}

TEST_F(Closing, BlownLeadRecoveredGivesTheWinToTheRelieverInTheGame) {
    s = game.start();
    // The home team led 3-2 with reliever 152 in; he gave up the tying run, then his team went ahead.
    test::open_half(s, 7, 0);
    test::set_score(s, 2, 3);
    s.teams[1].pitching[0].outs = 18;
    // He enters before the runner is put on, so the tying run is charged to him.
    bring_in_reliever(s, 1, 1);
    test::put_on(s, 2, 0);
    score_run(s, *s.bases[2], false, 0);
    s.teams[1].pitching.back().outs = 3;
    test::open_half(s, 7, 1);
    test::put_on(s, 2, 4);
    // The home team goes ahead 4-3 while 152 is still its pitcher, which makes him the winner of
    // record; the next reliever must come in after this run.
    score_run(s, *s.bases[2], false, 0);
    bring_in_reliever(s, 1, 0);
    // Six outs with a one-run lead earn the save. The three home pitchers add up to 27 outs: 18, 3
    // and 6.
    s.teams[1].pitching.back().outs = 6;
    s.teams[1].pitching.back().lead_at_entry = 1;
    const GameResult r = finish_game(std::move(s));
    EXPECT_EQ(decisions(r.home_pitching), (std::vector{N, W, S}));
    EXPECT_EQ(decisions(r.away_pitching), (std::vector{L}));
}

TEST_F(Closing, WithoutALeadChangeTheGameWasNotDecided) {
    // Nothing has set the lead change here, and finishing stops with a fatal message instead of
    // choosing a winner.
    EXPECT_EQ(test::fatal_message([&] { finish(); }), "a decided game had a lead change");
}

TEST_F(Closing, BattingLinesListEachSlotInTheOrderItsPlayersEntered) {
    // The bottom of the seventh puts the home team at bat, as a pinch hitter for it requires.
    s.inning = 7;
    s.half = 1;
    // The arguments after the state are team, lineup slot and bench index, so 111 bats for 104 in
    // slot 3 and 112 later replaces him there. The change in slot 0 falls between the two, so
    // entry order alone would not give the expected list.
    substitute(s, 1, 3, 0, Position::SS, SubKind::PinchHitter);
    substitute(s, 1, 0, 2, Position::C, SubKind::Defense);
    substitute(s, 1, 3, 1, Position::SS, SubKind::Defense);
    lead_change(0, 0);
    s.teams[1].pitching[0].outs = 27;
    const GameResult r = finish();
    std::vector<std::int64_t> ids;
    std::vector<Entry> entered;
    for (const GameBattingLine& line : r.home_batting) {
        ids.push_back(line.player_id);
        entered.push_back(line.entered);
    }
    // Slot 0 gives 101 and 113, and slot 3 gives 104, 111 and 112, which puts those last three at
    // indexes 4 to 6 below.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{101, 113, 102, 103, 104, 111, 112, 105, 106, 107, 108, 109}));
    EXPECT_EQ(entered[1], Entry::Defense);
    EXPECT_EQ(entered[4], Entry::Lineup);
    EXPECT_EQ(entered[5], Entry::PinchHitter);
    EXPECT_EQ(entered[6], Entry::Defense);
    EXPECT_EQ(r.home_innings.size(), 8U);
    EXPECT_EQ(r.away_innings.size(), 9U);
    EXPECT_EQ(r.home_runs, 5);
}

}  // namespace
}  // namespace bt::sim
