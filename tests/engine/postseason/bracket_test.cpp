/*
 * Checks the bracket rules by handing bracket_next_games and bracket_problem the same three
 * inputs: a format, the seeds and the games so far. The first answers with pairings to schedule, a
 * wait or a champion; the second describes a broken bracket or returns nullopt. A test moves a
 * bracket on by adding or filling in games and asking again. Fixed cases cover the three formats,
 * and play_out feeds the answers back in as games to walk double elimination through all its
 * outcomes.
 */
#include "engine/postseason/bracket.hpp"

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"

namespace bt {
namespace {

constexpr std::int64_t A = 11, B = 12, C = 13, D = 14;  // seeds 1 to 4
const std::vector<std::int64_t> kFour{A, B, C, D};
const std::vector<std::int64_t> kTwo{A, B};

BracketGame won(std::uint8_t slot, std::int64_t winner, std::int64_t loser) { return {slot, winner, loser}; }
BracketGame unplayed(std::uint8_t slot) { return {slot, std::nullopt, std::nullopt}; }

NextStep wait() { return NextStep{NextStep::Wait{}}; }
NextStep champion(std::int64_t id) { return NextStep{NextStep::Champion{id}}; }
// A Pairing reads home id, away id, day offset, slot: {A, D, 0, 1} is A hosting D on day 0 in slot
// 1. The list is compared in order, so expected pairings must stand with the lower slot first.
NextStep games(std::vector<Pairing> pairings) { return NextStep{NextStep::Games{std::move(pairings)}}; }

NextStep next(BracketFormat format, const std::vector<std::int64_t>& seeds, const std::vector<BracketGame>& games) {
    return bracket_next_games(format, seeds, games);
}

// The worked example: A and C win on day 0, C beats A and D beats B on day 1, A beats D on day 2.
TEST(DoubleElimination, WorkedExample) {
    std::vector<BracketGame> g;
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, g), games({{A, D, 0, 1}, {B, C, 0, 2}}));

    g = {won(1, A, D), won(2, C, B)};
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, g), games({{B, D, 1, 3}, {A, C, 1, 4}}));

    g.push_back(won(3, D, B));
    g.push_back(won(4, C, A));
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, g), games({{A, D, 2, 5}}));  // A the better seed hosts

    // A now has one loss and C none. C is seed 3 and A seed 1, so slot 6 cannot take its host from
    // the seeds as slots 3 to 5 do.
    g.push_back(won(5, A, D));
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, g), games({{C, A, 3, 6}}));  // the unbeaten team hosts

    auto c_wins = g;
    c_wins.push_back(won(6, C, A));
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, c_wins), champion(C));  // no slot 7

    // C's first loss puts both teams at one, so a deciding game follows a day later with C still
    // hosting.
    g.push_back(won(6, A, C));
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, g), games({{C, A, 4, 7}}));
    for (const std::int64_t winner : {A, C}) {
        auto last = g;
        last.push_back(won(7, winner, winner == A ? C : A));
        EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, last), champion(winner));
    }
}

TEST(DoubleElimination, BetterSeedHostsWhateverTheSlotOrder) {
    // Upsets on day 0: D and C win, so the losers' game is A-B and the winners' game C-D.
    const std::vector<BracketGame> day0{won(2, C, B), won(1, D, A)};
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, day0), games({{A, B, 1, 3}, {C, D, 1, 4}}));
    // Slot 5: the loser of slot 4 (D) against the winner of slot 3 (B); B is the better seed.
    auto day1 = day0;
    // Slot 4 goes in before slot 3. Read by position, the third and fourth games would give C as
    // the winner of slot 3 and A as the loser of slot 4, and so the wrong pair for slot 5.
    day1.push_back(won(4, C, D));
    day1.push_back(won(3, B, A));
    EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, day1), games({{B, D, 2, 5}}));
}

TEST(DoubleElimination, WaitsWhileAScheduledGameIsUnplayed) {
    // An unplayed entry is a game already scheduled, so answering with games here would schedule
    // something twice or too early. The last two cases leave slot 4 or slot 3 open, and slot 5
    // needs a result from both.
    const std::vector<std::vector<BracketGame>> cases{
        {unplayed(1), unplayed(2)},
        {won(1, A, D), unplayed(2)},
        {won(1, A, D), won(2, B, C), won(3, C, D), unplayed(4)},
        {won(1, A, D), won(2, B, C), unplayed(3), won(4, A, B)},
    };
    for (const auto& g : cases) EXPECT_EQ(next(BracketFormat::DoubleElim, kFour, g), wait());
}

// Every way a bracket can go, one bit per game (set: the away side wins), played game by game
// through the steps.
struct BracketRun {
    std::vector<BracketGame> games;
    std::map<std::uint8_t, Pairing> pairings;
    // Zero is no seed's id, so it marks a run that ended without a champion.
    std::int64_t champion = 0;
};

