// The history, records and player-page reads on a save of the built-in league (310 programs, program
// 12 coached) with ten closed seasons behind it, through the real command bodies.
//
// Targets (one core): `player_profile` under 50 ms (the page asks for it on hover), career `leaders`
// under 300 ms, `history_timeline` under 300 ms, `program_ledger` under 100 ms.
//
// One season is played by the commands and closed through `advance`; the nine seasons before it are
// copies of its closed rows filed under earlier years (season rows, archived totals and fielding,
// awards, finished games, preseason ranks and development rows), the way a season is kept once the
// next year has pruned its box lines.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/command/dispatcher.hpp"
#include "app/db/transaction.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/saves_folder.hpp"
#include "bench/command_client.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using bench::Client;

constexpr std::int64_t kHistorySeed = 2031;
constexpr std::int64_t kHistoryUserProgram = 12;
constexpr int kCopiedSeasons = 9;

// The columns of `table` in order, and the same list with the year column replaced by ?1.
std::pair<std::string, std::string> columns_with_year(bt::db::Connection& db, const std::string& table) {
    std::string columns;
    std::string values;
    for (const auto& row : db.query("SELECT name FROM pragma_table_info(?1) ORDER BY cid", table)) {
        const auto name = row.get<std::string>(0);
        columns += (columns.empty() ? "" : ", ") + name;
        values += (values.empty() ? "" : ", ") + (name == "year" ? std::string("?1") : name);
    }
    return {columns, values};
}

// Files the closed rows of `year` under the `count` years before it.
void copy_closed_seasons(bt::db::Connection& db, std::int64_t year, int count) {
    bt::db::Transaction tx(db);
    for (const char* table :
         {"seasons", "player_seasons", "player_fielding", "awards", "preseason_rankings", "development"}) {
        const auto [columns, values] = columns_with_year(db, table);
        const std::string sql =
            fmt::format("INSERT INTO {0} ({1}) SELECT {2} FROM {0} WHERE year = ?2", table, columns, values);
        for (int back = 1; back <= count; ++back) db.execute(sql, year - back, year);
    }
    const auto id_step = db.query_value<std::int64_t>("SELECT MAX(id) + 1 FROM games");
    for (int back = 1; back <= count; ++back) {
        db.execute(
            "INSERT INTO games (id, year, day, stage, conference, home_id, away_id, home_runs, away_runs) "
            "SELECT id + ?2, ?1, day, stage, conference, home_id, away_id, home_runs, away_runs FROM games "
            "WHERE year = ?3 AND home_runs IS NOT NULL",
            year - back, id_step * back, year);
    }
    tx.commit();
}

class HistorySave {
public:
    HistorySave() {
        folder_ = bt::test::make_temp_folder("bt-history-bench");
        setenv("HOME", folder_.c_str(), 1);
        Client client;
        bt::create_save_with_seed(client.session, "History Bench", std::nullopt, std::nullopt, kHistorySeed);
        id_ = client.session.save->id;
        bench::coach_program(client, kHistoryUserProgram);
        year_ = client.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
        client("advance");
        client("sim", {{"scope", "phase"}});
        client("advance");
        while (!client.db().query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM brackets WHERE stage = 'final' AND year = ?1 AND champion_id IS NOT NULL)",
            year_)) {
            client("sim", {{"scope", "round"}});
        }
        client("advance");  // into postseason_wrap: the season is closed and archived
        // Development rows as the development step writes them, so the player pages have a history.
        client.db().execute(
            "INSERT OR IGNORE INTO development (player_id, year, ovr_before, ovr_after, ratings_before, "
            "ratings_after) SELECT id, ?1, 50, 53, '{}', '{}' FROM players WHERE status = 'rostered'",
            year_);
        copy_closed_seasons(client.db(), year_, kCopiedSeasons);
        player_ = client.db().query_value<std::int64_t>(
            "SELECT player_id FROM player_seasons WHERE year = ?1 AND program_id = ?2 ORDER BY pa DESC, player_id "
            "LIMIT 1",
            year_, kHistoryUserProgram);
        client.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        bt::close_save(client.session);
    }
    ~HistorySave() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void open(Client& client) const { bt::open_save(client.session, id_); }
    std::int64_t player() const { return player_; }

private:
    fs::path folder_;
    std::string id_;
    std::int64_t year_ = 0;
    std::int64_t player_ = 0;
};

const HistorySave& history_save() {
    static const HistorySave instance;
    return instance;
}

void time_read(benchmark::State& state, const std::string& command, const bt::json::Json& args) {
    Client client;
    history_save().open(client);
    for (auto _ : state) benchmark::DoNotOptimize(bt::run_command(client.ctx, command, args));
}

const bool registered = [] {
    const bt::json::Json national = {{"kind", "national"}};
    const std::pair<std::string, std::function<bt::json::Json()>> reads[] = {
        {"player_profile",
         [] {
             return bt::json::Json{{"playerId", history_save().player()}};
         }},
        {"leaders",
         [=] {
             return bt::json::Json{{"span", {{"kind", "career"}}}, {"scope", national}};
         }},
        {"history_timeline", [] { return bt::json::Json::object(); }},
        {"program_ledger", [] { return bt::json::Json::object(); }},
        {"records_meta", [] { return bt::json::Json::object(); }},
        {"player_history",
         [] {
             return bt::json::Json{{"playerId", history_save().player()}};
         }},
        {"program_history",
         [] {
             return bt::json::Json{{"programId", kHistoryUserProgram}};
         }},
    };
    for (const auto& [command, args] : reads) {
        benchmark::RegisterBenchmark(fmt::format("BM_history_read/{}", command).c_str(),
                                     [command, args](benchmark::State& s) { time_read(s, command, args()); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    return true;
}();

}  // namespace
