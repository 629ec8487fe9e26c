// Creating the built-in world of a new save, founding year included (a whole recruiting cycle played by
// the computer), in a save file as create_save does. Target: under 3 seconds.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/db/save_db.hpp"
#include "app/world/create_world.hpp"
#include "app/world/ensure_world.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;

void BM_create_builtin_world(benchmark::State& state) {
    const fs::path folder = bt::test::make_temp_folder("bt-bench");
    const fs::path path = folder / "world.sqlite";
    const bt::Universe universe = bt::builtin_universe();
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
        bt::db::Connection connection = bt::db::open_save_db(path);
        connection.execute(
            "INSERT INTO game (id, name, seed, created_at, year, phase) "
            "VALUES (1, 'Bench', 2027, datetime('now'), 2027, 'preseason')");
        state.ResumeTiming();
        bt::create_world(connection, 2027, 2027, universe);
        bt::ensure_world(connection);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_create_builtin_world)->Unit(benchmark::kMillisecond);

}  // namespace