// Bit 0 of outcomes decides the first game played, and so on in slot order. With outcomes 1, D
// wins at A in slot 1 and then the hosts win: B over C, A over C, B over D, A over D, and B over A
// in slot 6, so B is champion after six games.
BracketRun play_out(BracketFormat format, const std::vector<std::int64_t>& seeds, unsigned outcomes) {
    BracketRun run;
    unsigned bit = 0;
    // The longest double elimination run takes six passes, five rounds of games and one that finds
    // the champion, so the limit of ten only cuts off a run that would not end.
    for (int guard = 0; guard < 10; ++guard) {
        const NextStep step = bracket_next_games(format, seeds, run.games);
        if (const auto* c = std::get_if<NextStep::Champion>(&step.value)) {
            run.champion = c->program_id;
            return run;
        }
        const auto* g = std::get_if<NextStep::Games>(&step.value);
        // A wait or an empty list would leave the input unchanged and repeat until the guard ran
        // out, so the loop ends early in the failure below.
        if (g == nullptr || g->pairings.empty()) break;
        const std::size_t first_new = run.games.size();
        for (const Pairing& p : g->pairings) {
            run.pairings[p.slot] = p;
            run.games.push_back(unplayed(p.slot));
        }
        // Scheduled games are played one at a time; until the last one is, the bracket waits.
        for (std::size_t i = first_new; i < run.games.size(); ++i) {
            if (i > first_new) {
                EXPECT_EQ(bracket_next_games(format, seeds, run.games), wait());
            }
            const Pairing& p = run.pairings[run.games[i].slot];
            // A bit is used up only by a game that is played, so a run that ends after slot 6
            // leaves bit 6 unread.
            const bool away_wins = ((outcomes >> bit++) & 1U) != 0;
            run.games[i] = away_wins ? won(p.slot, p.away_id, p.home_id) : won(p.slot, p.home_id, p.away_id);
        }
    }
    ADD_FAILURE() << "no champion";
    return run;
}

int losses(const BracketRun& run, std::int64_t team) {
    int n = 0;
    for (const BracketGame& g : run.games) n += g.loser == team ? 1 : 0;
    return n;
}

TEST(DoubleElimination, EveryRunFollowsTheTable) {
    const std::map<std::uint8_t, std::uint32_t> day_of_slot{{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
    std::set<std::vector<std::tuple<int, std::int64_t, std::int64_t>>> distinct;
    for (unsigned outcomes = 0; outcomes < 128; ++outcomes) {
        const BracketRun run = play_out(BracketFormat::DoubleElim, kFour, outcomes);
        SCOPED_TRACE(outcomes);
        std::vector<std::tuple<int, std::int64_t, std::int64_t>> signature;
        for (const BracketGame& g : run.games) signature.emplace_back(g.slot, *g.winner, *g.loser);
        distinct.insert(signature);
        // Both lambdas take index slot - 1 and read optionals unchecked. They are called only
        // after the assertions below confirm that slots run from 1 without a gap, and slot 7 is
        // not asked for because it may not exist.
        const auto w = [&](std::uint8_t slot) { return *run.games[slot - 1].winner; };
        const auto l = [&](std::uint8_t slot) { return *run.games[slot - 1].loser; };

        ASSERT_TRUE(run.games.size() == 6 || run.games.size() == 7);
        for (std::size_t i = 0; i < run.games.size(); ++i) {
            ASSERT_EQ(run.games[i].slot, i + 1);  // slots scheduled in order, none skipped
            EXPECT_EQ(run.pairings.at(run.games[i].slot).day_offset, day_of_slot.at(run.games[i].slot));
        }
        // Slot 3 is the losers' game, slot 4 the winners', slot 5 a second-chance game, then the final.
        EXPECT_EQ((std::set{l(1), l(2)}), (std::set{w(3), l(3)}));
        EXPECT_EQ((std::set{w(1), w(2)}), (std::set{w(4), l(4)}));
        EXPECT_EQ((std::set{l(4), w(3)}), (std::set{w(5), l(5)}));
        EXPECT_EQ(run.pairings.at(6).home_id, w(4));
        EXPECT_EQ(run.pairings.at(6).away_id, w(5));
        // Slot 7 exactly when the unbeaten team loses slot 6; the same pair, the same host.
        EXPECT_EQ(run.games.size() == 7, w(6) != w(4));
        if (run.games.size() == 7) {
            EXPECT_EQ(run.pairings.at(7), (Pairing{w(4), w(5), 4, 7}));
        }
        // Two losses and you are out; the champion lost at most once.
        EXPECT_LE(losses(run, run.champion), 1);
        for (const std::int64_t team : kFour) {
            if (team != run.champion) {
                EXPECT_EQ(losses(run, team), 2) << team;
            }
        }
        // Slots 3 to 5 are hosted by the better seed.
        for (const std::uint8_t slot : {3, 4, 5}) {
            const Pairing& p = run.pairings.at(slot);
            EXPECT_LT(p.home_id, p.away_id) << "slot " << int(slot);  // ids rise with the seed
        }
    }
    // A run that ends in six games turns up twice among the 128 values, as its last bit is never
    // read: 64 values give 32 runs. The other 64 values give one run each.
    EXPECT_EQ(distinct.size(), 96U);  // 32 runs end after six games, 64 after seven
}

TEST(Series, BestOfThree) {
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {}), games({{A, B, 0, 1}}));
    // B leads 1-0, yet A still hosts: the better seed is home in all three games, one day apart.
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {won(1, B, A)}), games({{A, B, 1, 2}}));
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {won(1, A, B), won(2, A, B)}), champion(A));
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {won(2, B, A), won(1, B, A)}), champion(B));
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {won(1, A, B), won(2, B, A)}), games({{A, B, 2, 3}}));
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {won(1, A, B), won(2, B, A), won(3, B, A)}), champion(B));
    EXPECT_EQ(next(BracketFormat::Series, kTwo, {won(1, A, B), unplayed(2)}), wait());
}

