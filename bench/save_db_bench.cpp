// Opening a new save: the file is created and every migration runs. Target: well under a second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/db/save_db.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;

void BM_create_and_migrate_save(benchmark::State& state) {
    const fs::path folder = bt::test::make_temp_folder("bt-bench");
    const fs::path path = folder / "new.sqlite";
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bt::db::open_save_db(path));
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_create_and_migrate_save)->Unit(benchmark::kMillisecond);

}  // namespace
