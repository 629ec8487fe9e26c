/*
 * Times three random number operations in tight loops: a raw 32-bit draw and a ranged draw, both
 * from a fixed seed, and the derivation of a stream.
 */
#include <benchmark/benchmark.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace {

void BM_rng_next_u32(benchmark::State& state) {
    bt::Rng rng = bt::rng_new(12345, bt::kDerivedStreamIncrement);
    for (auto _ : state) benchmark::DoNotOptimize(bt::rng_next_u32(rng));
}
BENCHMARK(BM_rng_next_u32);

void BM_rng_gen_range(benchmark::State& state) {
    bt::Rng rng = bt::rng_new(12345, bt::kDerivedStreamIncrement);
    for (auto _ : state) benchmark::DoNotOptimize(bt::rng_gen_range(rng, 0, 100));
}
BENCHMARK(BM_rng_gen_range);

void BM_derive_stream(benchmark::State& state) {
    std::int64_t game_id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bt::derive_stream(12345, bt::tags::kGame, game_id));
        // Moves on each pass, so every derivation has a different input.
        ++game_id;
    }
}
BENCHMARK(BM_derive_stream);

}  // namespace
