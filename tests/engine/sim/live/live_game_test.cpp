/*
 * Plays live games between two sample sides and checks that a list of actions always leads back to
 * the same point. play_live_game first replays the actions it is given, then goes on as Until
 * says: Pause stops there, Half plays to the next half-inning and End finishes the game. The
 * actions it returns include the staff entries added on the way, so the tests feed them into the
 * next call. Comparisons hold only because each call gets a fresh stream for the same game id.
 */
#include "engine/sim/live/live_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/fatal.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/game/loop.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt::sim {
namespace {

constexpr std::uint64_t kSeed = 77031;

// Deriving the stream anew gives the same numbers for the same id. A stream shared between two
// calls would already have moved on for the second one.
Rng game_stream(std::int64_t game_id) { return derive_stream(kSeed, tags::kGame, game_id); }

struct Sides {
    Side away = test::sample_side(kSeed, 1000);
    Side home = test::sample_side(kSeed, 2000);
};

// An empty list passes too, so a caller that expects entries has to check for them separately.
bool all_staff(const std::vector<Action>& actions) {
    return std::all_of(actions.begin(), actions.end(),
                       [](const Action& a) { return std::holds_alternative<action::Staff>(a); });
}

// The staff managing the user's side plays the very game the day simulation would.
TEST(LiveGame, StaffOnlyGameIsTheSimulatedGame) {
    const Sides sides;
    for (std::int64_t id = 1; id <= 30; ++id) {
        for (std::size_t user : {0U, 1U}) {
            // Every third game is played without the mercy rule, so both settings are compared for
            // either user side.
            const bool mercy = id % 3 != 0;
            const LivePosition live =
                play_live_game(sides.away, sides.home, user, {}, Until::End, mercy, game_stream(id));
            ASSERT_FALSE(live.refusal) << *live.refusal;
            ASSERT_TRUE(live.result);
            EXPECT_EQ(*live.result, simulate_game(sides.away, sides.home, mercy, game_stream(id)))
                << "game " << id << " user " << user;
            EXPECT_TRUE(live.state.over);
            EXPECT_TRUE(all_staff(live.actions));

            // The stored staff entries replay the same game, and one entry more is one too many.
            const LivePosition again =
                play_live_game(sides.away, sides.home, user, live.actions, Until::Pause, mercy, game_stream(id));
            // Until::Pause makes no difference here, because the stored entries already carry the
            // game to its end.
            ASSERT_TRUE(again.result);
            EXPECT_EQ(*again.result, *live.result);
            EXPECT_EQ(again.state, live.state);
            std::vector<Action> extra = live.actions;
            extra.emplace_back(action::Staff{});
            EXPECT_EQ(play_live_game(sides.away, sides.home, user, extra, Until::Pause, mercy, game_stream(id)).refusal,
                      "the game is over");
        }
    }
}

TEST(LiveGame, PauseStopsBeforeTheFirstPitchAndAnyPrefixReplaysToItsPoint) {
    const Sides sides;
    const LivePosition start = play_live_game(sides.away, sides.home, 1, {}, Until::Pause, true, game_stream(4));
    ASSERT_FALSE(start.refusal);
    EXPECT_FALSE(start.state.over);
    EXPECT_EQ(start.state.inning, 1);
    EXPECT_TRUE(start.state.top);
    EXPECT_EQ(start.state.outs, 0);
    EXPECT_TRUE(start.state.plays.empty());
    EXPECT_TRUE(start.actions.empty());
    EXPECT_EQ(start.state.teams[0].up, 0U);
    EXPECT_TRUE(start.state.odds);

    const LivePosition end = play_live_game(sides.away, sides.home, 1, {}, Until::End, true, game_stream(4));
    // The last entry is the one that finishes the game, so even the longest prefix, one entry
    // short, must come back without a result.
    for (const std::size_t n : {std::size_t{1}, std::size_t{17}, end.actions.size() - 1}) {
        const std::vector<Action> prefix(end.actions.begin(), end.actions.begin() + static_cast<std::ptrdiff_t>(n));
        const LivePosition a = play_live_game(sides.away, sides.home, 1, prefix, Until::Pause, true, game_stream(4));
        const LivePosition b = play_live_game(sides.away, sides.home, 1, a.actions, Until::Pause, true, game_stream(4));
        ASSERT_FALSE(a.result) << n;
        EXPECT_EQ(a.actions.size(), n);  // a pause adds nothing
        EXPECT_EQ(a.state, b.state);
        // The prefix's plays must be the opening stretch of the full game's plays. A replay that
        // drew its random numbers in another order would part from it here.
        EXPECT_EQ(a.state.plays,
                  std::vector<Play>(end.state.plays.begin(),
                                    end.state.plays.begin() + static_cast<std::ptrdiff_t>(a.state.plays.size())));
    }
}

TEST(LiveGame, HalfPlaysOutTheHalfInningAndStopsAtTheNextOne) {
    const Sides sides;
    const LivePosition first = play_live_game(sides.away, sides.home, 0, {}, Until::Half, true, game_stream(9));
    ASSERT_FALSE(first.result);
    EXPECT_EQ(first.state.inning, 1);
    EXPECT_FALSE(first.state.top);
    EXPECT_EQ(first.state.outs, 0);
    // Checked before all_staff, which would accept an empty list.
    EXPECT_FALSE(first.actions.empty());
    EXPECT_TRUE(all_staff(first.actions));
    EXPECT_TRUE(std::all_of(first.state.plays.begin(), first.state.plays.end(), [](const Play& p) { return p.top; }));

    // The first call stopped at the bottom of the first. Replaying its actions leads back there,
    // and only then does the new half-inning begin to count, so this call stops at the top of the
    // second.
    const LivePosition second =
        play_live_game(sides.away, sides.home, 0, first.actions, Until::Half, true, game_stream(9));
    EXPECT_EQ(second.state.inning, 2);
    EXPECT_TRUE(second.state.top);
    EXPECT_EQ(second.state.outs, 0);
    EXPECT_GT(second.actions.size(), first.actions.size());
}

TEST(LiveGame, UserMovesLeaveThePlateAppearanceWhereItWasAndACallPlaysIt) {
    const Sides sides;
    const std::int64_t reliever = sides.home.bullpen[2].id;
    // The home side fields in the top half, so the user may bring in a reliever before any pitch
    // is thrown.
    const LivePosition changed =
        play_live_game(sides.away, sides.home, 1, {action::BringIn{reliever}}, Until::Pause, true, game_stream(5));
    ASSERT_FALSE(changed.refusal);
    EXPECT_EQ(changed.state.teams[1].pitcher.id, reliever);
    EXPECT_TRUE(changed.state.plays.empty());
    ASSERT_EQ(changed.state.subs.size(), 1U);
    EXPECT_EQ(changed.state.subs[0].kind, SubKind::Pitcher);
    // The starter keeps his line and the reliever gets a second one.
    EXPECT_EQ(changed.state.teams[1].pitching.size(), 2U);
    // The reliever now in the game is no longer offered.
    EXPECT_EQ(changed.state.pen_odds.size(), sides.home.bullpen.size() - 1);

    std::vector<Action> then_call = changed.actions;
    then_call.emplace_back(action::MakeCall{Call::Normal});
    const LivePosition played =
        play_live_game(sides.away, sides.home, 1, then_call, Until::Pause, true, game_stream(5));
    ASSERT_FALSE(played.refusal);
    EXPECT_EQ(played.actions, then_call);
    // The change of pitcher used up no batter: the leadoff man completes his plate appearance only
    // with the call, and the next slot comes up.
    EXPECT_EQ(played.state.teams[0].batting[0].pa, 1U);  // exactly one plate appearance
    EXPECT_EQ(played.state.teams[0].up, 1U);
}

TEST(LiveGame, UserSideOutOfRangeIsFatal) {
    const Sides sides;
    // Sides are 0 and 1. A wrong side throws, whereas an action that isn't allowed comes back as a
    // refusal in the result.
    EXPECT_THROW(play_live_game(sides.away, sides.home, 2, {}, Until::Pause, true, game_stream(1)), FatalError);
}

}  // namespace
}  // namespace bt::sim
