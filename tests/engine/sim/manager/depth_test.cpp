/*
 * Checks the two steps of resting tired starters: default_depth_chart names a backup and a rest
 * line for each spot, and apply_depth_chart puts the backup in when the starter's condition is
 * below that line. Players are referred to by their index in the hitters list, not by id. The
 * tests of the first step derive the chart from ratings, while those of the second write it by
 * hand so that conditions, chart and lineup alone decide.
 */
#include "engine/sim/manager/depth.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/sim/manager/players.hpp"

namespace bt::sim {
namespace {

using P = Position;

using test::hitter;

// Nine starters, each listed at the position he plays (hitter i at position i), then the bench.
struct Team {
    std::vector<Hitter> hitters;
    std::vector<Assignment> lineup;

    // Index, id and position are the same number here, so hitters[3] is the shortstop and
    // lineup[3] is his spot.
    Team() {
        for (std::size_t i = 0; i < kLineupSize; ++i) {
            hitters.push_back(hitter(static_cast<std::int64_t>(i), static_cast<Position>(i)));
            lineup.push_back({i, static_cast<Position>(i)});
        }
    }
    std::size_t add(const Hitter& h) {
        hitters.push_back(h);
        return hitters.size() - 1;
    }
    // The chart is worked out anew on each call, so a player added in between is taken into
    // account.
    DepthSpot spot(Position p) const {
        for (const DepthSpot& d : default_depth_chart(hitters, lineup)) {
            if (d.position == p) return d;
        }
        return {};
    }
};

TEST(Depth, TheChartWalksTheSpotsInFillOrder) {
    const Team team;
    const auto chart = default_depth_chart(team.hitters, team.lineup);
    ASSERT_EQ(chart.size(), kLineupSize);
    for (std::size_t i = 0; i < kLineupSize; ++i) {
        // A spot without a backup keeps a rest line of 60, though nobody can take it.
        EXPECT_EQ(chart[i], (DepthSpot{kFillOrder[i], std::nullopt, 60}));
    }
    EXPECT_EQ(default_depth_chart({}, {}), chart);  // no hitters at all
}

TEST(Depth, ABackupNeedsAGloveOf40AfterThePenalty) {
    struct Case {
        const char* name;
        Position listed;
        std::size_t glove;
        double rating;
        Position at;
        bool qualifies;
    };
    // The penalty depends on where the player is listed. A second baseman at short loses 3, so 43
    // just reaches 40 and 42 falls to 39; a shortstop catching loses 8, which puts the line at 48.
    // At his own position a plain 40 is enough, and the DH needs no glove.
    const Case cases[]{
        {"2B-listed at SS with 42", P::SecondBase, hitting::kInfieldGlove, 42, P::SS, false},
        {"2B-listed at SS with 43", P::SecondBase, hitting::kInfieldGlove, 43, P::SS, true},
        {"outfielder at 2B with 50", P::LF, hitting::kInfieldGlove, 50, P::SecondBase, true},
        {"SS-listed at C with 47", P::SS, hitting::kCatcherGlove, 47, P::C, false},
        {"SS-listed at C with 48", P::SS, hitting::kCatcherGlove, 48, P::C, true},
        {"listed CF at CF with 40", P::CF, hitting::kOutfieldGlove, 40, P::CF, true},
        {"anyone at DH", P::C, hitting::kCatcherGlove, 20, P::DH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Team team;
        // All ratings start at 20, so only the glove set on the next line can make him qualify.
        Hitter bench = hitter(50, c.listed, 20.0);
        bench.ratings[c.glove] = c.rating;
        const std::size_t b = team.add(bench);
        EXPECT_EQ(team.spot(c.at).backup, c.qualifies ? std::optional<std::size_t>(b) : std::nullopt);
    }
}

TEST(Depth, TheRestLineFollowsTheGapToTheBackup) {
    struct Case {
        const char* name;
        Position at;
        double backup_rating;
        std::uint8_t rest_below;
    };
    // With every rating 9 lower, the catcher's line is 100 - 9 / 0.36 = 75. A fielder would come
    // to 100 - 9 / 0.72 = 87.5 but is held at 90, and the DH goes no lower than 60. A better
    // backup doesn't push the line above 100.
    const Case cases[]{
        {"an equal backup", P::SS, 50, 100},
        {"an equal DH", P::DH, 50, 100},
        {"a much weaker catcher", P::C, 41, 75},
        {"a much weaker fielder", P::CF, 41, 90},
        {"a much weaker DH", P::DH, 20, 60},
        {"a better backup", P::LF, 60, 100},
        // Every rating 1 lower: a gap of 1, so 100 - 1 / 0.72 = 98.6, rounded to 99.
        {"a slightly weaker fielder", P::SS, 49, 99},
        {"a slightly weaker catcher", P::C, 49.9, 100},  // 100 - 0.1 / 0.36 = 99.72 rounds to 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Team team;
        // He is listed at the spot itself, so no position penalty widens the gap.
        const std::size_t b = team.add(hitter(60, c.at, c.backup_rating));
        const DepthSpot spot = team.spot(c.at);
        EXPECT_EQ(spot.backup, b);
        EXPECT_EQ(spot.rest_below, c.rest_below);
    }
}

TEST(Depth, TheBestBackupWinsAndTiesGoToTheLaterOne) {
    Team team;
    team.add(hitter(60, P::SS, 45));
    const std::size_t second = team.add(hitter(61, P::SS, 47));
    EXPECT_EQ(team.spot(P::SS).backup, second);
    // He only equals the one before him and still replaces him, so the order of the bench settles
    // ties.
    const std::size_t third = team.add(hitter(62, P::SS, 47));
    EXPECT_EQ(team.spot(P::SS).backup, third);
    // The same bench player may back up several spots.
    EXPECT_EQ(team.spot(P::SecondBase).backup, third);
}

TEST(Depth, TiredStartersSitForFresherBackups) {
    struct Case {
        const char* name;
        std::uint8_t starter_condition;
        std::uint8_t backup_condition;
        bool backup_already_plays;
        bool rested;
    };
    // A starter sits only if he is strictly below the line, his backup is strictly fresher and
    // that backup isn't already in the lineup. With the line at 90, a condition of exactly 90
    // still plays.
    const Case cases[]{
        {"a starter at full condition", 100, 100, false, false},
        {"below the line and below the backup", 70, 71, false, true},
        {"below the line, the backup no fresher", 70, 70, false, false},
        {"at the line", 90, 100, false, false},
        {"the backup is in the lineup", 70, 100, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Team team;
        const std::size_t b = team.add(hitter(60, P::SS));
        team.hitters[b].condition = c.backup_condition;
        team.hitters[3].condition = c.starter_condition;  // the shortstop
        auto lineup = team.lineup;
        if (c.backup_already_plays) lineup[8].hitter = b;  // he is the DH
        const std::vector<DepthSpot> depth{{P::SS, b, 90}};
        const auto rested = apply_depth_chart(team.hitters, lineup, depth);
        auto expected = lineup;
        // Only the hitter changes; the spot keeps its position and its place in the order.
        if (c.rested) expected[3].hitter = b;
        EXPECT_EQ(rested, expected);
    }
}

TEST(Depth, ABackupRestsOneStarterAtMost) {
    Team team;
    const std::size_t b = team.add(hitter(60, P::SS));
    team.hitters[3].condition = 50;  // SS
    team.hitters[2].condition = 50;  // 2B
    // Second base is listed first on purpose: the fill order decides who gets the shared backup,
    // not the order of this list. The second baseman then plays on at 50.
    const std::vector<DepthSpot> depth{{P::SecondBase, b, 100}, {P::SS, b, 100}, {P::CF, std::nullopt, 100}};
    team.hitters[6].condition = 0;  // CF: no backup, he plays whatever his condition
    const auto rested = apply_depth_chart(team.hitters, team.lineup, depth);
    auto expected = team.lineup;
    expected[3].hitter = b;  // SS comes before 2B in fill order
    EXPECT_EQ(rested, expected);
}

TEST(Depth, ARestedStarterDoesNotBackUpAnotherSpot) {
    Team team;
    const std::size_t b = team.add(hitter(60, P::SS));
    team.hitters[3].condition = 50;  // SS, rested for b
    team.hitters[2].condition = 10;  // 2B, with the rested SS named as his backup
    // Once b is in, the shortstop is out of the new lineup and, at 50 against 10, fresher than the
    // second baseman. He must still not come back at second, so having started counts against him
    // as well.
    const std::vector<DepthSpot> depth{{P::SS, b, 100}, {P::SecondBase, std::size_t{3}, 100}};
    auto expected = team.lineup;
    expected[3].hitter = b;
    EXPECT_EQ(apply_depth_chart(team.hitters, team.lineup, depth), expected);
}

}  // namespace
}  // namespace bt::sim
