// The recruiting weeks through the save, on the recruiting fixture (310 programs, about 3,500 recruits)
// with the class made and week 1 open: the end of a week for every computer program (target under
// 400 ms), the staff's automatic week of the user (target under 300 ms), and a whole recruiting season
// from the class through four staff weeks and week ends and the staff's signing to the close (target
// under 3 s). The season's counters give the share of loading the recruiting world (world_load_ms per
// load, times the loads) against the rest; the expected gain table alone is BM_expected_pitch_gains.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/staff_week.hpp"
#include "app/recruiting/world_loader.hpp"
#include "bench/recruiting_fixture.hpp"

namespace {

using bench::RecruitingFixture;

void BM_end_recruiting_week(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection;  // the last copy is closed while the clock is stopped
    std::int64_t pitches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        connection = fixture.open_copy(fixture.with_class(), "end-week");
        state.ResumeTiming();
        bt::end_recruiting_week_for_all(connection);
        state.PauseTiming();
        pitches = connection.query_value<std::int64_t>("SELECT COUNT(*) FROM recruit_pitches");
        state.ResumeTiming();
    }
    state.counters["pitches"] = static_cast<double>(pitches);
}
BENCHMARK(BM_end_recruiting_week)->Unit(benchmark::kMillisecond);

void BM_auto_recruit_week(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection;
    std::size_t pitches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        connection = fixture.open_copy(fixture.with_class(), "staff-week");
        state.ResumeTiming();
        const bt::json::OrderedJson report = bt::run_staff_week(connection);
        pitches = report["pitches"].size();
    }
    state.counters["pitches"] = static_cast<double>(pitches);
}
BENCHMARK(BM_auto_recruit_week)->Unit(benchmark::kMillisecond);

void BM_recruiting_season(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection;
    double world_load_ms = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        connection = fixture.open_copy(fixture.before_class(), "season");
        state.ResumeTiming();
        {
            bt::db::Transaction tx(connection);
            bt::start_recruiting_class(connection, RecruitingFixture::kSeed, RecruitingFixture::kYear);
            tx.commit();
        }
        for (int week = 0; week < 4; ++week) {
            bt::run_staff_week(connection);
            bt::end_recruiting_week_for_all(connection);
        }
        if (connection.query_value<std::int64_t>("SELECT recruiting_week FROM game WHERE id = 1") == 5)
            bt::run_signing_wave(connection, std::nullopt, /*finish=*/true);
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bt::load_recruiting_world(connection).recruits.size());
        world_load_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    // Each week loads the world twice (staff, week end), the signing run once more.
    state.counters["world_load_ms"] = world_load_ms;
    state.counters["world_loads"] = 9;
}
BENCHMARK(BM_recruiting_season)->Unit(benchmark::kMillisecond);

}  // namespace
