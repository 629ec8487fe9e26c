// A whole season of the built-in league (310 programs, default rules) played by the day simulation,
// storage included: the regular season by one "phase" call, the same season week by week (the
// process's memory after each week), the engine's part of the work alone, and the postseason round by
// round down to the national champion. Each run starts from a copy of one new world.
//
// Counters: games played; the engine's share of the regular season's time (the staff's choices and
// the games without the database, measured separately); the process's peak and current memory. The
// "phase" run's label is the season signature (tests/support/season_signature.hpp). The "phase" run also
// measures, in the same run, the engine alone and the bare cost of writing the season's rows (its
// games' results and box lines by plain prepared statements in one transaction, on a copy of the
// schema without any trigger), and reports the ratio of the season's CPU time
// to the two together: target under 1.7, and the season under 1.5 s.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"
#include "app/season/day_simulation.hpp"
#include "app/season/game_workload.hpp"
#include "app/season/postseason_progress.hpp"
#include "app/season/season_play.hpp"
#include "app/season/season_start.hpp"
#include "app/season/team_staff.hpp"
#include "app/world/create_world.hpp"
#include "bench/thread_cpu.hpp"
#include "engine/sim/game/loop.hpp"
#include "engine/sim/game/stream.hpp"
#include "tests/support/season_signature.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;

