/*
 * Times the building of one year's schedule for the built-in league, with the program list
 * prepared outside the loop and the program and game counts reported beside the time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/schedule.hpp"
#include "tests/support/builtin_league.hpp"

namespace {

// A whole year of the built-in league under the default rules.
void BM_build_schedule_builtin(benchmark::State& state) {
    const auto programs = bt::test::builtin_schedule_programs();
    std::int64_t year = 2030;
    std::size_t games = 0;
    for (auto _ : state) {
        // The year advances each pass, 2030 then 2031, so each schedule draws from its own stream.
        bt::Rng rng = bt::derive_stream(12345, bt::tags::kSchedule, year++);
        const auto schedule = bt::build_schedule(programs, 10, true, rng);
        games = schedule.size();
        benchmark::DoNotOptimize(schedule.data());
    }
    state.counters["programs"] = static_cast<double>(programs.size());
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_build_schedule_builtin)->Unit(benchmark::kMillisecond);

}  // namespace
