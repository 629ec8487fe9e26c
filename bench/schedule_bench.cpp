#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/schedule.hpp"
#include "engine/universe/universe.hpp"

namespace {

// The built-in universe as a new save numbers it: programs and conferences from 1 in list order.
std::vector<bt::ScheduleProgram> builtin_programs() {
    const bt::Universe universe = bt::builtin_universe();
    std::vector<bt::ScheduleProgram> programs;
    for (const bt::Program& p : universe.programs) {
        std::int64_t conference_id = 0;
        for (std::size_t c = 0; c < universe.conferences.size(); ++c) {
            if (universe.conferences[c].abbrev == p.conference) conference_id = static_cast<std::int64_t>(c) + 1;
        }
        const auto id = static_cast<std::int64_t>(programs.size()) + 1;
        programs.push_back(bt::ScheduleProgram{id, conference_id, p.lat, p.lon});
    }
    return programs;
}

// A whole year of the built-in league under the default rules.
void BM_build_schedule_builtin(benchmark::State& state) {
    const auto programs = builtin_programs();
    std::int64_t year = 2030;
    std::size_t games = 0;
    for (auto _ : state) {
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
