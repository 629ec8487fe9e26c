/*
 * Tests how nine hitters are given positions and a batting order, from the single penalty up to
 * whole random rosters. Playing away from the listed position lowers a hitter's score at that
 * spot, auto_lineup hands out spots by these scores, and check_lineup judges the finished order.
 * An Assignment refers to a hitter by his index in the roster passed in, not by his id, so a
 * lineup only has meaning beside that roster. auto_lineup refuses by throwing, while check_lineup
 * returns the reason, or nullopt for a valid order.
 */
#include "engine/sim/manager/lineup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/rng/rng.hpp"
#include "engine/sim/refusal.hpp"
#include "tests/engine/sim/manager/players.hpp"

namespace bt::sim {
namespace {

using test::hitter;

TEST(Lineup, PositionPenalties) {
    struct Case {
        Position listed;
        Position at;
        int penalty;
    };
    using P = Position;
    // The two positions can't be exchanged: a catcher at first base costs 2, but a first baseman
    // at C costs 8. The position played can outweigh the listed one, as a listed DH costs 6 at SS
    // and 8 at C. At DH even a pitcher costs nothing.
    const Case cases[]{
        {P::SS, P::DH, 0}, {P::SP, P::DH, 0},        {P::CF, P::CF, 0},         {P::SS, P::C, 8},
        {P::DH, P::C, 8},  {P::C, P::FirstBase, 2},  {P::LF, P::FirstBase, 2},  {P::C, P::SS, 5},
        {P::C, P::RF, 5},  {P::FirstBase, P::SS, 4}, {P::FirstBase, P::LF, 5},  {P::SecondBase, P::ThirdBase, 3},
        {P::SS, P::CF, 5}, {P::RF, P::LF, 3},        {P::CF, P::SecondBase, 5}, {P::DH, P::SS, 6},
        {P::RP, P::LF, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(to_text(c.listed)) + " at " + std::string(to_text(c.at)));
        EXPECT_EQ(position_penalty(c.listed, c.at), c.penalty);
    }
}

TEST(Lineup, ValuesWeighTheRatingsOfThePosition) {
    EXPECT_DOUBLE_EQ(fielding_value(hitter(1, Position::SS), Position::SS), 50.0);
    // A first baseman at C pays 8 points on c_glove's 35 weight points; at DH nothing.
    EXPECT_DOUBLE_EQ(fielding_value(hitter(1, Position::FirstBase), Position::C), 50.0 - 2.8);
    EXPECT_DOUBLE_EQ(fielding_value(hitter(1, Position::FirstBase), Position::DH), 50.0);
    // With all ratings at 50, the listed position scores 3 points above the plain average. At SS
    // those 3 points are gone and the penalty of 6 counts on 30 of 100 weight points: 50 - 1.8 =
    // 48.2.
    EXPECT_DOUBLE_EQ(position_score(hitter(1, Position::DH), Position::DH), 53.0);
    EXPECT_DOUBLE_EQ(position_score(hitter(1, Position::DH), Position::SS), 50.0 - 30 * 6 / 100.0);

    Hitter h = hitter(1, Position::CF);
    // Different ratings make a wrong index or weight show in the sum. Batting gives 21 + 24.5 + 8
    // + 8 = 61.5 and leadoff 18 + 16 + 24 = 58, both from the first four ratings only.
    h.ratings = {60, 70, 40, 80, 20, 30, 55, 45};
    EXPECT_DOUBLE_EQ(batting_value(h), 0.35 * 60 + 0.35 * 70 + 0.2 * 40 + 0.1 * 80);
    EXPECT_DOUBLE_EQ(leadoff_value(h), 0.3 * 60 + 0.4 * 40 + 0.3 * 80);
}

TEST(Lineup, AListedCatcherBeatsAFirstBasemanWithTheSameGlove) {
    std::vector<Hitter> hitters;
    for (int i = 0; i < 8; ++i) hitters.push_back(hitter(i, Position::DH, 30.0));
    Hitter catcher = hitter(8, Position::C);
    Hitter first = hitter(9, Position::FirstBase);
    // Both men now have equal ratings throughout, so only the listed position can decide who
    // catches.
    catcher.ratings[hitting::kCatcherGlove] = 80;
    first.ratings[hitting::kCatcherGlove] = 80;
    hitters.push_back(first);
    hitters.push_back(catcher);
    // Both roster orders are tried because ties between equal hitters go by index. With one order
    // alone, the right man could win C by his place in the roster instead of by his score.
    for (const bool catcher_first : {false, true}) {
        if (catcher_first) std::swap(hitters[8], hitters[9]);
        const auto lineup = auto_lineup(hitters);
        const auto at_c =
            std::find_if(lineup.begin(), lineup.end(), [](const Assignment& a) { return a.position == Position::C; });
        // The id is compared because the swap changes which index the catcher has.
        EXPECT_EQ(hitters[at_c->hitter].id, 8);
    }
}

// All ten share id 0 and the same ratings, so the index is the only thing that tells them apart.
// This pins down the tie-breaking, which a change to the fill loop or to a comparison could easily
// alter.
TEST(Lineup, EqualHittersFillFromTheEndAndBatInTheDocumentedOrder) {
    // Ten equal hitters: the last takes C, the next to last SS, ...; the first is left out.
    const std::vector<Hitter> hitters(10, hitter(0, Position::DH));
    const auto lineup = auto_lineup(hitters);
    // Sorted by falling index, the holders give the fill order: C, SS, CF, 2B, 3B, RF, LF, 1B, DH.
    // The batting order is the same list with the right fielder, hitter 4, moved to the front as
    // leadoff man.
    const std::vector<Position> batting{Position::RF, Position::C,          Position::SS,
                                        Position::CF, Position::SecondBase, Position::ThirdBase,
                                        Position::LF, Position::FirstBase,  Position::DH};
    const std::vector<std::size_t> holders{4, 9, 8, 7, 6, 5, 3, 2, 1};
    // The loop below reads nine entries, so a wrong size has to end the test here.
    ASSERT_EQ(lineup.size(), 9U);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(lineup[i].position, batting[i]);
        EXPECT_EQ(lineup[i].hitter, holders[i]);
    }
}

TEST(Lineup, FewerThanNineHittersAreRefused) {
    // Eight is the largest roster that is still too small.
    const std::vector<Hitter> eight(8, hitter(0, Position::SS));
    try {
        auto_lineup(eight);
        FAIL() << "no refusal";
    } catch (const StaffRefusal& e) {
        EXPECT_STREQ(e.what(), "need nine hitters");
    }
}

// Random rosters: the staff's lineup always passes the check, uses every hitter when there are nine,
// and no single swap or bench hitter would improve it any more.
TEST(Lineup, TheStaffsLineupIsValidAndCannotBeImprovedByOneMove) {
    // The fixed arguments give the same rosters on each run, so a failing roster number can be
    // reproduced.
    Rng rng = rng_new(7, 0xB47C73972972B7B7);
    for (int roster = 0; roster < 300; ++roster) {
        // Nine is the smallest roster auto_lineup accepts; larger ones leave hitters on the bench.
        const std::uint32_t n = rng_gen_range(rng, 9U, 15U);
        std::vector<Hitter> hitters;
        for (std::uint32_t i = 0; i < n; ++i) {
            Hitter h = hitter(i, static_cast<Position>(rng_gen_range(rng, 0U, 8U)));
            for (double& r : h.ratings) r = 20 + 60 * rng_uniform(rng);
            hitters.push_back(h);
        }
        SCOPED_TRACE(roster);
        const auto lineup = auto_lineup(hitters);
        // ASSERT, because the steps below rely on nine entries with different hitters.
        ASSERT_EQ(check_lineup(lineup), std::nullopt);

        std::vector<bool> used(n, false);
        for (const Assignment& a : lineup) used[a.hitter] = true;
        if (n == 9) {
            EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](bool u) { return u; }));
        }
        for (std::size_t i = 0; i < 9; ++i) {
            const Assignment& x = lineup[i];
            for (std::size_t j = i + 1; j < 9; ++j) {
                const Assignment& y = lineup[j];
                // Swapping two players changes only their own two scores, so comparing the two
                // sums is enough; the other seven cancel out. The 1e-9 absorbs rounding when both
                // sums are really equal.
                EXPECT_LE(position_score(hitters[y.hitter], x.position) + position_score(hitters[x.hitter], y.position),
                          position_score(hitters[x.hitter], x.position) +
                              position_score(hitters[y.hitter], y.position) + 1e-9);
            }
            // A bench hitter is tried at each of the nine spots in place of its holder. With a
            // roster of nine the bench is empty and this loop compares nothing.
            for (std::size_t b = 0; b < n; ++b) {
                if (!used[b]) {
                    EXPECT_LE(position_score(hitters[b], x.position),
                              position_score(hitters[x.hitter], x.position) + 1e-9);
                }
            }
        }
    }
}

