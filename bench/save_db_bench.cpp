// Opening a new save: the file is created and every migration runs. Target: well under a second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "app/db/save_db.hpp"

namespace {
namespace fs = std::filesystem;

void BM_create_and_migrate_save(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "bt-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    const fs::path folder = pattern;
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
