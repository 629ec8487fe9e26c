// The recruiting steps through the save, on the recruiting fixture (310 programs, about 3,500 recruits):
// loading the recruiting world, about 1.1 million interest entries (target under 200 ms), and making the
// year's class with its storage and ranks (target under 250 ms).

#include <benchmark/benchmark.h>

#include "app/recruiting/world_loader.hpp"
#include "bench/recruiting_fixture.hpp"

namespace {

using bench::RecruitingFixture;

void BM_load_recruiting_world(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection = fixture.open_copy(fixture.with_class(), "load-world");
    std::size_t entries = 0;
    for (auto _ : state) {
        const bt::recruiting::RecruitingWorld world = bt::load_recruiting_world(connection);
        entries = world.recruits.size() * world.programs.size();
        benchmark::DoNotOptimize(world.interest.data());
    }
    state.counters["interest_entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_load_recruiting_world)->Unit(benchmark::kMillisecond);

void BM_start_recruiting_class(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    std::int64_t recruits = 0;
    bt::db::Connection connection;  // the last copy is closed while the clock is stopped
    for (auto _ : state) {
        state.PauseTiming();
        connection = fixture.open_copy(fixture.before_class(), "start-class");
        state.ResumeTiming();
        bt::db::Transaction tx(connection);
        bt::start_recruiting_class(connection, RecruitingFixture::kSeed, RecruitingFixture::kYear);
        tx.commit();
        state.PauseTiming();
        recruits = connection.query_value<std::int64_t>("SELECT COUNT(*) FROM players WHERE status = 'recruit'");
        state.ResumeTiming();
    }
    state.counters["recruits"] = static_cast<double>(recruits);
}
BENCHMARK(BM_start_recruiting_class)->Unit(benchmark::kMillisecond);

}  // namespace
