#include "engine/recruiting/suitors.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting {
namespace {

using testing::program;
using testing::recruit;

constexpr std::int64_t kSuitorsSeed = 99;

std::int64_t tie_of(std::int64_t recruit_id, std::int64_t program_id) {
    return static_cast<std::int64_t>(hash_keys(kSuitorsSeed, tags::kSuitorTieBreak, recruit_id, program_id) % 1000);
}

TEST(SuitorKey, InterestTimesAThousandPlusTheTieRemainder) {
    const RecruitingWorld w = testing::world({program(3), program(5)}, {recruit(40)}, {{57, -2}}, kSuitorsSeed);
    EXPECT_EQ(suitor_key(w, 0, 0), 57'000 + tie_of(40, 3));
    EXPECT_EQ(suitor_key(w, 0, 1), -2'000 + tie_of(40, 5));
}

TEST(SuitorOrder, KeyDescendingThenProgramId) {
    // Two program ids with the same tie remainder for recruit 40, so equal interest gives equal keys.
    std::map<std::int64_t, std::int64_t> first_with_tie;
    std::int64_t a = 0;
    std::int64_t b = 0;
    for (std::int64_t id = 1; b == 0; ++id) {
        const auto [it, fresh] = first_with_tie.emplace(tie_of(40, id), id);
        if (!fresh) {
            a = it->second;
            b = id;
        }
    }
    std::vector<RecruitProgram> programs{program(a), program(b), program(b + 1)};
    const RecruitingWorld level = testing::world(programs, {recruit(40)}, {{10, 10, 9}}, kSuitorsSeed);
    EXPECT_EQ(suitor_key(level, 0, 0), suitor_key(level, 0, 1));
    EXPECT_EQ(suitor_order(level, 0), (std::vector<std::int64_t>{a, b, b + 1}));

    const RecruitingWorld apart = testing::world(programs, {recruit(40)}, {{-5, 10, 11}}, kSuitorsSeed);
    EXPECT_EQ(suitor_order(apart, 0), (std::vector<std::int64_t>{b + 1, b, a}));
}

// The rank a program is shown: every other program at or above it in interest counts ahead of it, whichever
// way the tie-break of the suitor order goes between programs level in interest.
TEST(SuitorRank, OneMoreThanTheOtherProgramsAtOrAboveInInterest) {
    const std::vector<RecruitProgram> programs{program(2), program(3), program(5), program(7)};
    const struct {
        std::vector<std::int32_t> interest;
        std::vector<std::uint64_t> ranks;
    } cases[] = {
        {{116, 115, 115, 90}, {1, 3, 3, 4}},  // two level at 115: each counts the other ahead
        {{10, 10, 10, 10}, {4, 4, 4, 4}},
        {{-5, 10, 11, 12}, {4, 3, 2, 1}},
        {{0, 0, -1, 1}, {3, 3, 4, 1}},
    };
    for (const auto& c : cases) {
        const RecruitingWorld w = testing::world(programs, {recruit(40)}, {c.interest}, kSuitorsSeed);
        for (std::size_t p = 0; p < programs.size(); ++p) EXPECT_EQ(suitor_rank(w, 0, p), c.ranks[p]) << p;
    }
    const RecruitingWorld alone = testing::world({program(2)}, {recruit(40)}, {{50}}, kSuitorsSeed);
    EXPECT_EQ(suitor_rank(alone, 0, 0), 1U);
}

TEST(SuitorOrder, NoProgramsNoSuitors) {
    const RecruitingWorld w = testing::world({}, {recruit(40)}, {{}}, kSuitorsSeed);
    EXPECT_TRUE(suitor_order(w, 0).empty());
}

TEST(SuitorOrder, ExtremeInterestAndAnyProgramIds) {
    // The largest and smallest interests, with small ids, the largest small id, a large and a negative id.
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {{{1, 2, 3, 4, 5}}, {{7, (1 << 22) - 1, 2, 9, 3}}, {{7, 1 << 22, 2, -4, 3}}};
    for (const Case& c : cases) {
        std::vector<RecruitProgram> programs;
        for (const std::int64_t id : c.ids) programs.push_back(program(id));
        const RecruitingWorld w =
            testing::world(programs, {recruit(40)}, {{kBottom, kTop, 0, kTop - 1, kBottom + 1}}, kSuitorsSeed);
        EXPECT_EQ(suitor_order(w, 0), (std::vector<std::int64_t>{c.ids[1], c.ids[3], c.ids[2], c.ids[4], c.ids[0]}))
            << c.ids[1];
    }
}

TEST(SuitorOrder, TieBreakOutweighedByOnePointOfInterest) {
    std::vector<RecruitProgram> programs;
    std::vector<std::int32_t> row;
    for (std::int64_t id = 1; id <= 30; ++id) {
        programs.push_back(program(id));
        row.push_back(static_cast<std::int32_t>(id % 7));
    }
    const RecruitingWorld w = testing::world(programs, {recruit(40)}, {row}, kSuitorsSeed);
    const std::vector<std::int64_t> order = suitor_order(w, 0);
    ASSERT_EQ(order.size(), 30U);
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_GE(order[i - 1] % 7, order[i] % 7) << i;
}

// A full field of programs, interests crowded into a few points so many keys are close or equal in
// interest: the order must be the one a plain comparison sort by (key descending, id ascending) gives,
// with ids that pack and with one that does not.
TEST(SuitorOrder, AFullFieldMatchesAComparisonSort) {
    for (const std::int64_t odd_id : {std::int64_t{4'000'000}, std::int64_t{1} << 22}) {
        std::vector<RecruitProgram> programs;
        std::vector<std::int32_t> row;
        Rng rng = derive_stream(kSuitorsSeed, 0x5017, odd_id);
        for (std::int64_t id = 1; id <= 300; ++id) {
            programs.push_back(program(id == 150 ? odd_id : id * 7));
            row.push_back(40 + rng_gen_range(rng, 0, 5));
        }
        const RecruitingWorld w = testing::world(programs, {recruit(40)}, {row}, kSuitorsSeed);
        std::vector<std::pair<std::int64_t, std::int64_t>> keyed;  // (key, id)
        for (std::size_t p = 0; p < programs.size(); ++p) keyed.emplace_back(suitor_key(w, 0, p), programs[p].id);
        std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
            return x.first != y.first ? x.first > y.first : x.second < y.second;
        });
        std::vector<std::int64_t> expected;
        for (const auto& [key, id] : keyed) expected.push_back(id);
        EXPECT_EQ(suitor_order(w, 0), expected) << odd_id;
    }
}

// The standing read off every program's key, as a plain scan over all of them.
SuitorStanding standing_from_keys(const RecruitingWorld& w, std::size_t program_index) {
    const std::vector<std::int64_t> keys = suitor_keys(w, 0);
    SuitorStanding standing;
    std::optional<std::size_t> nearest_ahead;
    std::optional<std::size_t> best_behind;
    for (std::size_t p = 0; p < keys.size(); ++p) {
        if (p == program_index) continue;
        if (keys[p] > keys[program_index]) {
            if (!nearest_ahead || keys[p] < keys[*nearest_ahead]) nearest_ahead = p;
        } else if (!best_behind || keys[p] >= keys[*best_behind]) {
            best_behind = p;
        }
    }
    standing.rival = nearest_ahead ? nearest_ahead : best_behind;
    return standing;
}

// Every program of a field's standing, worked out and read off its packed suitors, with interests crowded
// into a few points (many equal keys in interest, and some equal keys), spread wide, all alike, at the
// extremes, and a field of one.
TEST(SuitorStanding, MatchesAScanOfEveryKey) {
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    struct Field {
        const char* name;
        std::int32_t lo;
        std::int32_t hi;
        std::size_t programs;
    };
    const Field fields[] = {{"crowded", 40, 43, 300},
                            {"wide", -50, 400, 120},
                            {"alike", 7, 7, 60},
                            {"extremes", kBottom, kTop, 40},
                            {"alone", 5, 5, 1}};
    for (const Field& field : fields) {
        std::vector<RecruitProgram> programs;
        std::vector<std::int32_t> row;
        Rng rng = derive_stream(kSuitorsSeed, 0x57A4, static_cast<std::int64_t>(field.programs));
        for (std::size_t i = 0; i < field.programs; ++i) {
            programs.push_back(program(static_cast<std::int64_t>(3 * i + 1)));
            const bool edge = field.lo == kBottom && i % 3 != 0;
            row.push_back(edge ? (i % 3 == 1 ? kTop : kBottom) : rng_gen_range(rng, field.lo, field.hi));
        }
        const RecruitingWorld w = testing::world(programs, {recruit(40)}, {row}, kSuitorsSeed);
        const std::optional<SuitorPacking> packing = suitor_packing(w);
        ASSERT_TRUE(packing);
        const std::vector<std::uint64_t> packed = packed_suitors(w, *packing, 0);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const SuitorStanding expected = standing_from_keys(w, p);
            const SuitorStanding standing = suitor_standing(w, 0, p);
            EXPECT_EQ(standing.rival, expected.rival) << field.name << " " << p;
            const SuitorStanding read_off = packed_standing(packed, packing->id_bits, p);
            EXPECT_EQ(read_off.rival, expected.rival) << field.name << " packed " << p;
        }
    }
}

}  // namespace
}  // namespace bt::recruiting
