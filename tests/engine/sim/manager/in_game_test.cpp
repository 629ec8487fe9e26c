#include "engine/sim/manager/in_game.hpp"

#include <gtest/gtest.h>

#include "tests/engine/sim/game/fixture.hpp"

namespace bt::sim {
namespace {

// The away team bats, the home team (starter 150, bullpen 151-155) is in the field.
class InGameManager : public ::testing::Test {
protected:
    test::GameFixture game;
    MatchState s;

    void start(std::uint8_t inning, std::int32_t away_runs, std::int32_t home_runs) {
        s = game.start();
        test::open_half(s, inning, 0);
        test::set_score(s, away_runs, home_runs);
    }
    GamePitchingLine& pitching() { return s.teams[1].pitching.back(); }
};

TEST_F(InGameManager, StarterGoesAtHisLimit) {
    struct Case {
        std::uint8_t inning;
        bool inning_start;
        std::uint32_t pitches, runs;
        bool change;
    };
    const Case cases[] = {
        {7, true, 85, 0, true},                             // 85 + 10 >= 95 at the start of an inning
        {7, true, 84, 0, false}, {7, false, 94, 0, false},  // mid-inning he finishes up to his limit
        {7, false, 95, 0, true}, {3, false, 47, 5, false},  // five runs, but not yet half his limit
        {3, false, 48, 5, true},                            // knocked out
        {2, false, 20, 7, true},
    };
    for (const Case& c : cases) {
        start(c.inning, 0, 0);
        pitching().pitches = c.pitches;
        pitching().r = c.runs;
        ASSERT_EQ(pitching().limit, 95U);
        EXPECT_EQ(should_change_pitcher(s, c.inning_start).has_value(), c.change)
            << int(c.inning) << " " << c.pitches << " " << c.runs;
    }
}

TEST_F(InGameManager, CloseNinthGoesToTheCloserUnlessTheStarterIsCruising) {
    start(9, 4, 5);  // the home team leads by one
    pitching().pitches = 70;
    pitching().r = 1;
    EXPECT_FALSE(should_change_pitcher(s, true));
    pitching().r = 2;
    EXPECT_EQ(should_change_pitcher(s, true), 0U);
    // Without a ready closer the ordinary rule holds: 70 + 10 < 95.
    game.home.bullpen[0].readiness.relief_available = false;
    start(9, 4, 5);
    pitching().pitches = 70;
    pitching().r = 2;
    EXPECT_FALSE(should_change_pitcher(s, true));
}

TEST_F(InGameManager, TiedExtraInningsBringTheCloserForAnotherReliever) {
    start(10, 3, 3);
    bring_in_reliever(s, 1, 2);
    EXPECT_FALSE(should_change_pitcher(s, false));
    EXPECT_EQ(should_change_pitcher(s, true), 0U);
}

TEST_F(InGameManager, RelieverLeavesAfterTwoInningsOfAGameThatIsNotClose) {
    start(5, 0, 6);
    bring_in_reliever(s, 1, 3);
    pitching().outs = 6;
    EXPECT_FALSE(should_change_pitcher(s, false));
    EXPECT_TRUE(should_change_pitcher(s, true));
    pitching().outs = 5;
    EXPECT_FALSE(should_change_pitcher(s, true));
    pitching().r = 4;  // tired: out even in the middle of an inning
    EXPECT_TRUE(should_change_pitcher(s, false));
}

TEST_F(InGameManager, UpgradeInALateCloseGame) {
    start(7, 2, 3);
    bring_in_reliever(s, 1, 3);
    pitching().outs = 3;
    EXPECT_EQ(should_change_pitcher(s, true), 1U);  // a better arm (earlier in the bullpen) is ready
    pitching().outs = 2;
    EXPECT_FALSE(should_change_pitcher(s, true));
}

TEST_F(InGameManager, NobodyLeftInTheBullpenMeansNoChange) {
    start(3, 0, 0);
    for (std::size_t j = 0; j < 5; ++j) bring_in_reliever(s, 1, j);
    pitching().pitches = 200;
    pitching().r = 9;
    EXPECT_FALSE(should_change_pitcher(s, false));
    EXPECT_FALSE(choose_reliever(s, 1));
}

TEST_F(InGameManager, ChoiceOfReliever) {
    // Long men early: from index 3 on, the one who can throw the most (the later on equal limits).
    game.home.bullpen[3].ratings[pitching::kStamina] = 60;
    start(4, 0, 0);
    EXPECT_EQ(choose_reliever(s, 1), 3U);
    game.home.bullpen[3].ratings[pitching::kStamina] = 50;
    start(4, 0, 0);
    EXPECT_EQ(choose_reliever(s, 1), 4U);

    // Late and close: the setup man in the seventh and eighth, the closer in the ninth, index 2 in the sixth.
    struct Case {
        std::uint8_t inning;
        std::int32_t home_lead;
        std::size_t reliever;
    };
    const Case cases[] = {{9, 0, 0}, {8, 3, 1}, {7, -2, 1}, {6, 1, 2}, {7, 6, 4}, {7, -7, 4}, {7, 4, 2}};
    for (const Case& c : cases) {
        start(c.inning, 5, 5 + c.home_lead);
        EXPECT_EQ(choose_reliever(s, 1), c.reliever) << int(c.inning) << " " << c.home_lead;
    }

    // Three to five runs apart: from index 2 on, the first while there are fewer than three of them,
    // else the freshest by pitches in seven days leaving out the last two.
    game.home.bullpen.pop_back();
    start(7, 5, 9);
    EXPECT_EQ(choose_reliever(s, 1), 2U);
    game.home.bullpen.push_back(test::average_pitcher(155, Position::RP));
    game.home.bullpen.push_back(test::average_pitcher(156, Position::RP));
    game.home.bullpen[2].readiness.pitches_7_days = 30;
    game.home.bullpen[4].readiness.pitches_7_days = 10;
    start(7, 5, 9);
    EXPECT_EQ(choose_reliever(s, 1), 3U);
}

TEST_F(InGameManager, NobodyReadyBringsTheMostRested) {
    for (Pitcher& p : game.home.bullpen) {
        p.readiness.relief_available = false;
        p.readiness.percent = 50;
    }
    game.home.bullpen[1].readiness.percent = 70;
    start(7, 0, 0);
    EXPECT_EQ(choose_reliever(s, 1), 1U);
    // Equal readiness: the better reliever, then the later one.
    game.home.bullpen[1].readiness.percent = 50;
    start(7, 0, 0);
    EXPECT_EQ(choose_reliever(s, 1), 4U);
    game.home.bullpen[2].ratings[pitching::kFastball] = 55;
    start(7, 0, 0);
    EXPECT_EQ(choose_reliever(s, 1), 2U);
}

TEST_F(InGameManager, RelieverEntersWithHisLimitLeadAndTyingRun) {
    start(8, 2, 6);
    test::put_on(s, 0, 0);
    test::put_on(s, 1, 1);
    bring_in_reliever(s, 1, 1);
    const GamePitchingLine& line = pitching();
    EXPECT_EQ(line.player_id, 152);
    EXPECT_FALSE(line.starter);
    EXPECT_EQ(line.role.bullpen, 1U);
    EXPECT_EQ(line.limit, 40U);
    EXPECT_EQ(line.lead_at_entry, 4);
    EXPECT_TRUE(line.tying_run);  // 4 <= two runners + 2
    EXPECT_TRUE(s.teams[1].bullpen_used[1]);
    ASSERT_EQ(s.subs.size(), 1U);
    EXPECT_EQ(s.subs[0], (Substitution{0, 1, 152, 150, 8, 255, SubKind::Pitcher, true}));

    start(8, 2, 7);
    test::put_on(s, 0, 0);
    test::put_on(s, 1, 1);
    bring_in_reliever(s, 1, 1);
    EXPECT_FALSE(pitching().tying_run);
}

TEST_F(InGameManager, LateDefensiveReplacements) {
    game.home.bench[0].ratings[hitting::kCatcherGlove] = 62;  // 12 better than the catcher
    game.home.bench[2].ratings[hitting::kOutfieldGlove] = 61;
    start(8, 3, 5);
    EXPECT_EQ(choose_defensive_sub(s, 1), (DefensiveSub{0, 0}));
    manage_defense(s, true);
    const TeamState& home = s.teams[1];
    EXPECT_EQ(home.defensive_subs, 2U);
    EXPECT_EQ(home.lineup[0].hitter->id, 111);
    EXPECT_EQ(home.lineup[6].hitter->id, 113);  // 11 better in CF (in LF, listed CF, only 8)
    ASSERT_EQ(home.lines.size(), 11U);
    EXPECT_EQ(home.lines[9].entered, Entry::Defense);
    EXPECT_EQ(home.line_slot[9], 0U);
    EXPECT_EQ(home.slot_line[0], 9U);
    ASSERT_EQ(s.subs.size(), 2U);
    EXPECT_EQ(s.subs[0], (Substitution{0, 1, 111, 101, 8, 0, SubKind::Defense, true}));
    EXPECT_DOUBLE_EQ(home.c_glove, 1.2);

    // Never a third, never in the middle of an inning, never before the eighth or without a lead of 1-3.
    game.home.bench[1].ratings[hitting::kInfieldGlove] = 70;
    EXPECT_FALSE(choose_defensive_sub(s, 1));
    start(8, 3, 5);
    manage_defense(s, false);
    EXPECT_TRUE(s.subs.empty());
    for (const auto& [inning, lead] : {std::pair{7, 2}, {8, 4}, {8, 0}}) {
        start(static_cast<std::uint8_t>(inning), 3, 3 + lead);
        EXPECT_FALSE(choose_defensive_sub(s, 1)) << inning << " " << lead;
    }
}

TEST_F(InGameManager, PinchHitters) {
    const auto set_bats = [](Hitter& h, double value) {
        for (std::size_t i = 0; i < 4; ++i) h.ratings[i] = value;
    };
    set_bats(game.away.bench[1], 53);  // 3 better at the plate, listed SS: fields the slot
    start(7, 2, 5);
    s.teams[0].next_slot = 3;  // the shortstop is due up
    EXPECT_EQ(choose_pinch_hitter(s), 1U);

    start(7, 1, 5);  // four behind: never
    s.teams[0].next_slot = 3;
    EXPECT_FALSE(choose_pinch_hitter(s));
    start(6, 2, 5);  // too early
    s.teams[0].next_slot = 3;
    EXPECT_FALSE(choose_pinch_hitter(s));

    // A hitter who cannot field the slot's position does not bat there: listed C, if_glove 42 at SS is 37.
    game.away.bench[1].listed = Position::C;
    game.away.bench[1].ratings[hitting::kInfieldGlove] = 42;
    start(7, 2, 5);
    s.teams[0].next_slot = 3;
    EXPECT_FALSE(choose_pinch_hitter(s));
    s.teams[0].next_slot = 8;  // anyone may bat for the DH
    EXPECT_EQ(choose_pinch_hitter(s), 1U);

    // A switch hitter pays no platoon penalty against the right-hander: 50 - 0 against 50 - 4.
    game.away.bench[1] = test::average_hitter(12, Position::SS);
    game.away.bench[2].bats = Hand::Switch;
    start(7, 5, 5);
    s.teams[0].next_slot = 3;
    EXPECT_EQ(choose_pinch_hitter(s), 2U);
    s.teams[0].pinch_hitters = 3;
    EXPECT_FALSE(choose_pinch_hitter(s));
}

}  // namespace
}  // namespace bt::sim
