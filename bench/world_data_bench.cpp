#include <benchmark/benchmark.h>

#include "engine/world/hometown.hpp"
#include "engine/world/world_data.hpp"

namespace {

// Once per operation that generates people (world creation, a recruiting class, new coaches ...).
void BM_load_world_data(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_world_data());
}
BENCHMARK(BM_load_world_data)->Unit(benchmark::kMillisecond);

// Once per program when a world is created: 310 of them for the built-in universe.
void BM_local_hometown_table(benchmark::State& state) {
    const bt::WorldData world = bt::load_world_data();
    for (auto _ : state) benchmark::DoNotOptimize(bt::local_hometown_table(world, 36.1, -86.8));
}
BENCHMARK(BM_local_hometown_table)->Unit(benchmark::kMillisecond);

}  // namespace
