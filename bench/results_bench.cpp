// The results views on a save with a whole season played: the built-in league's regular season and
// postseason (scored by a fixed rule), with box lines for every game: each side's rostered hitters
// bat and about a quarter of its pitchers pitch. Each view must answer in well under 50 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game/game_row.hpp"
#include "app/results/home_week.hpp"
#include "app/results/rpi_moves.hpp"
#include "app/results/standings.hpp"
#include "app/results/team_ranks.hpp"
#include "app/season/postseason_progress.hpp"
#include "app/stats/season_totals.hpp"
#include "bench/played_season.hpp"

namespace {
namespace fs = std::filesystem;
using bench::kYear;

// Every figure comes from the sum of the game id and the player id, so the same save gets the same
// lines on every run. Game 4 and player 7 give 11: 1 run, 2 hits, 1 home run and 1 RBI, with no
// double, walk, steal or error. Only games with a score get lines, so the games must be scored
// first.
void add_box_lines(bt::db::Connection& connection) {
    connection.execute(
        "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, "
        "hr, rbi, bb, so, hbp, sb, cs, sf, po, a, e) "
        "SELECT g.id, p.id, p.program_id, 0, p.position, 4, 4, (g.id + p.id) % 2, (g.id + p.id) % 3, "
        "(g.id + p.id) % 5 = 0, 0, (g.id + p.id) % 11 = 0, (g.id + p.id) % 2, (g.id + p.id) % 4 = 0, 1, 0, "
        "(g.id + p.id) % 7 = 0, 0, 0, 2, 1, (g.id + p.id) % 13 = 0 "
        "FROM games g JOIN players p ON p.program_id IN (g.home_id, g.away_id) AND p.status = 'rostered' "
        "AND p.position NOT IN ('SP', 'RP') WHERE g.year = ?1 AND g.home_runs IS NOT NULL",
        kYear);
    // The remainder test picks the pitchers: in game 3 those with ids 1, 5, 9 and so on appear,
    // and in game 4 those with ids 4, 8, 12. Each gets the same fixed line.
    connection.execute(
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, "
        "hr, decision) "
        "SELECT g.id, p.id, p.program_id, 0, 6, 8, 30, 2, 1, 1, 1, 2, 0, 0, NULL "
        "FROM games g JOIN players p ON p.program_id IN (g.home_id, g.away_id) AND p.status = 'rostered' "
        "AND p.position IN ('SP', 'RP') AND (g.id + p.id) % 4 = 0 WHERE g.year = ?1 AND g.home_runs IS NOT NULL",
        kYear);
    // Runs after both inserts, so that the batting and the pitching lines are in place when the
    // totals are counted.
    bt::recount_season_totals(connection, kYear);
}

// The template's season with its postseason played to the national champion and its box lines.
class FullSeason {
public:
    FullSeason() {
        // Finished before the season object that holds this constructor's result, so at exit it is
        // destroyed after it, once the connection into its folder is closed.
        static const bench::Template world;
        path_ = world.folder() / "results.sqlite";
        // A leftover file would make the copy fail, and an old write-ahead log must not be paired
        // with the new database.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
        fs::copy_file(world.file(), path_);
        connection_ = bt::db::open_save_db(path_);
        bt::db::Transaction tx(connection_);
        bt::start_postseason(connection_, kYear);
        const bt::GameRow game = bt::load_game_row(connection_);
        // Each day is scored before the postseason advances, and the loop ends when no day is left
        // to play.
        while (const auto day = bench::next_day(connection_)) {
            bench::score_day(connection_, *day);
            bt::advance_postseason(connection_, game);
        }
        add_box_lines(connection_);
        tx.commit();
    }
    bt::db::Connection& connection() { return connection_; }

private:
    fs::path path_;
    bt::db::Connection connection_;
};

// Built on the first call and then shared by every benchmark here, which is why each one calls it
// before its timed loop. A benchmark that wrote to this save would change what the later ones
// measure.
FullSeason& season() {
    static FullSeason s;
    return s;
}

// The first program with the most games: a national finalist.
std::int64_t busiest_program(bt::db::Connection& connection) {
    // UNION ALL keeps one row per game and side, so the count is the program's games; a plain
    // UNION would leave one row per program. Ties go to the lowest id.
    return connection.query_value<std::int64_t>(
        "SELECT id FROM (SELECT home_id AS id FROM games UNION ALL SELECT away_id FROM games) "
        "GROUP BY id ORDER BY COUNT(*) DESC, id LIMIT 1");
}

void BM_standings(benchmark::State& state) {
    bt::db::Connection& c = season().connection();
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_standings(c, kYear));
}
BENCHMARK(BM_standings)->Unit(benchmark::kMillisecond);

void BM_home_week_rpi(benchmark::State& state) {
    bt::db::Connection& c = season().connection();
    // Looked up before the loop, so this query is not part of the measured time.
    const std::int64_t program = busiest_program(c);
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_home_week(c, kYear, program));
}
BENCHMARK(BM_home_week_rpi)->Unit(benchmark::kMillisecond);

void BM_rpi_moves(benchmark::State& state) {
    bt::db::Connection& c = season().connection();
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_rpi_moves(c, kYear, 14));
}
BENCHMARK(BM_rpi_moves)->Unit(benchmark::kMillisecond);

void BM_team_ranks(benchmark::State& state) {
    bt::db::Connection& c = season().connection();
    const std::int64_t program = busiest_program(c);
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_team_ranks(c, kYear, program));
}
BENCHMARK(BM_team_ranks)->Unit(benchmark::kMillisecond);

}  // namespace