TEST(Single, OneGame) {
    EXPECT_EQ(next(BracketFormat::Single, kTwo, {}), games({{A, B, 0, 1}}));
    EXPECT_EQ(next(BracketFormat::Single, kTwo, {unplayed(1)}), wait());
    EXPECT_EQ(next(BracketFormat::Single, kTwo, {won(1, B, A)}), champion(B));
}

TEST(BracketProblem, BrokenBracketsAreNamed) {
    const struct {
        BracketFormat format;
        std::vector<std::int64_t> seeds;
        // The rows about slots that cannot be held list valid games in a state that play never
        // reaches. Slots 1 and 2 are scheduled together, so slot 1 cannot stand alone, and slot 5
        // needs the loser of slot 4, so it cannot come before it.
        std::vector<BracketGame> games;
        const char* problem;
    } cases[] = {
        {BracketFormat::DoubleElim, kTwo, {}, "a double_elim bracket needs 4 seeds, not 2"},
        {BracketFormat::Series, kFour, {}, "a series bracket needs 2 seeds, not 4"},
        {BracketFormat::Single, {A}, {}, "a single bracket needs 2 seeds, not 1"},
        {BracketFormat::DoubleElim, {A, B, C, A}, {}, "program 11 is seeded twice"},
        {BracketFormat::Series, kTwo, {won(4, A, B)}, "a series bracket has no slot 4"},
        {BracketFormat::DoubleElim, kFour, {won(0, A, D)}, "a double_elim bracket has no slot 0"},
        {BracketFormat::Single, kTwo, {won(1, A, B), won(1, B, A)}, "slot 1 is played twice"},
        {BracketFormat::Single, kTwo, {{1, A, std::nullopt}}, "the game in slot 1 has only one of winner and loser"},
        {BracketFormat::Single, kTwo, {won(1, A, C)}, "the game in slot 1 is not between two of the bracket's seeds"},
        {BracketFormat::Single, kTwo, {won(1, A, A)}, "the game in slot 1 is not between two of the bracket's seeds"},
        {BracketFormat::DoubleElim, kFour, {won(1, A, D)}, "a double_elim bracket cannot hold slots 1"},
        {BracketFormat::DoubleElim,
         kFour,
         {won(1, A, D), won(2, B, C), won(3, C, D)},
         "a double_elim bracket cannot hold slots 1, 2, 3"},
        {BracketFormat::DoubleElim,
         kFour,
         {won(1, A, D), won(2, B, C), won(3, C, D), won(5, B, C)},
         "a double_elim bracket cannot hold slots 1, 2, 3, 5"},
        {BracketFormat::Series, kTwo, {won(2, A, B)}, "a series bracket cannot hold slots 2"},
    };
    // A row must fail both ways: bracket_problem returns the exact text, and bracket_next_games
    // throws rather than answer from the same input.
    for (const auto& c : cases) {
        EXPECT_EQ(bracket_problem(c.format, c.seeds, c.games), c.problem);
        EXPECT_THROW(bracket_next_games(c.format, c.seeds, c.games), FatalError) << c.problem;
    }
    EXPECT_EQ(bracket_problem(BracketFormat::DoubleElim, kFour, {}), std::nullopt);
}

TEST(BracketFormat, Texts) {
    EXPECT_EQ(to_text(BracketFormat::DoubleElim), "double_elim");
    EXPECT_EQ(from_text<BracketFormat>("series"), BracketFormat::Series);
    EXPECT_EQ(from_text<BracketFormat>("single"), BracketFormat::Single);
    EXPECT_EQ(bracket_seed_count(BracketFormat::DoubleElim), 4U);
    EXPECT_EQ(bracket_seed_count(BracketFormat::Series), 2U);
    EXPECT_EQ(bracket_seed_count(BracketFormat::Single), 2U);
}

}  // namespace
}  // namespace bt
