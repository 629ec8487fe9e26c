// The season-ahead reads on a save of the built-in league (310 programs, program 12 coached) at the
// start of its regular season, through the save and the real command bodies.
//
// Target (one core): one season projection of the save under 300 ms. Also measured: `standings_odds`
// cold (both lines projected and stored), warm (both lines read from the cache) and `season_preview`
// (one projection and every list).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/game/game_row.hpp"
#include "app/lineup/team_strengths.hpp"
#include "app/preview/season_odds.hpp"
#include "app/saves/save_commands.hpp"
#include "bench/command_client.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using bench::Client;

constexpr std::int64_t kSeed = 2043;
constexpr std::int64_t kUserProgram = 12;

class RegularSeasonSave {
public:
    RegularSeasonSave() {
        folder_ = bt::test::make_temp_folder("bt-preview-bench");
        setenv("HOME", folder_.c_str(), 1);
        Client client;
        bt::create_save_with_seed(client.session, "Preview Bench", std::nullopt, std::nullopt, kSeed);
        id_ = client.session.save->id;
        bench::coach_program(client, kUserProgram);
        client("advance");  // into the regular season, no game played
        client.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        bt::close_save(client.session);
    }
    ~RegularSeasonSave() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void open(Client& client) const { bt::open_save(client.session, id_); }

private:
    fs::path folder_;
    std::string id_;
};

const RegularSeasonSave& regular_season_save() {
    static const RegularSeasonSave instance;
    return instance;
}

void BM_preview_projection(benchmark::State& state) {
    Client client;
    regular_season_save().open(client);
    const bt::GameRow game = bt::load_game_row(client.db());
    const bt::ProgramStrengths strengths = bt::load_team_strengths(client.db(), game.user_program_id);
    for (auto _ : state) benchmark::DoNotOptimize(bt::simulate_season_odds(client.db(), game, strengths, false));
}
BENCHMARK(BM_preview_projection)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_preview_standings_odds_cold(benchmark::State& state) {
    Client client;
    regular_season_save().open(client);
    for (auto _ : state) {
        state.PauseTiming();
        client.db().execute("DELETE FROM standings_odds");
        state.ResumeTiming();
        benchmark::DoNotOptimize(client("standings_odds"));
    }
}
BENCHMARK(BM_preview_standings_odds_cold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_preview_standings_odds_warm(benchmark::State& state) {
    Client client;
    regular_season_save().open(client);
    client("standings_odds");
    for (auto _ : state) benchmark::DoNotOptimize(client("standings_odds"));
}
BENCHMARK(BM_preview_standings_odds_warm)->Unit(benchmark::kMillisecond)->MinTime(0.2);

void BM_preview_season_preview(benchmark::State& state) {
    Client client;
    regular_season_save().open(client);
    for (auto _ : state) benchmark::DoNotOptimize(client("season_preview"));
}
BENCHMARK(BM_preview_season_preview)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
