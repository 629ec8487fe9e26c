// Awards and Mount Rushmore through the save: the built-in league (310 programs) with ten closed
// seasons archived by a fixed rule (every rostered player a season a year, ~108,500 player seasons
// with their fielding lines, every year's awards chosen), then the mountain view of the nation, the
// award ceremony of the last year and the yearly carving of every mountain. Targets on a quiet
// machine: `rushmore` and `award_ceremony` under 300 ms each, `update_rushmore` under 1 s.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/awards/award_ceremony.hpp"
#include "app/awards/award_selection_store.hpp"
#include "app/awards/rushmore_store.hpp"
#include "app/awards/rushmore_view.hpp"
#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "app/world/create_world.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;

constexpr std::int64_t kFirstYear = 2027;
constexpr std::int64_t kYears = 10;
constexpr std::int64_t kLastYear = kFirstYear + kYears - 1;

// The ten seasons: each program's record, finish and conference rank by a fixed rule; each rostered
// player's batting or pitching line and his fielding at his listed position; his class such that
// every career is over by the last year.
void archive_seasons(bt::db::Connection& c) {
    bt::db::Transaction tx(c);
    c.execute("UPDATE players SET hs_class = ?1 - (id % 4) WHERE status = 'rostered'", kFirstYear - 1);
    for (std::int64_t year = kFirstYear; year <= kLastYear; ++year) {
        c.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, "
            "prestige_after, conference_id) SELECT id, ?1, 20 + (id * 7 + ?1) % 25, 15 + (id * 3 + ?1) % 20, 10, 10, "
            "1 + (id + ?1) % 10, id, CASE (id + ?1) % 40 WHEN 0 THEN 'champion' WHEN 1 THEN 'finals' WHEN 2 THEN 'cws' "
            "WHEN 3 THEN 'super' WHEN 4 THEN 'regional' ELSE 'none' END, prestige, prestige, conference_id FROM "
            "programs",
            year);
        c.execute(
            "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, doubles, hr, rbi, bb, so, "
            "p_g, p_gs, p_w, p_l, p_outs, p_h, p_er, p_r, p_bb, p_so) "
            "SELECT id, ?1, program_id, 50, "
            "IIF(position IN ('SP', 'RP'), 0, 150 + (id * 13 + ?1) % 100), "
            "IIF(position IN ('SP', 'RP'), 0, 130 + (id * 13 + ?1) % 90), "
            "IIF(position IN ('SP', 'RP'), 0, 30 + (id * 17 + ?1) % 50), (id + ?1) % 12, (id * 5 + ?1) % 15, "
            "(id * 3 + ?1) % 50, (id + ?1) % 20, (id + ?1) % 40, "
            "IIF(position IN ('SP', 'RP'), 15, 0), IIF(position = 'SP', 14, 0), IIF(position = 'SP', (id + ?1) % 10, "
            "0), "
            "IIF(position = 'SP', (id * 3 + ?1) % 8, 0), IIF(position IN ('SP', 'RP'), 60 + (id * 11 + ?1) % 200, 0), "
            "IIF(position IN ('SP', 'RP'), 40 + (id + ?1) % 40, 0), IIF(position IN ('SP', 'RP'), 10 + (id + ?1) % 30, "
            "0), "
            "IIF(position IN ('SP', 'RP'), 12 + (id + ?1) % 30, 0), IIF(position IN ('SP', 'RP'), 10 + (id + ?1) % 15, "
            "0), "
            "IIF(position IN ('SP', 'RP'), 30 + (id * 7 + ?1) % 60, 0) "
            "FROM players WHERE status = 'rostered'",
            year);
        c.execute(
            "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, po, a, e, oaa, fld) "
            "SELECT id, ?1, program_id, position, 45, 150, 400 + (id * 7 + ?1) % 300, 80, 40, (id + ?1) % 6, "
            "(id * 37 + ?1) % 4000 - 2000, (id * 53 + ?1) % 6000 - 3000 FROM players "
            "WHERE status = 'rostered' AND position NOT IN ('SP', 'RP', 'DH')",
            year);
    }
    c.execute("UPDATE game SET year = ?1, phase = 'postseason_wrap', user_program_id = 1", kLastYear);
    for (std::int64_t year = kFirstYear; year <= kLastYear; ++year) bt::select_awards(c, year);
    tx.commit();
}

class TenSeasons {
public:
    TenSeasons() {
        folder_ = bt::test::make_temp_folder("bt-awards-bench");
        connection = bt::db::open_save_db(folder_ / "save.sqlite");
        connection.execute(
            "INSERT INTO game (id, name, seed, created_at, year, phase) "
            "VALUES (1, 'Bench', 2027, datetime('now'), ?1, 'preseason')",
            kFirstYear);
        bt::create_world(connection, kFirstYear, kFirstYear, bt::builtin_universe());
        archive_seasons(connection);
        bt::update_rushmore(connection, kLastYear);
    }
    ~TenSeasons() {
        connection = bt::db::Connection();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    bt::db::Connection connection;

private:
    fs::path folder_;
};

TenSeasons& league() {
    static TenSeasons instance;
    return instance;
}

void BM_rushmore_national_view(benchmark::State& state) {
    bt::db::Connection& c = league().connection;
    for (auto _ : state) benchmark::DoNotOptimize(bt::rushmore_view(c, bt::Scope::national()));
}
BENCHMARK(BM_rushmore_national_view)->Unit(benchmark::kMillisecond);

void BM_award_ceremony(benchmark::State& state) {
    bt::db::Connection& c = league().connection;
    for (auto _ : state) benchmark::DoNotOptimize(bt::award_ceremony(c, kLastYear));
}
BENCHMARK(BM_award_ceremony)->Unit(benchmark::kMillisecond);

// Every mountain carved anew for the last year, from empty mountains; rolled back after each run.
void BM_update_rushmore(benchmark::State& state) {
    bt::db::Connection& c = league().connection;
    for (auto _ : state) {
        bt::db::Transaction tx(c);
        c.execute("DELETE FROM rushmore_faces");
        c.execute("DELETE FROM rushmore_events");
        bt::update_rushmore(c, kLastYear);
    }
}
BENCHMARK(BM_update_rushmore)->Unit(benchmark::kMillisecond);

}  // namespace