constexpr std::int64_t kSeasonYear = 2027;
constexpr std::int64_t kSeasonSeed = 2027;

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double current_rss_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A new built-in world with its schedule, at the start of the regular season; and the same world with
// the regular season played, at the start of the postseason.
class Worlds {
public:
    Worlds() {
        folder_ = bt::test::make_temp_folder("bt-season-bench");
        {
            bt::db::Connection connection = bt::db::open_save_db(new_world());
            connection.execute(
                "INSERT INTO game (id, name, seed, created_at, year, phase) "
                "VALUES (1, 'Bench', ?1, datetime('now'), ?2, 'preseason')",
                kSeasonSeed, kSeasonYear);
            bt::create_world(connection, kSeasonSeed, kSeasonYear, bt::builtin_universe());
            bt::generate_schedule(connection);
            connection.execute("UPDATE game SET phase = 'regular_season' WHERE id = 1");
            connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        fs::copy_file(new_world(), played_world());
        bt::db::Connection connection = bt::db::open_save_db(played_world());
        bt::simulate_scope(connection, bt::SimScope::Phase);
        connection.execute("UPDATE game SET phase = 'postseason' WHERE id = 1");
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    ~Worlds() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path new_world() const { return folder_ / "new.sqlite"; }
    fs::path played_world() const { return folder_ / "played.sqlite"; }

    // A fresh copy of `world` to play on.
    bt::db::Connection copy(const fs::path& world) const {
        const fs::path run = folder_ / "run.sqlite";
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(run.string() + suffix);
        fs::copy_file(world, run);
        return bt::db::open_save_db(run);
    }

private:
    fs::path folder_;
};

const Worlds& worlds() {
    static const Worlds instance;
    return instance;
}

std::int64_t played_games(bt::db::Connection& connection, const char* stage_condition) {
    return connection.query_value<std::int64_t>(
        std::string("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL AND ") + stage_condition);
}

// The regular season's games fielded by their staffs and played, day by day with the workload carried in
// memory, without reading or writing the database.
class EngineSeason {
public:
    explicit EngineSeason(bt::db::Connection& connection)
        : rosters_(bt::load_rosters(connection, std::nullopt)), cards_(bt::load_lineup_cards(connection, rosters_)) {
        for (std::int32_t day = 0; day <= 97; ++day) days_.push_back(bt::load_day_games(connection, kSeasonYear, day));
    }

    // The games played.
    std::int64_t play() const {
        bt::PitchLog pitch_log;
        bt::AppearanceLog appearances;
        std::map<std::int64_t, bt::StaffLineup> staff_lineups;  // as the day simulation keeps them
        std::int64_t games = 0;
        for (std::size_t d = 0; d < days_.size(); ++d) {
            const auto day = static_cast<std::int32_t>(d);
            bt::drop_stale_workload(day, pitch_log, appearances);
            for (const bt::DayGame& game : days_[d]) {
                const bt::DayContext context{pitch_log, appearances, day, true};
                auto side = [&](std::int64_t program) {
                    const bt::ProgramRoster& roster = rosters_.at(program);
                    const auto card = cards_.find(program);
                    if (card != cards_.end()) return bt::choose_team_staff(roster, &card->second, nullptr, context);
                    auto staff = staff_lineups.find(program);
                    if (staff == staff_lineups.end()) {
                        staff = staff_lineups.emplace(program, bt::staff_lineup(roster.hitters)).first;
                    }
                    return bt::choose_team_staff(roster, nullptr, &staff->second, context);
                };
                const bt::sim::Side away = side(game.away_id);
                const bt::sim::Side home = side(game.home_id);
                const bt::sim::GameResult result =
                    bt::sim::simulate_game(away, home, true, bt::sim::game_stream(kSeasonSeed, game.id));
                bt::add_game_workload(result, day, kSeasonSeed, game.id, pitch_log, appearances);
                ++games;
            }
        }
        return games;
    }

private:
    bt::RosterMap rosters_;
    bt::ResolvedCardMap cards_;
    std::vector<std::vector<bt::DayGame>> days_;
};

const EngineSeason& engine_season() {
    static const EngineSeason season = [] {
        bt::db::Connection connection = worlds().copy(worlds().new_world());
        return EngineSeason(connection);
    }();
    return season;
}

// The stored rows of a played season: its games' results and its box lines, every column.
struct SeasonRows {
    std::vector<bt::db::Row> games;
    std::vector<bt::db::Row> batting;
    std::vector<bt::db::Row> pitching;
};

SeasonRows read_season_rows(bt::db::Connection& connection) {
    return {connection.query("SELECT id, away_runs, home_runs, away_hits, home_hits, away_errors, home_errors, "
                             "linescore, plays FROM games WHERE year = ?1 AND stage = 'regular' ORDER BY id",
                             kSeasonYear),
            connection.query("SELECT l.* FROM batting_lines l JOIN games g ON g.id = l.game_id WHERE g.year = ?1 "
                             "ORDER BY l.game_id, l.slot",
                             kSeasonYear),
            connection.query("SELECT l.* FROM pitching_lines l JOIN games g ON g.id = l.game_id WHERE g.year = ?1 "
                             "ORDER BY l.game_id, l.seq",
                             kSeasonYear)};
}

std::string insert_sql(const char* table, std::size_t columns) {
    std::string values;
    for (std::size_t i = 1; i <= columns; ++i) values += fmt::format("{}?{}", i == 1 ? "" : ", ", i);
    return fmt::format("INSERT INTO {} VALUES ({})", table, values);
}

// The CPU milliseconds of writing `rows` into a new world whose schema has no trigger: none of the
// season totals the game keeps beside the rows.
double bare_write_ms(const SeasonRows& rows) {
    bt::db::Connection connection = worlds().copy(worlds().new_world());
    for (const auto& row : connection.query("SELECT name FROM sqlite_schema WHERE type = 'trigger' ORDER BY name")) {
        connection.execute(fmt::format("DROP TRIGGER {}", row.get<std::string>(0)));
    }
    const double start = bench::thread_cpu_ms();
    bt::db::Transaction tx(connection);
    for (const bt::db::Row& row : rows.games) {
        connection
            .cached(
                "UPDATE games SET away_runs = ?2, home_runs = ?3, away_hits = ?4, home_hits = ?5, away_errors = ?6, "
                "home_errors = ?7, linescore = ?8, plays = ?9 WHERE id = ?1")
            .bind_values(row.values())
            .run();
    }
    for (const auto& [table, lines] : {std::pair{"batting_lines", &rows.batting}, {"pitching_lines", &rows.pitching}}) {
        if (lines->empty()) continue;
        const std::string sql = insert_sql(table, lines->front().values().size());
        for (const bt::db::Row& row : *lines) connection.cached(sql).bind_values(row.values()).run();
    }
    tx.commit();
    return bench::thread_cpu_ms() - start;
}

// Its label is the season signature of the played season, the same on every run of the same code: a
// run that differs is reported as an error.
void BM_regular_season_by_phase(benchmark::State& state) {
    std::int64_t games = 0;
    std::optional<std::uint64_t> signature;
    double phase_ms = 0;
    double engine_ms = 0;
    double write_ms = 0;
    double runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bt::db::Connection connection = worlds().copy(worlds().new_world());
        state.ResumeTiming();
        const double start = bench::thread_cpu_ms();
        bt::simulate_scope(connection, bt::SimScope::Phase);
        phase_ms += bench::thread_cpu_ms() - start;
        state.PauseTiming();
        games = played_games(connection, "stage = 'regular'");
        const std::uint64_t this_run = bt::test::season_signature(connection, kSeasonYear);
        if (signature && *signature != this_run) state.SkipWithError("the same season played differently");
        signature = this_run;
        const SeasonRows rows = read_season_rows(connection);
        write_ms += bare_write_ms(rows);
        const double engine_start = bench::thread_cpu_ms();
        benchmark::DoNotOptimize(engine_season().play());
        engine_ms += bench::thread_cpu_ms() - engine_start;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["engine_ms"] = engine_ms / runs;
    state.counters["bare_write_ms"] = write_ms / runs;
    state.counters["ratio"] = phase_ms / (engine_ms + write_ms);
    state.counters["peak_rss_mb"] = peak_rss_mb();
    if (signature) state.SetLabel(fmt::format("season signature {:016x}", *signature));
}
BENCHMARK(BM_regular_season_by_phase)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same season, one "week" call at a time; the memory after the second week and after the last
// shows whether it stays flat.
void BM_regular_season_by_week(benchmark::State& state) {
    double after_week_2 = 0;
    double after_last = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bt::db::Connection connection = worlds().copy(worlds().new_world());
        state.ResumeTiming();
        int weeks = 0;
        while (bt::load_next_day(connection, kSeasonYear)) {
            bt::simulate_scope(connection, bt::SimScope::Week);
            if (++weeks == 2) after_week_2 = current_rss_mb();
        }
        after_last = current_rss_mb();
    }
    state.counters["rss_week2_mb"] = after_week_2;
    state.counters["rss_end_mb"] = after_last;
}
BENCHMARK(BM_regular_season_by_week)->Unit(benchmark::kMillisecond)->Iterations(2);

// The engine's part of the regular season: every game fielded by its staff and played, day by day with
// the workload carried in memory, without reading or writing the database.
void BM_regular_season_engine_only(benchmark::State& state) {
    const EngineSeason& season = engine_season();
    std::int64_t games = 0;
    for (auto _ : state) {
        games = season.play();
        benchmark::DoNotOptimize(games);
    }
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_regular_season_engine_only)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole postseason with simulated games: the conference tournaments created, then one "round"
// call after another until the national champion.
void BM_postseason_by_round(benchmark::State& state) {
    std::int64_t games = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bt::db::Connection connection = worlds().copy(worlds().played_world());
        state.ResumeTiming();
        bt::start_postseason(connection, kSeasonYear);
        rounds = 0;
        while (!bt::load_champion_id(connection, kSeasonYear) && bt::load_next_day(connection, kSeasonYear)) {
            bt::simulate_scope(connection, bt::SimScope::Round);
            ++rounds;
        }
        state.PauseTiming();
        games = played_games(connection, "stage <> 'regular'");
        if (!bt::load_champion_id(connection, kSeasonYear)) state.SkipWithError("no national champion");
        state.ResumeTiming();
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_postseason_by_round)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
