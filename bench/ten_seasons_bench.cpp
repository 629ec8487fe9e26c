// Ten years of a new built-in save (310 programs, default rules) played through the commands as the
// acceptance test plays them (tests/support/year_driver.hpp): the staff recruits, the regular season is
// one "sim" of the phase, the postseason goes round by round. Reported per season: the process's CPU
// time for the whole year, offseason included, the save file's growth over the year (its size at
// the next preseason with the write-ahead log checkpointed into it) and of its pages in use, the
// process's resident memory at the year's end and the statements its connection keeps prepared, with
// each phase's share of the year. Targets: at most 6 s of CPU a year, and at most 15 MB of growth a season (the move
// into each preseason prunes the box lines of the year's games the user's program did not play). The counters hold the
// worst and the mean season; the table goes to stderr.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "bench/command_client.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/year_driver.hpp"

namespace {
namespace fs = std::filesystem;
using bench::Client;

constexpr std::int64_t kSeed = 20270046;
constexpr int kYears = 10;
constexpr double kMegabyte = 1024.0 * 1024.0;

double process_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The phases in the order a year plays them, with their column heads; a phase's time runs from its
// first command to the move out of it, that move included.
struct PhaseColumn {
    const char* phase;
    const char* head;
};
const std::vector<PhaseColumn> kPhases{
    {"preseason", "pre"},          {"regular_season", "regular"},    {"postseason", "post"},
    {"postseason_wrap", "review"}, {"program_investment", "budget"}, {"roster_attrition", "attrition"},
    {"recruiting", "recruit"},     {"class_rankings", "rankings"},   {"development", "develop"},
};

struct Season {
    std::int64_t year = 0;
    double cpu_seconds = 0.0;
    double growth_mb = 0.0;       // the file
    double data_growth_mb = 0.0;  // its pages in use (pruned rows leave free pages the next year reuses)
    double resident_mb = 0.0;     // the process's, at the year's end
    std::size_t statements = 0;   // kept prepared by the save's connection
    std::map<std::string, double> phase_seconds;
};

// A temporary data folder (HOME points there) removed at the end.
class DataFolder {
public:
    DataFolder() {
        folder_ = bt::test::make_temp_folder("bt-ten-seasons-bench");
        setenv("HOME", folder_.c_str(), 1);
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

private:
    fs::path folder_;
};

struct SaveSize {
    double file_mb = 0.0;
    double data_mb = 0.0;
};

// The process's resident memory (VmRSS), 0 where /proc does not give it.
double resident_mb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0.0;
}

SaveSize save_size(Client& client, const fs::path& file) {
    client.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const auto used = client.db().query_value<std::int64_t>(
        "SELECT (p.page_count - f.freelist_count) * s.page_size FROM pragma_page_count p, "
        "pragma_freelist_count f, pragma_page_size s");
    return {static_cast<double>(fs::file_size(file)) / kMegabyte, static_cast<double>(used) / kMegabyte};
}

std::vector<Season> play_ten_years() {
    Client client;
    bt::create_save_with_seed(client.session, "Ten Seasons Bench", std::nullopt, std::nullopt, kSeed);
    const fs::path file = bt::save_file_path(bt::saves_folder(), client.session.save->id);
    bench::coach_program(client, 1);
    const bt::test::CommandCall call = [&client](const std::string& name, const bt::json::Json& args) {
        return bt::run_command(client.ctx, name, args);
    };

    std::vector<Season> seasons;
    SaveSize size = save_size(client, file);
    for (int played = 0; played < kYears; ++played) {
        Season season;
        season.year = client.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        std::string phase;
        double since = process_cpu_seconds();
        const double start = since;
        bt::test::YearHooks hooks;
        hooks.entering = [&](std::string_view next) {
            const double now = process_cpu_seconds();
            if (!phase.empty()) season.phase_seconds[phase] += now - since;
            phase = next;
            since = now;
        };
        bt::test::play_year(call, hooks);
        season.cpu_seconds = process_cpu_seconds() - start;
        const SaveSize grown = save_size(client, file);
        season.growth_mb = grown.file_mb - size.file_mb;
        season.data_growth_mb = grown.data_mb - size.data_mb;
        season.resident_mb = resident_mb();
        season.statements = client.db().cached_statements();
        size = grown;
        seasons.push_back(std::move(season));
    }
    bt::close_save(client.session);
    return seasons;
}

void report(const std::vector<Season>& seasons) {
    std::string header =
        fmt::format("{:>6} {:>7} {:>9} {:>9} {:>7} {:>6}", "year", "cpu s", "file +MB", "data +MB", "rss MB", "stmts");
    for (const PhaseColumn& column : kPhases) header += fmt::format(" {:>9}", column.head);
    fmt::print(stderr, "{}\n", header);
    for (const Season& season : seasons) {
        std::string line =
            fmt::format("{:>6} {:>7.2f} {:>9.2f} {:>9.2f} {:>7.1f} {:>6}", season.year, season.cpu_seconds,
                        season.growth_mb, season.data_growth_mb, season.resident_mb, season.statements);
        for (const PhaseColumn& column : kPhases) {
            const auto found = season.phase_seconds.find(column.phase);
            const double share = found == season.phase_seconds.end() ? 0.0 : found->second / season.cpu_seconds;
            line += fmt::format(" {:>8.1f}%", 100.0 * share);
        }
        fmt::print(stderr, "{}\n", line);
    }
}

void BM_ten_seasons(benchmark::State& state) {
    for (auto _ : state) {
        const DataFolder folder;
        const std::vector<Season> seasons = play_ten_years();
        report(seasons);
        double worst_cpu = 0.0;
        double total_cpu = 0.0;
        double worst_growth = 0.0;
        double worst_data_growth = 0.0;
        double worst_resident = 0.0;
        for (const Season& season : seasons) {
            worst_cpu = std::max(worst_cpu, season.cpu_seconds);
            total_cpu += season.cpu_seconds;
            worst_growth = std::max(worst_growth, season.growth_mb);
            worst_data_growth = std::max(worst_data_growth, season.data_growth_mb);
            worst_resident = std::max(worst_resident, season.resident_mb);
        }
        state.counters["worst_year_cpu_s"] = worst_cpu;
        state.counters["mean_year_cpu_s"] = total_cpu / static_cast<double>(seasons.size());
        state.counters["worst_growth_mb"] = worst_growth;
        state.counters["worst_data_growth_mb"] = worst_data_growth;
        state.counters["worst_resident_mb"] = worst_resident;
    }
}
BENCHMARK(BM_ten_seasons)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
