/*
 * Runs user_turn on hand-built states and checks how it works through the stored actions. Moves
 * such as PinchRun or Switch are applied one after another until a MakeCall ends the turn and
 * returns its call. An action that isn't allowed sets stop with the reason, and when the list runs
 * out, until decides whether to pause or leave the plate appearance to the staff. next_action
 * counts the entries taken so far, so it has to stay in step with actions.
 */
#include "engine/sim/game/live_turn.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/sim/manager/in_game.hpp"
#include "tests/engine/sim/game/fixture.hpp"

namespace bt::sim {
namespace {

using namespace action;

// Top of the first: the away team (ids 1-9, bench 11-13) bats against the home team (101-109, bench
// 111-113, bullpen 151-155).
struct Situation {
    std::size_t user = 0;
    std::uint8_t outs = 0;
    std::vector<std::size_t> occupied;  // bases 0-2, each taken by the batting slot of the same number
};

// Builds the state as it stands when a turn begins. No half-inning is opened here, so the away
// team's innings entry is added by hand.
MatchState situation(const test::GameFixture& game, const Situation& at, std::vector<Action> actions) {
    MatchState s = game.start();
    s.user_side = at.user;
    s.teams[0].innings.push_back(0);
    s.outs = at.outs;
    for (const std::size_t base : at.occupied) test::put_on(s, base, base);
    s.actions = std::move(actions);
    s.inning_start = true;
    return s;
}

constexpr const char* kBunt = "no bunt: it takes a runner on first or second, third open, and fewer than two outs";
constexpr const char* kSteal = "nobody can steal: the next base is taken";

TEST(UserTurn, RefusalsInTheirCheckOrder) {
    struct Case {
        Situation at;
        std::vector<Action> actions;
        const char* refusal;
    };
    const Situation field{1, 0, {}};
    const Situation bat{0, 0, {}};
    // Where a case lists two actions, the first one must succeed for the second to be refused.
    // Defense names the man coming in, then the man going out, and the man going out is checked
    // first: {999, 109} is refused for the DH although 999 isn't on the bench either. Base 3 lies
    // past the three bases and is answered like an empty one.
    const Case cases[] = {
        {field, {MakeCall{Call::Bunt}}, kBunt},
        {field, {MakeCall{Call::Steal}}, kSteal},
        {field, {PinchHit{111}}, "your team is in the field"},
        {field, {PinchRun{0, 111}}, "your team is in the field"},
        {field, {BringIn{999}}, "he isn't in the bullpen"},
        {field, {BringIn{151}, BringIn{151}}, "he's already pitched today"},
        {field, {Defense{111, 999}}, "he isn't in the game"},
        {field, {Defense{999, 109}}, "the DH doesn't field; pinch hit for him instead"},
        {field, {Defense{999, 101}}, "he isn't on the bench"},
        {field, {Defense{111, 101}, Defense{111, 102}}, "he's already been in the game"},
        {field, {Switch{999, 101}}, "he isn't in the game"},
        {field, {Switch{101, 999}}, "he isn't in the game"},
        {field, {Switch{101, 101}}, "pick two different fielders"},
        {field, {Switch{109, 101}}, "the DH doesn't field"},
        {field, {Switch{101, 109}}, "the DH doesn't field"},
        {bat, {BringIn{999}}, "your team is batting"},  // before the bullpen is looked at
        {bat, {Defense{11, 1}}, "your team is batting"},
        {bat, {Switch{1, 2}}, "your team is batting"},
        {bat, {MakeCall{Call::Walk}}, "only the team in the field can walk him"},
        {bat, {MakeCall{Call::Steal}}, kSteal},
        {{0, 2, {0}}, {MakeCall{Call::Bunt}}, kBunt},
        {{0, 0, {0, 2}}, {MakeCall{Call::Bunt}}, kBunt},
        {{0, 0, {0, 1, 2}}, {MakeCall{Call::Steal}}, kSteal},
        {bat, {PinchHit{999}}, "he isn't on the bench"},
        {bat, {PinchHit{11}, PinchHit{11}}, "he's already been in the game"},
        {bat, {PinchRun{0, 11}}, "nobody's on that base"},
        {{0, 0, {0, 1, 2}}, {PinchRun{3, 11}}, "nobody's on that base"},
        {{0, 0, {0}}, {PinchRun{0, 999}}, "he isn't on the bench"},
        {{0, 0, {0}}, {PinchHit{11}, PinchRun{0, 11}}, "he's already been in the game"},
    };
    const test::GameFixture game;
    for (const Case& c : cases) {
        MatchState s = situation(game, c.at, c.actions);
        const auto plays_before = s.plays.size();
        // No call comes back, so there is nothing to play; the reason is in stop.
        EXPECT_EQ(user_turn(s), std::nullopt);
        ASSERT_TRUE(s.stop) << c.refusal;
        EXPECT_EQ(s.stop->refusal, c.refusal);
        // The refused action counts as taken, and so do the moves before it.
        EXPECT_EQ(s.next_action, c.actions.size()) << c.refusal;
        EXPECT_EQ(s.plays.size(), plays_before);
    }
}

TEST(UserTurn, ARunnerWhoseSlotWasTakenHasLeftTheGame) {
    const test::GameFixture game;
    MatchState s = situation(game, {0, 0, {0}}, {PinchRun{0, 12}});
    // The base still refers to the old player's line while the slot now refers to the new one.
    // That mismatch is how a runner who has left is told apart.
    substitute(s, 0, 0, 0, Position::C, SubKind::Defense);  // slot 0 taken over while he stands on first
    user_turn(s);
    ASSERT_TRUE(s.stop);
    EXPECT_EQ(s.stop->refusal, "that runner has left the game");
}

TEST(UserTurn, APinchRunnerTakesTheBaseAndCanBeReplacedAgain) {
    const test::GameFixture game;
    MatchState s = situation(game, {0, 1, {2}}, {PinchRun{2, 11}, PinchRun{2, 13}, MakeCall{Call::Normal}});
    // An unearned runner must stay unearned through both changes: a pinch runner takes over the
    // base as it stands instead of starting afresh.
    s.bases[2]->earned = false;
    s.bases[2]->pitcher = 0;
    EXPECT_EQ(user_turn(s), Call::Normal);
    EXPECT_FALSE(s.stop);
    const TeamState& away = s.teams[0];
    ASSERT_TRUE(s.bases[2]);
    // The base holds an index into the team's lines, not a player id, so it has to move on to each
    // new runner's line.
    EXPECT_EQ(away.lines[s.bases[2]->line].player_id, 13);
    EXPECT_EQ(away.lines[s.bases[2]->line].entered, Entry::PinchRunner);
    EXPECT_FALSE(s.bases[2]->earned);
    EXPECT_EQ(away.lineup[2].hitter->id, 13);
    EXPECT_EQ(away.lineup[2].position, Position::SecondBase);
    ASSERT_EQ(s.subs.size(), 2U);
    // The second change takes out the first pinch runner, not the man who reached base.
    EXPECT_EQ(s.subs[1].player_out, 11);
    EXPECT_EQ(s.subs[1].kind, SubKind::PinchRunner);
}

TEST(UserTurn, SwitchTradesPositionsAndRecordsIt) {
    const test::GameFixture game;
    // Players 101 and 104 hold slots 0 and 3 as catcher and shortstop. They trade positions but
    // keep their places in the batting order.
    MatchState s = situation(game, {1, 0, {}}, {Switch{101, 104}, MakeCall{Call::Walk}});
    const double glove_before = s.teams[1].c_glove;
    EXPECT_EQ(user_turn(s), Call::Walk);
    const TeamState& home = s.teams[1];
    EXPECT_EQ(home.lineup[0].position, Position::SS);
    EXPECT_EQ(home.lineup[3].position, Position::C);
    // The catcher's glove is a stored value, so it must be worked out again after the trade.
    EXPECT_LT(home.c_glove, glove_before);  // a shortstop catching
    ASSERT_EQ(s.subs.size(), 1U);
    const Substitution& sub = s.subs[0];
    EXPECT_EQ(sub.kind, SubKind::Switch);
    // One record covers both men, and its position is the new one of the player named first.
    EXPECT_EQ(sub.player_in, 101);
    EXPECT_EQ(sub.player_out, 104);
    EXPECT_EQ(sub.position, static_cast<std::uint8_t>(Position::SS));
    EXPECT_EQ(sub.team, 1U);
}

TEST(UserTurn, RunningOutOfActionsFollowsTheWayOfPlayingOn) {
    const test::GameFixture game;
    MatchState paused = situation(game, {1, 0, {}}, {});
    EXPECT_EQ(user_turn(paused), std::nullopt);
    ASSERT_TRUE(paused.stop);
    EXPECT_FALSE(paused.stop->refusal);
    EXPECT_TRUE(paused.actions.empty());

    MatchState ended = situation(game, {1, 0, {}}, {});
    ended.until = Until::End;
    // Here nullopt means that the staff decides. It is the missing stop that tells this apart from
    // the pause above, which returns nullopt too.
    EXPECT_EQ(user_turn(ended), std::nullopt);
    EXPECT_FALSE(ended.stop);
    ASSERT_EQ(ended.actions.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<Staff>(ended.actions[0]));
    // The added Staff entry is taken at once; otherwise the next turn would read it again.
    EXPECT_EQ(ended.next_action, 1U);

    // "half" marks the half-inning it starts in and stops in any other.
    MatchState half = situation(game, {1, 0, {}}, {});
    half.until = Until::Half;
    user_turn(half);
    EXPECT_FALSE(half.stop);
    EXPECT_EQ(half.half_mark, (HalfMark{1, 0}));
    // The same state is moved to the bottom half by hand. The mark still names the top, so the
    // turn stops and adds no second Staff entry.
    half.half = 1;
    user_turn(half);
    ASSERT_TRUE(half.stop);
    EXPECT_EQ(half.actions.size(), 1U);
}

}  // namespace
}  // namespace bt::sim
