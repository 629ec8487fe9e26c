// The signing period through the save, on the recruiting fixture (310 programs, about 3,500 recruits) set
// to recruiting week 5: the staff finishing every wave to the close of recruiting, walk-ons included
// (target under 1 s), and one call of the user's signing, its waves and their report, with two world
// loads and three board builds (target under 700 ms).

#include <benchmark/benchmark.h>

#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/signing_report.hpp"
#include "bench/recruiting_fixture.hpp"

namespace {

using bench::RecruitingFixture;

bt::db::Connection signing_week_copy(const RecruitingFixture& fixture, const char* name) {
    bt::db::Connection connection = fixture.open_copy(fixture.with_class(), name);
    connection.execute("UPDATE game SET recruiting_week = 5, signing_wave = 0 WHERE id = 1");
    return connection;
}

void BM_finish_signing(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    std::int64_t waves = 0;
    bt::db::Connection connection;  // the last copy is closed while the clock is stopped
    for (auto _ : state) {
        state.PauseTiming();
        connection = signing_week_copy(fixture, "finish-signing");
        state.ResumeTiming();
        bt::run_signing_wave(connection, std::nullopt, /*finish=*/true);
        state.PauseTiming();
        waves = connection.query_value<std::int64_t>("SELECT signing_wave FROM game WHERE id = 1");
        state.ResumeTiming();
    }
    state.counters["waves"] = static_cast<double>(waves);
}
BENCHMARK(BM_finish_signing)->Unit(benchmark::kMillisecond);

void BM_sign_recruits(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    std::size_t signed_nationally = 0;
    bt::db::Connection connection;
    for (auto _ : state) {
        state.PauseTiming();
        connection = signing_week_copy(fixture, "sign-recruits");
        state.ResumeTiming();
        // The user passes on everyone he leads in the first wave; the waves run until he leads again.
        const std::int64_t before = connection.query_value<std::int64_t>("SELECT signing_wave FROM game WHERE id = 1");
        bt::run_signing_wave(connection, std::vector<std::int64_t>{}, /*finish=*/false);
        const bt::json::OrderedJson report = bt::build_signing_report(connection, before);
        signed_nationally = report["national_count"].get<std::size_t>();
    }
    state.counters["signed"] = static_cast<double>(signed_nationally);
}
BENCHMARK(BM_sign_recruits)->Unit(benchmark::kMillisecond);

}  // namespace
