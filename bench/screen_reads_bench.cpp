// What a player waits for on a save of the built-in league (310 programs, default rules, program 12
// coached), through the real command bodies: every read the main screens make (the list in
// bench/screen_reads.hpp), timed in the middle of the regular season, at its end, after the
// postseason, in recruiting's first week, in its signing week (5), once signing is finished, and at
// the end of a regular season with 30 closed seasons behind it; then `sim` "day" on a regular-season
// day and the postseason by `sim` "round" from its first day to the champion, calls included.
//
// Each read reports the least CPU time of its body (`body_ms`) and from the call to its answer's text as
// the window sends it (`text_ms`, what a player waits for), and the text's size. Targets (one core, CPU
// time, to the text): each read under 50 ms in any state of the first year, `player_ratings`,
// `standings_odds` (its first call after a day, which projects the current line) and `season_preview`
// under 100 ms, a whole ranking of the records book within 5 µs a line plus 20 ms; a `sim` "day" under
// 60 ms; a postseason round under 300 ms.
//
// The saves are made once, by the commands themselves, in a temporary data folder (HOME points there
// while the benchmarks run). The closed seasons are copies of the played season's rows filed under
// earlier years, the way a season is kept once it is closed: its games, the box lines of the coached
// program's games with the season totals they count, the archived season totals and each program's
// season row. The save is opened once before it is kept, so that its closed seasons' awards are filed
// as in a save that lived through them: otherwise every copy would file them again when it is opened,
// and the reads would be timed in a process that has just done that one-off work.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/db/transaction.hpp"
#include "app/game/save_readers.hpp"
#include "app/history/season_archive.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "app/stats/season_totals.hpp"
#include "bench/command_client.hpp"
#include "bench/screen_reads.hpp"
#include "bench/thread_cpu.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using bench::Client;

constexpr std::int64_t kSeed = 2027;
constexpr std::int64_t kUserProgram = 12;
constexpr int kWeeksToMidSeason = 7;
constexpr int kClosedSeasons = 30;

// The columns of `table` as a select list, with `replace` giving the expressions of some of them.
std::string select_list(bt::db::Connection& db, const std::string& table,
                        const std::map<std::string, std::string>& replace, std::string& columns) {
    std::string list;
    columns.clear();
    for (const auto& row : db.query("SELECT name FROM pragma_table_info(?1) ORDER BY cid", table)) {
        const auto name = row.get<std::string>(0);
        const auto found = replace.find(name);
        columns += (columns.empty() ? "" : ", ") + name;
        list += (list.empty() ? "" : ", ") + (found == replace.end() ? name : found->second);
    }
    return list;
}

// Files copies of `year`'s regular season under the `count` years before it, as closed seasons.
void add_closed_seasons(bt::db::Connection& db, std::int64_t year, int count) {
    bt::db::Transaction tx(db);
    const auto id_step = db.query_value<std::int64_t>("SELECT MAX(id) + 1 FROM games");
    std::string columns;
    const std::string games =
        select_list(db, "games", {{"id", "id + ?2"}, {"year", "?1"}, {"bracket_id", "NULL"}}, columns);
    const std::string copy_games = fmt::format(
        "INSERT INTO games ({}) SELECT {} FROM games WHERE year = ?3 AND stage = 'regular'", columns, games);
    std::vector<std::string> copy_lines;
    for (const char* table : {"batting_lines", "pitching_lines"}) {
        const std::string lines = select_list(db, table, {{"game_id", "game_id + ?2"}}, columns);
        copy_lines.push_back(fmt::format(
            "INSERT INTO {0} ({1}) SELECT {2} FROM {0} WHERE ?1 IS NOT NULL AND game_id IN (SELECT id FROM games "
            "WHERE year = ?3 AND stage = 'regular' AND ?4 IN (home_id, away_id))",
            table, columns, lines));
    }
    for (int back = count; back >= 1; --back) {
        const std::int64_t closed = year - back;
        const std::int64_t offset = id_step * back;
        db.execute(copy_games, closed, offset, year);
        for (const std::string& sql : copy_lines) db.execute(sql, closed, offset, year, kUserProgram);
        bt::recount_season_totals(db, closed);
        bt::archive_player_seasons(db, year);
        db.execute("UPDATE player_seasons SET year = ?1 WHERE year = ?2", closed, year);
        db.execute("UPDATE player_fielding SET year = ?1 WHERE year = ?2", closed, year);
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after) SELECT id, ?1, 30, 26, 15, 12, 1 + id % 9, id, 'none', prestige, "
            "prestige FROM programs",
            closed);
    }
    tx.commit();
}

