/*
 * Pins the generator's exact output, so that a seed keeps giving the same results, and counts how
 * much of the stream each draw uses. Values are compared with fixed constants. Consumption is
 * measured by copying a stream, moving the copy on with skip and comparing the two states. Where a
 * boundary matters, state_with_output and stream_with_outputs build a stream whose next outputs
 * are known. A draw that took more or fewer outputs would shift each later draw on its stream,
 * even if its own result stayed right.
 */
#include "engine/rng/rng.hpp"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/fatal.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "tests/support/rng_streams.hpp"

namespace bt {
namespace {

constexpr std::uint64_t kSeed0 = 0;

// Returns a new stream by value, so each caller starts at the same first output.
Rng zero_stream() { return rng_new(kSeed0, kDerivedStreamIncrement); }

using test::fatal_message;
using test::skip;
using test::state_with_output;
using test::stream_with_outputs;

TEST(Rng, SeedingAndFirstOutputs) {
    Rng rng = zero_stream();
    EXPECT_EQ(rng.state, 0xFC29A8339D43CBE2U);
    EXPECT_EQ(rng.inc, kDerivedStreamIncrement);
    EXPECT_EQ(rng_next_u32(rng), 0x0A65CE7DU);
    EXPECT_EQ(rng_next_u32(rng), 0x97A1773EU);
    EXPECT_EQ(rng_next_u32(rng), 0xC03F123AU);

    Rng again = zero_stream();
    // The first output becomes the high half, the second the low half.
    EXPECT_EQ(rng_next_u64(again), 0x0A65CE7D97A1773EU);
    // A uniform takes one output and keeps its top 24 bits: 0xC03F12 / 2^24, about 0.751. The
    // result stays below 1.
    EXPECT_EQ(rng_uniform(again), (0xC03F123AU >> 8) * 0x1p-24);
}

TEST(Rng, RangeAndNormalVectors) {
    Rng rng = zero_stream();
    // Both outputs form one 64-bit x, 0x0A65CE7D97A1773E, and x mod 101 is 24.
    EXPECT_EQ(rng_gen_range(rng, 0, 100), 24);
    EXPECT_EQ(rng.state, 0x0C03F22355FE1694U);

    Rng fresh = zero_stream();
    EXPECT_EQ(rng_normal(fresh), 1.6579508185386658);
}

TEST(Rng, HashKeysAndDerivedStreams) {
    EXPECT_EQ(hash_keys(12345, tags::kGame, 678), 0x1CF09CA598497226U);
    EXPECT_EQ(derive_stream(12345, tags::kGame, 678).state, 0xB97E112C89EBB690U);
    EXPECT_EQ(derive_stream(12345, tags::kGame, 678).inc, kDerivedStreamIncrement);

    // Every key mixes, a key of 0 included.
    EXPECT_NE(derive_stream(12345, tags::kGame).state, derive_stream(12345, tags::kGame, 0).state);
    // The fold depends on the order of the keys, so swapping year and id gives another stream.
    EXPECT_NE(hash_keys(1, tags::kDevelopment, 2024, 7), hash_keys(1, tags::kDevelopment, 7, 2024));

    // A prefix folded once gives the same value as the full fold.
    const std::uint64_t prefix = hash_keys(99, tags::kAiPitching, 2027, 3U);
    EXPECT_EQ(fold_key(prefix, 41), hash_keys(99, tags::kAiPitching, 2027, 3U, 41));

    // Signed keys count as their 64-bit two's-complement value, unsigned ones zero-extended.
    const std::uint64_t all_ones = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(hash_keys(5, tags::kGame, std::int32_t{-1}), hash_keys(5, tags::kGame, all_ones));
    EXPECT_EQ(hash_keys(5, tags::kGame, std::int64_t{-1}), hash_keys(5, tags::kGame, all_ones));
    // The same 32 bits as the int32 -1 above, but the upper half is zero here, so the two keys
    // differ.
    EXPECT_EQ(hash_keys(5, tags::kGame, std::uint32_t{0xFFFFFFFF}),
              hash_keys(5, tags::kGame, std::uint64_t{0xFFFFFFFF}));
}

TEST(Rng, ForkLeavesTheParentAndSeedsTheChildFromItsNextTwoOutputs) {
    const Rng parent = rng_new(42, kDerivedStreamIncrement);
    // The fork reads ahead on a copy. Forking again with the same increment gives the same child
    // until the parent itself is advanced.
    Rng child = rng_fork(parent, increments::kPlayerFork);
    EXPECT_EQ(parent.state, rng_new(42, kDerivedStreamIncrement).state);

    Rng copy = parent;
    const std::uint64_t seed = rng_next_u64(copy);
    EXPECT_EQ(seed, 0x713066EA3C7A0D56U);
    EXPECT_EQ(child.state, rng_new(seed, increments::kPlayerFork).state);
    EXPECT_EQ(child.state, 0xC07FAE83ACC810A0U);
    EXPECT_EQ(child.inc, increments::kPlayerFork);
    EXPECT_EQ(rng_next_u32(child), 0xF3D3880FU);
    EXPECT_EQ(rng_next_u32(child), 0xA1983A50U);
}

TEST(Rng, RangeRejectsOnlyTheTopZone) {
    // 0..=100: (2^64 - 1) mod 101 = 78, so x >= 2^64 - 79 is drawn again.
    Rng accepted = stream_with_outputs(0xFFFFFFFF, 0xFFFFFFB0);  // x = 2^64 - 80
    Rng after_two = accepted;
    skip(after_two, 2);
    // 2^64 - 80 is one below a multiple of 101, so its remainder is 100, the top of the range.
    EXPECT_EQ(rng_gen_range(accepted, 0, 100), 100);  // the zone is a multiple of 101
    EXPECT_EQ(accepted.state, after_two.state);

    // From here to 2^64 - 1 lie 79 values, with remainders 0 to 78. Accepting them would make
    // those results slightly likelier than 79 to 100.
    Rng rejected = stream_with_outputs(0xFFFFFFFF, 0xFFFFFFB1);  // x = 2^64 - 79
    Rng retry = rejected;
    skip(retry, 2);
    // Copied before the second skip, because working out the redraw advances it. retry then stands
    // four outputs on: two refused, two used.
    Rng expected = retry;
    const auto redraw = static_cast<std::int32_t>(rng_next_u64(expected) % 101);
    skip(retry, 2);
    EXPECT_EQ(rng_gen_range(rejected, 0, 100), redraw);
    EXPECT_EQ(rejected.state, retry.state);
}

TEST(Rng, RangeBoundsAndConsumption) {
    Rng single = zero_stream();
    Rng after_two = single;
    skip(after_two, 2);
    // A range of one value still costs two outputs, so consumption doesn't depend on the bounds
    // being different.
    EXPECT_EQ(rng_gen_range(single, 5, 5), 5);
    EXPECT_EQ(single.state, after_two.state);

    struct SignedCase {
        std::int32_t lo, hi;
    };
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The last case has a width of 2^32, and hi - lo would overflow in 32-bit signed arithmetic.
    const SignedCase signed_cases[] = {{-10, 10}, {-3, -1}, {0, 1}, {kMin, kMax}};
    for (const auto& c : signed_cases) {
        Rng rng = derive_stream(7, tags::kSchedule, c.lo);
        for (int i = 0; i < 200; ++i) {
            const std::int32_t v = rng_gen_range(rng, c.lo, c.hi);
            EXPECT_GE(v, c.lo);
            EXPECT_LE(v, c.hi);
        }
    }
    Rng wide = zero_stream();
    for (int i = 0; i < 200; ++i) {
        const std::uint32_t v = rng_gen_range(wide, 0xFFFFFFF0U, 0xFFFFFFFFU);
        EXPECT_GE(v, 0xFFFFFFF0U);
    }
    // The full unsigned range has a width of 2^32 and draws without dividing by zero.
    Rng full = zero_stream();
    Rng full_copy = full;
    // x mod 2^32 is the low half of x, hence the plain cast.
    EXPECT_EQ(rng_gen_range(full, 0U, 0xFFFFFFFFU), static_cast<std::uint32_t>(rng_next_u64(full_copy)));
}

TEST(Rng, EmptyRangeIsFatal) {
    Rng rng = zero_stream();
    EXPECT_EQ(fatal_message([&] { rng_gen_range(rng, 3, 2); }), "empty range 3..=2");
    EXPECT_EQ(fatal_message([&] { rng_gen_range(rng, -1, -2); }), "empty range -1..=-2");
    // 4000000000 would print as a negative number if the bounds passed through int32.
    EXPECT_EQ(fatal_message([&] { rng_gen_range(rng, 4000000000U, 1U); }), "empty range 4000000000..=1");
}

TEST(Rng, NormalUsesTwelveOutputsAndStaysInRange) {
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        Rng rng = derive_stream(seed, tags::kDevelopment, 2027);
        Rng after_twelve = rng;
        skip(after_twelve, 12);
        const double v = rng_normal(rng);
        // These are the bounds of twelve uniforms in [0, 1) summed, less 6: the lowest can be
        // reached, the highest can't.
        EXPECT_GE(v, -6.0);
        EXPECT_LT(v, 6.0);
        EXPECT_EQ(rng.state, after_twelve.state);
    }
}

TEST(Rng, ShuffleDrawsOnePerItemAfterTheFirst) {
    Rng rng = zero_stream();
    std::vector<int> one{7};
    rng_shuffle(rng, one);
    EXPECT_EQ(rng.state, zero_stream().state);

    std::vector<int> two{1, 2};
    Rng after_two = zero_stream();
    // Two items need one range draw, which is two outputs; a single item above needed none.
    skip(after_two, 2);
    rng_shuffle(rng, two);
    EXPECT_EQ(rng.state, after_two.state);

    std::vector<int> many(40);
    std::iota(many.begin(), many.end(), 0);
    rng_shuffle(rng, many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(40);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // The stream is fixed, so this can't fail by chance on some runs.
    EXPECT_NE(many, expected);

    // With no items, an unsigned size - 1 would wrap around; the call has to return without
    // touching an element.
    std::vector<int> empty;
    rng_shuffle(rng, empty);
}

TEST(Rng, ChooseWeighted) {
    const std::vector<double> middle{0.0, 2.0, 0.0};
    Rng rng = zero_stream();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rng_choose_weighted(rng, middle), 1U);

    const std::vector<double> even{1.0, 1.0};
    // 0x7FFFFF / 2^24 times the total weight of 2 falls just short of 1, where the first entry
    // ends. Exactly 1.0 belongs to the second entry, as each one owns its lower bound but not its
    // upper.
    Rng below_half{state_with_output(0x7FFFFFFF), 1};  // uniform just below 0.5
    EXPECT_EQ(rng_choose_weighted(below_half, even), 0U);
    Rng at_half{state_with_output(0x80000000), 1};  // uniform exactly 0.5
    EXPECT_EQ(rng_choose_weighted(at_half, even), 1U);

    // No entries, a total of zero and a negative total (-0.5) are all refused, even though the
    // last list holds a positive weight.
    for (const std::vector<double>& none : {std::vector<double>{}, {0.0, 0.0}, {-1.0, 0.5}}) {
        Rng r = zero_stream();
        EXPECT_EQ(fatal_message([&] { rng_choose_weighted(r, none); }), "no weight to draw from");
    }
}

TEST(Rng, DrawCumulativeNeverPassesTheLastPositiveEntry) {
    // Counts 0, 5, 0.
    const std::vector<double> cumulative{0.0, 5.0, 5.0};
    Rng rng = zero_stream();
    // The argument 1 is the index of the last entry with a positive count. Entry 0 spans [0, 0),
    // which is empty, so even x = 0 must go to entry 1.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(rng_draw_cumulative(rng, cumulative, 1), 1U);

    // Counts 1, 3: the first entry owns [0, 1).
    const std::vector<double> two{1.0, 4.0};
    Rng low{state_with_output(0x3FFFFFFF), 1};  // uniform just below 0.25
    EXPECT_EQ(rng_draw_cumulative(low, two, 1), 0U);
    Rng quarter{state_with_output(0x40000000), 1};  // uniform exactly 0.25: x = 1.0
    EXPECT_EQ(rng_draw_cumulative(quarter, two, 1), 1U);
}

}  // namespace
}  // namespace bt
