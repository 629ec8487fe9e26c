#include "engine/sim/game/loop.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/rng/purpose_tags.hpp"
#include "tests/engine/sim/game/fixture.hpp"
#include "tests/engine/sim/game/result_hash.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt::sim {
namespace {

constexpr std::uint64_t kSeed = 20240611;

Rng game_stream(std::int64_t game_id) { return derive_stream(kSeed, tags::kGame, game_id); }

TEST(GameIsOver, EndRules) {
    struct Case {
        std::uint8_t half, inning;
        std::int32_t away, home;
        bool mercy, over;
    };
    const Case cases[] = {
        {0, 9, 3, 4, true, true},  // home ahead after the top of the ninth: no bottom half
        {0, 9, 4, 4, true, false},
        {0, 8, 0, 1, true, false},
        {1, 8, 0, 9, false, false},  // no end before the ninth but by the mercy rule
        {1, 9, 5, 4, false, true},
        {1, 9, 4, 4, false, false},  // tied: extra innings
        {1, 14, 4, 4, false, false},
        {1, 14, 4, 5, false, true},
        {0, 7, 12, 1, true, false},  // the away team's ten-run lead: the bottom half is played
        {1, 7, 12, 1, true, true},
        {0, 7, 0, 11, true, true},  // the home team's ten-run lead after the top of the seventh
        {0, 7, 0, 10, true, true},
        {0, 7, 0, 9, true, false},
        {1, 6, 10, 0, true, false},   // the mercy rule starts at the seventh
        {1, 7, 20, 0, false, false},  // and only applies with the flag (not in the postseason)
    };
    for (const Case& c : cases) {
        test::GameFixture game;
        MatchState s = game.start(c.mercy);
        s.inning = c.inning;
        test::set_score(s, c.away, c.home);
        EXPECT_EQ(game_is_over(s, c.half), c.over)
            << "half " << int(c.half) << " inning " << int(c.inning) << " " << c.away << "-" << c.home;
    }
}

template <typename T>
std::uint32_t total(const std::vector<T>& lines, std::uint32_t T::*field) {
    std::uint32_t sum = 0;
    for (const T& l : lines) sum += l.*field;
    return sum;
}

// Checks one finished game; counts the kinds of ending it shows.
struct Endings {
    int home_skips_bottom = 0, walk_offs = 0, extra_innings = 0, mercy = 0, saves = 0;
};

void check_game(const GameResult& r, bool mercy, Endings& seen) {
    const bool home_won = r.home_runs > r.away_runs;
    ASSERT_NE(r.home_runs, r.away_runs);

    const struct {
        const std::vector<std::uint32_t>& innings;
        const std::vector<GameBattingLine>& batting;
        const std::vector<PitchingResult>& pitching;  // this team's pitchers
        const std::vector<PitchingResult>& against;   // the pitchers this team faced
        std::int32_t runs;
        std::uint32_t hits;
    } teams[] = {{r.away_innings, r.away_batting, r.away_pitching, r.home_pitching, r.away_runs, r.away_hits},
                 {r.home_innings, r.home_batting, r.home_pitching, r.away_pitching, r.home_runs, r.home_hits}};
    for (const auto& t : teams) {
        const std::int32_t line_score = std::accumulate(t.innings.begin(), t.innings.end(), 0);
        EXPECT_EQ(line_score, t.runs);
        EXPECT_EQ(static_cast<std::int32_t>(total(t.batting, &GameBattingLine::r)), t.runs);
        EXPECT_EQ(static_cast<std::int32_t>(total(t.against, &PitchingResult::r)), t.runs);
        EXPECT_EQ(total(t.batting, &GameBattingLine::h), t.hits);
        EXPECT_EQ(total(t.against, &PitchingResult::h), t.hits);
        EXPECT_EQ(total(t.against, &PitchingResult::bf), total(t.batting, &GameBattingLine::pa));
        for (const GameBattingLine& l : t.batting) {
            EXPECT_EQ(l.pa, l.ab + l.bb + l.hbp + l.sf + l.sh);
            EXPECT_LE(l.h, l.ab);
            EXPECT_LE(l.doubles + l.triples + l.hr, l.h);
        }
        for (const PitchingResult& p : t.pitching) EXPECT_LE(p.er, p.r);
        EXPECT_TRUE(t.pitching.front().starter);
    }

    // One win, one loss, at most one save, all with the side that earned them.
    int wins = 0, losses = 0, saves = 0;
    for (const auto* lines : {&r.away_pitching, &r.home_pitching}) {
        const bool winner = (lines == &r.home_pitching) == home_won;
        for (const PitchingResult& p : *lines) {
            wins += p.decision == Decision::W;
            losses += p.decision == Decision::L;
            saves += p.decision == Decision::S;
            if (p.decision == Decision::W || p.decision == Decision::S) {
                EXPECT_TRUE(winner);
            }
            if (p.decision == Decision::L) {
                EXPECT_FALSE(winner);
            }
        }
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
    EXPECT_LE(saves, 1);
    seen.saves += saves;

    // Every top half runs to three outs; only a walk-off ends a bottom half early.
    const std::size_t tops = r.away_innings.size();
    const std::size_t bottoms = r.home_innings.size();
    const std::uint32_t home_outs = total(r.home_pitching, &PitchingResult::outs);
    const std::uint32_t away_outs = total(r.away_pitching, &PitchingResult::outs);
    EXPECT_EQ(home_outs, 3 * tops);
    const Play& last = r.plays.back();
    const bool walk_off = home_won && !last.top && away_outs < 3 * bottoms;
    if (walk_off) {
        EXPECT_GE(last.inning, 9);
        EXPECT_GE(away_outs, 3 * (bottoms - 1));
        ++seen.walk_offs;
    } else {
        EXPECT_EQ(away_outs, 3 * bottoms);
    }
    for (const Play& p : r.plays) EXPECT_LT(p.outs, 3);

    // The home line is shorter exactly when the last bottom half was not played.
    EXPECT_TRUE(bottoms == tops || bottoms + 1 == tops);
    if (bottoms + 1 == tops) {
        EXPECT_TRUE(home_won);
        EXPECT_TRUE(last.top);
        ++seen.home_skips_bottom;
    } else {
        EXPECT_FALSE(last.top);
    }
    EXPECT_GE(tops, mercy ? 7U : 9U);
    if (tops < 9) ++seen.mercy;
    if (tops > 9) ++seen.extra_innings;
    EXPECT_EQ(last.inning, tops);
}

TEST(SimulateGame, PropertiesHoldOverManyGames) {
    Endings seen;
    for (std::int64_t id = 1; id <= 400; ++id) {
        const Side away = test::sample_side(static_cast<std::uint64_t>(id), 1000, 47.0 + (id % 7));
        const Side home = test::sample_side(static_cast<std::uint64_t>(id), 2000);
        const bool mercy = id % 4 != 0;
        const GameResult r = simulate_game(away, home, mercy, game_stream(id));
        SCOPED_TRACE("game " + std::to_string(id));
        check_game(r, mercy, seen);
        if (HasFailure()) return;
    }
    // The games above go through each kind of ending.
    EXPECT_GT(seen.home_skips_bottom, 0);
    EXPECT_GT(seen.walk_offs, 0);
    EXPECT_GT(seen.extra_innings, 0);
    EXPECT_GT(seen.mercy, 0);
    EXPECT_GT(seen.saves, 0);
}

// A fingerprint of a hundred games. Any change to what a game draws, or in what order, changes it; a
// change that alters play updates it and says so in its commit message.
TEST(SimulateGame, IsDeterministic) {
    const auto fingerprint = [] {
        test::ResultHash hash;
        for (std::int64_t id = 1; id <= 100; ++id) {
            const Side away = test::sample_side(static_cast<std::uint64_t>(id), 1000);
            const Side home = test::sample_side(static_cast<std::uint64_t>(id), 2000);
            hash.add(simulate_game(away, home, true, game_stream(id)));
        }
        return hash.value();
    };
    const std::uint64_t first = fingerprint();
    EXPECT_EQ(first, fingerprint());
    EXPECT_EQ(first, 0x971A7DF84EB44D0DULL) << std::hex << first;
}

TEST(SimulateGame, AllDrawsComeFromTheGivenStream) {
    const Side away = test::sample_side(1, 1000);
    const Side home = test::sample_side(1, 2000);
    const GameResult a = simulate_game(away, home, true, game_stream(1));
    const GameResult b = simulate_game(away, home, true, game_stream(2));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == simulate_game(away, home, true, game_stream(1)));
}

}  // namespace
}  // namespace bt::sim
