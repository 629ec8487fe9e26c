// The postseason's bookkeeping over the built-in league (310 programs, default rules): the conference
// tournaments created, then day after day the day's games scored and the postseason moved on, down to
// the national champion, in one transaction. Games are scored by a fixed rule instead of being
// simulated, so this measures the brackets, the field, the hosts and their statements alone; the
// whole postseason with simulated games is measured with the day simulation.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game/game_row.hpp"
#include "app/season/postseason_progress.hpp"
#include "bench/played_season.hpp"

namespace {
namespace fs = std::filesystem;
using bench::kYear;
using bench::next_day;
using bench::score_day;
using bench::Template;

void BM_postseason_builtin(benchmark::State& state) {
    static const Template world;
    const fs::path path = world.folder() / "run.sqlite";
    std::int64_t days = 0;
    std::int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
        fs::copy_file(world.file(), path);
        bt::db::Connection connection = bt::db::open_save_db(path);
        state.ResumeTiming();

        bt::db::Transaction tx(connection);
        bt::start_postseason(connection, kYear);
        const bt::GameRow game = bt::load_game_row(connection);
        days = 0;
        while (const auto day = next_day(connection)) {
            score_day(connection, *day);
            bt::advance_postseason(connection, game);
            ++days;
        }
        tx.commit();

        state.PauseTiming();
        games = connection.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM games WHERE year = ?1 AND stage <> 'regular'", kYear);
        if (connection.query_value<std::int64_t>(
                "SELECT COUNT(*) FROM brackets WHERE stage = 'final' AND champion_id IS NOT NULL") != 1) {
            state.SkipWithError("no national champion");
        }
        state.ResumeTiming();
    }
    state.counters["days"] = static_cast<double>(days);
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_postseason_builtin)->Unit(benchmark::kMillisecond);

}  // namespace