// The order of the checks is count, then repeated players, then positions. Entries that break two
// rules show which refusal comes first.
TEST(Lineup, CheckRefusesInItsOrder) {
    using P = Position;
    const std::vector<Assignment> valid{{0, P::C},  {1, P::FirstBase}, {2, P::SecondBase},
                                        {3, P::SS}, {4, P::ThirdBase}, {5, P::LF},
                                        {6, P::CF}, {7, P::RF},        {8, P::DH}};
    // Changes one entry in a copy, so valid stays intact for the other cases.
    auto with = [&](std::size_t i, Assignment a) {
        auto order = valid;
        order[i] = a;
        return order;
    };
    auto ten = valid;
    ten.push_back({0, P::C});
    auto eight = valid;
    eight.pop_back();
    struct Case {
        const char* name;
        std::vector<Assignment> order;
        std::optional<std::string_view> refusal;
    };
    // Replacing entry 1 with {0, C} repeats both player 0 and position C, and the repeated player
    // is reported. With {9, C} the player is new, so only the position rule is broken. A pitcher's
    // spot at entry 8 repeats nothing but leaves DH empty.
    const std::vector<Case> cases{
        {"valid", valid, std::nullopt},
        {"ten with a repeat", ten, "a lineup needs nine hitters"},
        {"eight", eight, "a lineup needs nine hitters"},
        {"none", {}, "a lineup needs nine hitters"},
        {"a repeat and two catchers", with(1, {0, P::C}), "a player can only bat once"},
        {"two catchers", with(1, {9, P::C}), "every position and DH needs exactly one player"},
        {"a pitcher's spot", with(8, {8, P::SP}), "every position and DH needs exactly one player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check_lineup(c.order), c.refusal);
    }
}

}  // namespace
}  // namespace bt::sim
