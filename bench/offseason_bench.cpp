// The year-end advance on the built-in league (310 programs, default rules): a new save played through
// its season and postseason, then every move from the postseason's end to the next preseason with its
// schedule and preseason ranking, recruiting weeks aside (the week counter is set to done, untimed).
// Each move's share is reported as a counter in milliseconds. Target on a quiet machine: under 3 s in
// all.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "bench/command_client.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using bench::Client;

constexpr std::int64_t kSeed = 20270044;

// A played season at the end of its postseason, kept as a file that each run starts from.
class ClosedSeason {
public:
    ClosedSeason() {
        folder_ = bt::test::make_temp_folder("bt-offseason-bench");
        setenv("HOME", folder_.c_str(), 1);
        Client client;
        bt::create_save_with_seed(client.session, "Offseason Bench", std::nullopt, std::nullopt, kSeed);
        id_ = client.session.save->id;
        bench::coach_program(client, 1);
        const auto year = client.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        client("advance");
        client("sim", {{"scope", "phase"}});
        client("advance");
        while (!client.db().query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM brackets WHERE stage = 'final' AND year = ?1 AND champion_id IS NOT NULL)",
            year)) {
            client("sim", {{"scope", "round"}});
        }
        client.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        bt::close_save(client.session);
        file_ = bt::save_file_path(bt::saves_folder(), id_);
        fs::copy_file(file_, template_file());
    }
    ~ClosedSeason() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Puts the closed season back in place of the save and opens it.
    void restore(Client& client) const {
        if (client.session.save) bt::close_save(client.session);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file_.string() + suffix);
        fs::copy_file(template_file(), file_);
        bt::open_save(client.session, id_);
    }

private:
    fs::path template_file() const { return folder_ / "closed-season.sqlite"; }
    fs::path folder_;
    fs::path file_;
    std::string id_;
};

const ClosedSeason& closed_season() {
    static const ClosedSeason instance;
    return instance;
}

// The moves timed, by the phase each leaves.
constexpr std::array<const char*, 8> kMoves{"postseason", "postseason_wrap", "program_investment", "roster_attrition",
                                            "recruiting", "class_rankings",  "development",        "total"};

void BM_year_end_advance(benchmark::State& state) {
    Client client;
    std::array<double, kMoves.size()> seconds{};
    for (auto _ : state) {
        state.PauseTiming();
        closed_season().restore(client);
        state.ResumeTiming();
        for (std::size_t move = 0; move + 1 < kMoves.size(); ++move) {
            if (std::string(kMoves[move]) == "recruiting") {
                state.PauseTiming();
                client.db().execute("UPDATE game SET recruiting_week = 6 WHERE id = 1");
                state.ResumeTiming();
            }
            const auto start = std::chrono::steady_clock::now();
            client("advance");
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            seconds[move] += took.count();
            seconds.back() += took.count();
        }
        state.PauseTiming();
        if (client.db().query_value<std::string>("SELECT phase FROM game WHERE id = 1") != "preseason")
            state.SkipWithError("the year did not reach the next preseason");
        state.ResumeTiming();
    }
    for (std::size_t move = 0; move < kMoves.size(); ++move)
        state.counters[std::string(kMoves[move]) + "_ms"] =
            1000.0 * seconds[move] / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_year_end_advance)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
