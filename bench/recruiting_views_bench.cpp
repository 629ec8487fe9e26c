// The recruiting reads the interface asks for after every scout and pitch, through the save, on the
// recruiting fixture (310 programs, about 3,500 recruits): the board (target under 150 ms), one
// recruit's page (under 150 ms) and the staff's state in the signing week (under 100 ms).

#include <benchmark/benchmark.h>

#include "app/recruiting/recruit_board.hpp"
#include "app/recruiting/recruit_detail.hpp"
#include "app/recruiting/recruiting_state.hpp"
#include "bench/recruiting_fixture.hpp"

namespace {

using bench::RecruitingFixture;

// The class's best-ranked recruit.
std::int64_t some_recruit(bt::db::Connection& connection) {
    return connection.query_value<std::int64_t>(
        "SELECT id FROM players WHERE hs_class = ?1 AND stars IS NOT NULL ORDER BY national_rank, id LIMIT 1",
        RecruitingFixture::kYear);
}

void BM_recruits(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection = fixture.open_copy(fixture.with_class(), "recruits");
    std::size_t rows = 0;
    for (auto _ : state) {
        const bt::json::OrderedJson board = bt::write_recruit_board(bt::build_recruit_board(connection));
        rows = board.size();
        benchmark::DoNotOptimize(board);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_recruits)->Unit(benchmark::kMillisecond);

void BM_recruit(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection = fixture.open_copy(fixture.with_class(), "recruit");
    const std::int64_t id = some_recruit(connection);
    for (auto _ : state) {
        const bt::json::OrderedJson page = bt::write_recruit_detail(bt::load_recruit_detail(connection, id));
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_recruit)->Unit(benchmark::kMillisecond);

// The signing week as it opens: the board of every class recruit, the staff's recommended signings and
// the class standing.
void BM_recruiting_state_signing_week(benchmark::State& state) {
    const RecruitingFixture& fixture = RecruitingFixture::get();
    bt::db::Connection connection = fixture.open_copy(fixture.with_class(), "recruiting-state");
    connection.execute("UPDATE game SET recruiting_week = 5 WHERE id = 1");
    std::size_t recommended = 0;
    for (auto _ : state) {
        const bt::RecruitingState answer = bt::load_recruiting_state(connection);
        recommended = answer.recommended_signings.size();
        benchmark::DoNotOptimize(bt::write_recruiting_state(answer));
    }
    state.counters["recommended"] = static_cast<double>(recommended);
}
BENCHMARK(BM_recruiting_state_signing_week)->Unit(benchmark::kMillisecond);

}  // namespace
