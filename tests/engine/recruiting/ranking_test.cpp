/*
 * Checks the public picture of a recruit and the class ranking built on it. A hash of seed and
 * recruit id gives a shift of 0 to 10, which lowers the overall to an anchor. The anchor starts
 * the public window and feeds the score that orders recruits of equal stars. The tests search for
 * ids with a wanted shift, so their expected numbers can be worked out by hand.
 */
#include "engine/recruiting/ranking.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "engine/recruiting/anchor.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::recruit;

constexpr std::int64_t kSeed = 4242;

std::int32_t shift_of(std::int64_t id) {
    return static_cast<std::int32_t>(hash_keys(kSeed, tags::kScouting, tags::kScoutOffset, id) % 11);
}

// The first recruit id from `from` up whose anchor lies `shift` below his overall.
std::int64_t id_with_shift(std::int32_t shift, std::int64_t from = 1) {
    // Starting each search one past the last id found gives distinct ids in rising order, which
    // the tie on id relies on.
    std::int64_t id = from;
    while (shift_of(id) != shift) ++id;
    return id;
}

TEST(RecruitAnchor, ShiftedOverallHeldWithin20To70) {
    struct Case {
        std::int32_t ovr;
        std::int32_t shift;
        std::int32_t anchor;
    };
    // The anchor is overall minus shift, held to 20-70: 24 - 8 = 16 becomes 20, and 78 - 3 = 75
    // becomes 70.
    const Case cases[] = {{24, 8, 20}, {78, 3, 70}, {50, 0, 50}, {50, 10, 40}, {55, 5, 50}, {5, 0, 20}, {99, 0, 70}};
    for (const Case& c : cases) {
        const std::int64_t id = id_with_shift(c.shift);
        EXPECT_EQ(recruit_anchor(kSeed, id, c.ovr), c.anchor) << c.ovr << " shifted " << c.shift;
        EXPECT_EQ(public_window(kSeed, id, c.ovr), (RatingRange{c.anchor, c.anchor + 10}));
    }
    EXPECT_EQ(public_score(20), 50);
    EXPECT_EQ(public_score(70), 150);
    // The extremes of the type do not overflow.
    EXPECT_EQ(recruit_anchor(kSeed, id_with_shift(10), std::numeric_limits<std::int32_t>::min()), 20);
}

// The shift is at most 10, the width of the window, so lowering the anchor cannot leave the
// overall above the high end.
TEST(RecruitAnchor, WindowHoldsEveryOverallFrom20To80) {
    for (std::int64_t id = 1; id <= 200; ++id) {
        for (std::int32_t ovr = 20; ovr <= 80; ++ovr) {
            const RatingRange window = public_window(kSeed, id, ovr);
            EXPECT_LE(window.lo, ovr);
            EXPECT_GE(window.hi, ovr);
        }
    }
}

TEST(RankClassRecruits, StarsThenPublicScoreThenId) {
    // Equal shifts, so the public score follows the overall.
    const std::int64_t a = id_with_shift(0);
    const std::int64_t b = id_with_shift(0, a + 1);
    const std::int64_t c = id_with_shift(0, b + 1);
    const std::int64_t d = id_with_shift(0, c + 1);
    const std::int64_t e = id_with_shift(0, d + 1);
    const std::vector<Recruit> recruits{
        recruit(a, Position::SP, 4, 60),  // 4 stars beat any 3-star score
        recruit(b, Position::SP, 5, 30),  // the only 5-star: first whatever his score
        recruit(c, Position::C, 4, 60),   // same stars and score as a, higher id
        recruit(d, Position::SP, 4, 62),  // better score than a
        recruit(e, Position::C, 3, 69),
    };
    const ClassRanks ranks = rank_class_recruits(kSeed, recruits);
    // Ranks stand in input order, not sorted: b is first, then d, a, c and e.
    EXPECT_EQ(ranks.national, (std::vector<std::uint64_t>{3, 1, 4, 2, 5}));
    // Counted within each position: b, d, a among the pitchers and c, e among the catchers.
    EXPECT_EQ(ranks.position, (std::vector<std::uint64_t>{3, 1, 1, 2, 2}));
    EXPECT_EQ(rank_class_recruits(kSeed, recruits).national, ranks.national);
}

TEST(RankClassRecruits, EveryPositionHasItsFirst) {
    std::vector<Recruit> recruits;
    for (std::size_t p = 0; p < kEnumCount<Position>; ++p) {
        recruits.push_back(recruit(static_cast<std::int64_t>(p) + 1, static_cast<Position>(p), 3, 50));
    }
    const ClassRanks ranks = rank_class_recruits(kSeed, recruits);
    for (const std::uint64_t r : ranks.position) EXPECT_EQ(r, 1U);
    EXPECT_TRUE(rank_class_recruits(kSeed, {}).national.empty());
}

}  // namespace
}  // namespace bt::recruiting
