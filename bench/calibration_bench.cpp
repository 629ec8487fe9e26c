#include <benchmark/benchmark.h>

#include "engine/sim/calibration.hpp"

namespace {

// The fatigue calibration table: about 930,000 condition evaluations, built once per process on first use.
void BM_build_fatigue_calibration(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bt::sim::build_fatigue_calibration());
}
BENCHMARK(BM_build_fatigue_calibration)->Unit(benchmark::kMillisecond);

}  // namespace
