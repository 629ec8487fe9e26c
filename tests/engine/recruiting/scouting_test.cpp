/*
 * Checks what a scouting report reveals and how many reports a staff can file. A report narrows
 * the public window to a range of width 4 that still holds the true overall, then moves the single
 * ratings by the same shift. Seed and recruit id fix the range, so repeated looks agree. The
 * capacity tests turn a coach's skill and the recruiting budget into weekly reports and pick the
 * coach who files the next one.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/finance/allocation.hpp"
#include "engine/recruiting/anchor.hpp"
#include "engine/recruiting/scouting/capacity.hpp"
#include "engine/recruiting/scouting/scouted_view.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::recruiting {
namespace {

constexpr std::int64_t kScoutingSeed = 77;

// Searches upward from id 1 for a recruit whose anchor lies the given shift below his overall, so
// that the expected ranges can be written out.
std::int64_t scouted_id_with_shift(std::int32_t shift) {
    std::int64_t id = 1;
    while (hash_keys(kScoutingSeed, tags::kScouting, tags::kScoutOffset, id) % 11 != static_cast<std::uint64_t>(shift))
        ++id;
    return id;
}

TEST(ScoutedView, OverallRangeVectors) {
    const std::int64_t at0 = scouted_id_with_shift(0);
    // The window is 50-60, and a range of width 4 that holds 50 and stays inside it can only start
    // at 50.
    EXPECT_EQ(scouted_view(kScoutingSeed, at0, 50, {}).ovr, (RatingRange{50, 54}));
    const std::int64_t at10 = scouted_id_with_shift(10);
    // Here the window is 40-50, so the range has to end at 50 and starts at 46.
    EXPECT_EQ(scouted_view(kScoutingSeed, at10, 50, {}).ovr, (RatingRange{46, 50}));
    // Shift 5: anchor 45, the range starts anywhere from 46 to 50, placed by the second hash.
    const std::int64_t at5 = scouted_id_with_shift(5);
    const std::int32_t f = 46 + static_cast<std::int32_t>(hash_keys(kScoutingSeed, tags::kScouting, 2, at5) % 5);
    EXPECT_EQ(scouted_view(kScoutingSeed, at5, 50, {}).ovr, (RatingRange{f, f + 4}));
}

TEST(ScoutedView, RatingsShiftWithTheOverall) {
    // Shift 10 at overall 50: the range is 46-50, every rating moves by -4.
    const ScoutedView view =
        scouted_view(kScoutingSeed, scouted_id_with_shift(10), 50, std::vector<std::int32_t>{21, 50, 79, 80});
    // The low end is held to 20-76: 21 - 4 = 17 becomes 20, while 80 - 4 = 76 just fits.
    EXPECT_EQ(view.ratings, (std::vector<RatingRange>{{20, 24}, {46, 50}, {75, 79}, {76, 80}}));
    // A shift of -2: 79 shows 76-80 (the low end capped at 76).
    for (std::int64_t id = 1; id < 500; ++id) {
        const ScoutedView v = scouted_view(kScoutingSeed, id, 60, std::vector<std::int32_t>{79});
        // Which id has this shift depends on the hash, so the loop looks for one, and finding none
        // fails the test instead of passing it unchecked.
        if (v.ovr.lo - 60 == -2) {
            EXPECT_EQ(v.ratings[0], (RatingRange{76, 80}));
            return;
        }
    }
    ADD_FAILURE() << "no recruit with a shift of -2";
}

TEST(ScoutedView, HoldsTheTruthInsideThePublicWindowForEveryOverall) {
    for (std::int64_t id = 1; id <= 300; ++id) {
        for (std::int32_t ovr = 20; ovr <= 80; ++ovr) {
            // Both ends of the scale, the overall itself and a rating that wraps around within
            // 20-80: overall 20 gives 77, overall 24 gives 20.
            const std::vector<std::int32_t> ratings{20, ovr, 80, (ovr + 37) % 61 + 20};
            const ScoutedView view = scouted_view(kScoutingSeed, id, ovr, ratings);
            const RatingRange window = public_window(kScoutingSeed, id, ovr);
            ASSERT_EQ(view.ovr.hi, view.ovr.lo + 4);
            EXPECT_LE(view.ovr.lo, ovr);
            EXPECT_GE(view.ovr.hi, ovr);
            EXPECT_GE(view.ovr.lo, window.lo);
            EXPECT_LE(view.ovr.hi, window.hi);
            // Fatal, because the loop below indexes the view's ratings by the size of the input.
            ASSERT_EQ(view.ratings.size(), ratings.size());
            for (std::size_t i = 0; i < ratings.size(); ++i) {
                EXPECT_LE(view.ratings[i].lo, ratings[i]) << id << " " << ovr << " " << i;
                EXPECT_GE(view.ratings[i].hi, ratings[i]) << id << " " << ovr << " " << i;
                EXPECT_EQ(view.ratings[i].hi, view.ratings[i].lo + 4);
            }
        }
    }
    // The same figures for the same recruit on every look.
    EXPECT_EQ(scouted_view(kScoutingSeed, 12, 61, std::vector<std::int32_t>{40, 50}),
              scouted_view(kScoutingSeed, 12, 61, std::vector<std::int32_t>{40, 50}));
}

TEST(ScoutedView, AnOverallOffTheScaleStillGivesARange) {
    // Only the width is promised here. The largest value of the type is included because adding to
    // it unchecked would overflow.
    for (const std::int32_t ovr : {0, 10, 19, 81, 95, std::numeric_limits<std::int32_t>::max()}) {
        const ScoutedView view = scouted_view(kScoutingSeed, 5, ovr, std::vector<std::int32_t>{ovr});
        EXPECT_EQ(view.ovr.hi - view.ovr.lo, 4) << ovr;
    }
}

TEST(ScoutingCapacity, WeeklyReportsPerCoach) {
    struct Case {
        std::int64_t scouting;
        bool head;
        std::int64_t recruiting;
        std::uint32_t expected;
    };
    // Skill gives 1 report up to 33, 2 from 34 and 3 from 68. A head coach adds the bonus scouts:
    // 149,999 buys none, 300,000 buys 2 and 900,000 buys 6, which is also the most. An assistant
    // gets no bonus.
    const Case cases[] = {
        {0, false, 0, 1},         {33, false, 0, 1},       {34, false, 0, 2},      {67, false, 0, 2},
        {68, false, 0, 3},        {100, false, 0, 3},      {150, false, 0, 3},     {-20, false, 0, 1},
        {70, true, 300'000, 5},   {40, false, 300'000, 2}, {50, true, 149'999, 2}, {50, true, 900'000, 8},
        {50, true, 5'000'000, 8}, {50, true, -400'000, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scouting_max(c.scouting, c.head, static_cast<std::uint32_t>(bonus_scouts(c.recruiting))), c.expected)
            << c.scouting << (c.head ? " head " : " assistant ") << c.recruiting;
    }
}

// Entries hold the coach, the reports filed and the maximum. The choice is returned as an index
// into the staff, not as a coach id.
TEST(ScoutingCapacity, TheCoachWithMostLeftFilesTheReport) {
    const std::vector<ScoutingCapacity> staff{{1, 0, 5}, {2, 0, 2}};
    EXPECT_EQ(choose_scouting_coach(staff), 0U);
    EXPECT_EQ(scouting_left(staff), 7U);
    const std::vector<ScoutingCapacity> level{{1, 1, 3}, {2, 0, 2}, {3, 3, 3}};
    EXPECT_EQ(choose_scouting_coach(level), 1U);  // two left each: the later entry
    const std::vector<ScoutingCapacity> spent{{1, 3, 3}, {2, 4, 2}};
    // The second coach has filed 4 of 2. That counts as none left and must not wrap around or
    // lower the total.
    EXPECT_EQ(choose_scouting_coach(spent), std::nullopt);
    EXPECT_EQ(scouting_left(spent), 0U);
    EXPECT_EQ(choose_scouting_coach({}), std::nullopt);
}

}  // namespace
}  // namespace bt::recruiting