// The saves the benchmarks start from, made once.
class Saves {
public:
    Saves() {
        folder_ = bt::test::make_temp_folder("bt-screen-bench");
        setenv("HOME", folder_.c_str(), 1);
        Client client;
        bt::create_save_with_seed(client.session, "Bench", std::nullopt, std::nullopt, kSeed);
        id_ = client.session.save->id;
        bench::coach_program(client, kUserProgram);
        client("advance");
        year_ = client.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        for (int week = 0; week < kWeeksToMidSeason; ++week) client("sim", {{"scope", "week"}});
        keep(client, "mid");
        client("sim", {{"scope", "phase"}});
        keep(client, "end");
        client("advance");
        keep(client, "postseason-start");
        while (!bt::load_champion_id(client.db(), year_)) client("sim", {{"scope", "round"}});
        keep(client, "postseason");
        for (const char* phase : {"postseason_wrap", "program_investment", "roster_attrition", "recruiting"}) {
            if (client("advance")["phase"] != phase) throw std::runtime_error(std::string("not in ") + phase);
        }
        keep(client, "recruiting-1");
        for (int week = 1; week <= 4; ++week) {
            client("auto_recruit_week");
            client("end_recruiting_week");
        }
        keep(client, "recruiting-5");
        client("finish_signing");
        keep(client, "signed");
        bt::close_save(client.session);
        open(client, "end");
        add_closed_seasons(client.db(), year_, kClosedSeasons);
        // Opening the save files the closed seasons' awards (see the top of this file).
        bt::close_save(client.session);
        bt::open_save(client.session, id_);
        keep(client, "history");
    }
    ~Saves() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Opens a fresh copy of the kept state as the client's save.
    void open(Client& client, const std::string& state) const {
        bt::close_save(client.session);
        const fs::path file = bt::save_file_path(bt::saves_folder(), id_);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
        fs::copy_file(kept(state), file);
        bt::open_save(client.session, id_);
    }
    std::int64_t year() const { return year_; }

private:
    fs::path kept(const std::string& state) const { return folder_ / (state + ".sqlite"); }
    void keep(Client& client, const std::string& state) {
        client.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        fs::copy_file(bt::save_file_path(bt::saves_folder(), id_), kept(state));
    }

    fs::path folder_;
    std::string id_;
    std::int64_t year_ = 0;
};

const Saves& saves() {
    static const Saves instance;
    return instance;
}

// The states the reads are timed in: the middle of the regular season, its end, after the postseason,
// recruiting's first week, its signing week (5), once signing is finished, and the end of a regular
// season with closed seasons behind it.
constexpr const char* kStates[] = {"mid", "end", "postseason", "recruiting-1", "recruiting-5", "signed", "history"};

void time_read(benchmark::State& state, const std::string& save_state, const bench::ScreenRead& read) {
    Client client;
    saves().open(client, save_state);
    std::string refusal;
    const std::optional<bt::json::Json> args = bench::ask_screen_read(client.ctx, client.db(), read, refusal);
    if (!args) {
        state.SkipWithError(refusal.c_str());
        return;
    }
    bench::ReadTiming least{1e300, 1e300, 0};
    for (auto _ : state) {
        if (!read.before_each.empty()) {
            state.PauseTiming();
            client.db().execute(read.before_each);
            state.ResumeTiming();
        }
        const bench::ReadTiming t = bench::time_screen_read(client.ctx, read.command, *args);
        least = {std::min(least.body_ms, t.body_ms), std::min(least.text_ms, t.text_ms), t.text_bytes};
    }
    state.counters["body_ms"] = least.body_ms;
    state.counters["text_ms"] = least.text_ms;
    state.counters["text_kb"] = static_cast<double>(least.text_bytes) / 1024.0;
}

// One "day" call on the regular season's next day, from the middle of the season.
void BM_sim_day(benchmark::State& state) {
    Client client;
    for (auto _ : state) {
        state.PauseTiming();
        saves().open(client, "mid");
        state.ResumeTiming();
        client("sim", {{"scope", "day"}});
    }
}

// The whole postseason, one "round" call after another until the national champion; the counter
// `slowest_round_ms` is the CPU time of the costliest call.
void BM_postseason_rounds(benchmark::State& state) {
    Client client;
    std::int64_t calls = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        saves().open(client, "postseason-start");
        state.ResumeTiming();
        calls = 0;
        while (!bt::load_champion_id(client.db(), saves().year())) {
            const double start = bench::thread_cpu_ms();
            client("sim", {{"scope", "round"}});
            slowest = std::max(slowest, bench::thread_cpu_ms() - start);
            ++calls;
        }
    }
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["slowest_round_ms"] = slowest;
}

const bool registered = [] {
    for (const char* save_state : kStates) {
        for (const bench::ScreenRead& read : bench::screen_reads()) {
            benchmark::RegisterBenchmark(fmt::format("BM_screen_read/{}/{}", save_state, read.name).c_str(),
                                         [save_state, &read](benchmark::State& s) { time_read(s, save_state, read); })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.2);
        }
    }
    benchmark::RegisterBenchmark("BM_sim_day", BM_sim_day)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("BM_postseason_rounds", BM_postseason_rounds)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    return true;
}();

}  // namespace
