// A league-wide sanity check of the plate-appearance model: a few thousand games between generated
// average sides, with the batting figures per team and game printed for a reader and held only to
// broad bands (college play runs about .270-.280 and five to seven runs a team a game). A figure far
// outside its band points to a rule followed wrongly, not to a model to tune.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/game/loop.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt::sim {
namespace {

struct Totals {
    double team_games = 0, runs = 0, pa = 0, ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sf = 0,
           so = 0, sb = 0, errors = 0;

    void add(const std::vector<GameBattingLine>& lines, std::int32_t team_runs, std::uint32_t errors_made) {
        team_games += 1;
        runs += team_runs;
        errors += errors_made;
        for (const GameBattingLine& l : lines) {
            pa += l.pa;
            ab += l.ab;
            h += l.h;
            doubles += l.doubles;
            triples += l.triples;
            hr += l.hr;
            bb += l.bb;
            hbp += l.hbp;
            sf += l.sf;
            so += l.so;
            sb += l.sb;
        }
    }
};

TEST(Realism, LeagueOfAverageSidesPlaysLikeCollegeBaseball) {
    Totals t;
    for (std::int64_t id = 1; id <= 3000; ++id) {
        const Side away = test::sample_side(static_cast<std::uint64_t>(id) * 2, 1000);
        const Side home = test::sample_side(static_cast<std::uint64_t>(id) * 2 + 1, 2000);
        const GameResult r = simulate_game(away, home, true, derive_stream(77, tags::kGame, id));
        t.add(r.away_batting, r.away_runs, r.away_errors);
        t.add(r.home_batting, r.home_runs, r.home_errors);
    }
    const double avg = t.h / t.ab;
    const double obp = (t.h + t.bb + t.hbp) / (t.ab + t.bb + t.hbp + t.sf);
    const double slg = (t.h + t.doubles + 2 * t.triples + 3 * t.hr) / t.ab;
    const double per_game = 1 / t.team_games;

    std::printf("  %-22s %8s\n", "per team and game", "");
    std::printf("  %-22s %8.3f\n", "batting average", avg);
    std::printf("  %-22s %8.3f\n", "on-base", obp);
    std::printf("  %-22s %8.3f\n", "slugging", slg);
    std::printf("  %-22s %8.2f\n", "runs", t.runs * per_game);
    std::printf("  %-22s %8.2f\n", "home runs", t.hr * per_game);
    std::printf("  %-22s %8.2f\n", "strikeouts", t.so * per_game);
    std::printf("  %-22s %8.2f\n", "walks", t.bb * per_game);
    std::printf("  %-22s %8.2f\n", "plate appearances", t.pa * per_game);
    std::printf("  %-22s %8.2f\n", "stolen bases", t.sb * per_game);
    std::printf("  %-22s %8.2f\n", "errors", t.errors * per_game);

    EXPECT_GT(avg, 0.240);
    EXPECT_LT(avg, 0.310);
    EXPECT_GT(obp, 0.310);
    EXPECT_LT(obp, 0.420);
    EXPECT_GT(slg, 0.340);
    EXPECT_LT(slg, 0.500);
    EXPECT_GT(t.runs * per_game, 4.0);
    EXPECT_LT(t.runs * per_game, 8.0);
    EXPECT_GT(t.hr * per_game, 0.3);
    EXPECT_LT(t.hr * per_game, 1.8);
    EXPECT_GT(t.so * per_game, 5.0);
    EXPECT_LT(t.so * per_game, 11.0);
    EXPECT_GT(t.bb * per_game, 2.5);
    EXPECT_LT(t.bb * per_game, 6.5);
}

}  // namespace
}  // namespace bt::sim
