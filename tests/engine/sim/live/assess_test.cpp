/*
 * Checks what a paused live game offers the user: the calls he may make, the odds for the matchup
 * and for his own bench or bullpen, and the move his staff would advise. The states are set by
 * hand through paused_at rather than played, then handed to available_calls or assess_situation.
 * The two Odds tests need no game state and check the arithmetic directly, first from rates to
 * odds and then from hitters and a pitcher to odds.
 */
#include "engine/sim/live/assess.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "tests/engine/sim/game/fixture.hpp"

namespace bt::sim {
namespace {

// A live game paused in the top half of `inning` (the away team bats) with the given runners (base i
// taken by batting slot i).
MatchState paused_at(const test::GameFixture& game, std::size_t user, std::uint8_t inning, std::uint8_t outs,
                     const std::vector<std::size_t>& occupied) {
    MatchState s = game.start();
    s.user_side = user;
    test::open_half(s, inning, 0);
    s.outs = outs;
    for (const std::size_t base : occupied) test::put_on(s, base, base);
    // A stop without a refusal is also what user_turn leaves behind when it runs out of actions,
    // so the state looks like a real pause.
    s.stop = Stop{};
    return s;
}

TEST(AvailableCalls, FollowTheBasesOutsAndWhoBats) {
    struct Case {
        std::size_t user;
        std::uint8_t outs;
        std::vector<std::size_t> occupied;
        std::vector<Call> calls;
    };
    // A steal needs a runner with the next base open, so runners on second and third rule it out
    // while first and third still allow it. A bunt needs a man on first or second, third open and
    // fewer than two outs. The team in the field gets the walk instead of either.
    const Case cases[] = {
        {0, 0, {}, {Call::Normal}},
        {0, 0, {0}, {Call::Normal, Call::Bunt, Call::Steal}},
        {0, 2, {0, 1}, {Call::Normal, Call::Steal}},
        {0, 1, {1, 2}, {Call::Normal}},
        {0, 1, {1}, {Call::Normal, Call::Bunt, Call::Steal}},
        {0, 0, {0, 2}, {Call::Normal, Call::Steal}},
        {1, 0, {0}, {Call::Normal, Call::Walk}},
    };
    const test::GameFixture game;
    for (const Case& c : cases) {
        const MatchState s = paused_at(game, c.user, 1, c.outs, c.occupied);
        EXPECT_EQ(available_calls(s), c.calls) << "user " << c.user << " outs " << int(c.outs);
    }
    EXPECT_TRUE(available_calls(game.start()).empty());
}

TEST(AssessSituation, BasesOddsAndTheUsersBenchOrBullpen) {
    const test::GameFixture game;
    const MatchState batting = paused_at(game, 0, 1, 1, {1});
    const Assessment a = assess_situation(batting);
    EXPECT_FALSE(a.over);
    EXPECT_EQ(a.bases[0], std::nullopt);
    // The fixture numbers the away lineup from 1, so slot 1 standing on second shows up as player
    // 2.
    EXPECT_EQ(a.bases[1], 2);
    EXPECT_EQ(a.bases[2], std::nullopt);
    EXPECT_TRUE(a.odds);
    ASSERT_EQ(a.bench_odds.size(), 3U);
    EXPECT_EQ(a.bench_odds[0].id, 11);
    EXPECT_TRUE(a.pen_odds.empty());
    EXPECT_EQ(a.teams[1].bullpen.size(), 5U);
    EXPECT_EQ(a.teams[0].lineup[8], (std::pair<std::int64_t, Position>{9, Position::DH}));

    // In the top half side 1 is in the field, so the bullpen is rated and the bench list stays
    // empty.
    const Assessment f = assess_situation(paused_at(game, 1, 1, 0, {}));
    EXPECT_TRUE(f.bench_odds.empty());
    ASSERT_EQ(f.pen_odds.size(), 5U);
    EXPECT_EQ(f.pen_odds[4].id, 155);
    EXPECT_EQ(f.advice, std::nullopt);
}

TEST(AssessSituation, StaffAdvice) {
    const test::GameFixture game;
    // The user's starter is past his limit: the staff would bring in a reliever.
    MatchState tired = paused_at(game, 1, 4, 1, {});
    tired.teams[1].pitching[0].pitches = 200;
    const Assessment a = assess_situation(tired);
    ASSERT_TRUE(a.advice);
    // get_if gives null when the advice holds another kind of action, so the type is checked
    // before the id is read.
    const auto* bring_in = std::get_if<action::BringIn>(&*a.advice);
    ASSERT_NE(bring_in, nullptr);
    EXPECT_GE(bring_in->id, 151);
    EXPECT_LE(bring_in->id, 155);

    // Late in a tied game with a runner on first and nobody out, a batter without power bunts.
    const Assessment b = assess_situation(paused_at(game, 0, 6, 0, {0}));
    EXPECT_EQ(b.advice, (Action{action::MakeCall{Call::Bunt}}));
    // One out is the only change from the case above, and it is enough to drop the bunt.
    EXPECT_EQ(assess_situation(paused_at(game, 0, 6, 1, {0})).advice, std::nullopt);
}

TEST(AssessSituation, TheEndShowsNoCallsOddsOrAdvice) {
    const test::GameFixture game;
    MatchState s = paused_at(game, 0, 9, 3, {0, 2});
    // With three outs and no stop the state no longer waits for the user. The two runners are
    // still set in it, so the assessment has to leave them out itself.
    s.stop.reset();
    const Assessment a = assess_situation(s);
    EXPECT_TRUE(a.over);
    EXPECT_EQ(a.bases, (std::array<std::optional<std::int64_t>, 3>{})) << "runners left on base after the last out";
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(a.odds, std::nullopt);
    EXPECT_EQ(a.advice, std::nullopt);
    EXPECT_TRUE(a.bench_odds.empty());
    EXPECT_TRUE(a.pen_odds.empty());
}

TEST(Odds, FromRates) {
    struct Case {
        PaRates rates;
        Odds odds;
    };
    // In the first case 1 - 0.2 - 0.1 - 0.05 leaves 0.65 in play, and 0.15 is walks plus homers.
    // The 0.342 is 0.3 plus 0.06 of the other 0.7; with hits capped at 0.6 the same sum gives
    // 0.624. In the last case the four rates already add up to 1.1, so 0.05 in play makes the
    // total 1.15 that every share is divided by.
    const Case cases[] = {
        {{.k = 0.2, .bb = 0.1, .hbp = 0.0, .hr = 0.05, .babip = 0.3}, {(0.342 * 0.65 + 0.15), 0.2, 0.05}},
        // Hits on balls in play stop at sixty percent.
        {{.k = 0.2, .bb = 0.1, .hbp = 0.0, .hr = 0.05, .babip = 0.9}, {(0.624 * 0.65 + 0.15), 0.2, 0.05}},
        // At least five in a hundred balls in play: the shares are taken over the larger total.
        {{.k = 0.6, .bb = 0.3, .hbp = 0.1, .hr = 0.1, .babip = 0.3},
         {(0.342 * 0.05 + 0.5) / 1.15, 0.6 / 1.15, 0.1 / 1.15}},
    };
    for (const Case& c : cases) {
        const Odds o = odds_from_rates(c.rates);
        EXPECT_NEAR(o.reach, c.odds.reach, 1e-12);
        EXPECT_NEAR(o.k, c.odds.k, 1e-12);
        EXPECT_NEAR(o.hr, c.odds.hr, 1e-12);
    }
}

TEST(Odds, MatchupAveragesTheHittersAndCountsWantOfRest) {
    const Hitter a = test::average_hitter(1, Position::C);
    Hitter b = test::average_hitter(2, Position::SS);
    // Two equal hitters would average to either one of them, so b gets more power to make the mean
    // differ from both.
    b.ratings[hitting::kPower] = 70;
    const std::vector<Hitter> both{a, b};

    const Pitcher rested = test::average_pitcher(50, Position::SP);
    const Odds avg = matchup_odds(both, rested, true);
    const Odds oa = matchup_odds(std::vector<Hitter>{a}, rested, true);
    const Odds ob = matchup_odds(std::vector<Hitter>{b}, rested, true);
    EXPECT_DOUBLE_EQ(avg.hr, (oa.hr + ob.hr) / 2);
    // No hitters gives the default Odds instead of a division by zero.
    EXPECT_EQ(matchup_odds({}, rested, true), Odds{});

    // Sixty percent ready: his fastball, offspeed and control count six points lower.
    Pitcher tired = rested;
    tired.readiness.percent = 60;
    Pitcher weaker = rested;
    for (const std::size_t r : {pitching::kFastball, pitching::kOffspeed, pitching::kControl}) weaker.ratings[r] = 44;
    const Odds t = matchup_odds(std::vector<Hitter>{a}, tired, false);
    const Odds w = matchup_odds(std::vector<Hitter>{a}, weaker, false);
    EXPECT_NEAR(t.reach, w.reach, 1e-12);
    EXPECT_NEAR(t.k, w.k, 1e-12);
    EXPECT_NE(t.reach, oa.reach);
}

}  // namespace
}  // namespace bt::sim
