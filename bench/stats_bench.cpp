// The statistics readers over a full season of box lines in the built-in league (310 programs):
// every program's team_stats lines, and the league baselines of the year. Each regular-season game
// gets a box of ten batting lines and three pitching lines per side, filled by a fixed rule from
// the game and the player instead of a simulation: the readers' cost depends on the number of
// lines, not on their values.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "app/history/season_archive.hpp"
#include "app/season/season_start.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/season_stat_rows.hpp"
#include "app/stats/season_totals.hpp"
#include "app/world/create_world.hpp"
#include "engine/core/enums.hpp"
#include "tests/support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;

// One year serves for the founding year, the year being played and the filter of the queries here;
// were they to differ, the readers would find no lines.
constexpr std::int64_t kYear = 2027;

struct Side {
    std::vector<std::pair<std::int64_t, std::string>> hitters;  // id, listed position
    std::vector<std::int64_t> pitchers;
};

// Groups the rostered players by program, each list in id order, so the same world gives the same
// boxes on every run.
std::map<std::int64_t, Side> load_sides(bt::db::Connection& connection) {
    std::map<std::int64_t, Side> sides;
    for (const auto& row : connection.query("SELECT id FROM programs ORDER BY id")) {
        // Each program gets an entry even with nobody rostered, so the later at() calls find it
        // and such a team simply gets no lines.
        sides[row.get<std::int64_t>(0)] = {};
    }
    for (auto& [program, side] : sides) {
        for (const auto& row : connection.query("SELECT id, position FROM players WHERE program_id = ?1 AND "
                                                "status = 'rostered' ORDER BY id",
                                                program)) {
            const auto [id, position] = row.as<std::int64_t, std::string>();
            if (position == "SP" || position == "RP")
                side.pitchers.push_back(id);
            else
                side.hitters.emplace_back(id, position);
        }
    }
    return sides;
}

// Writes one team's lines for one game. Game and player ids alone decide the values, so a rebuilt
// world holds the same numbers. Teams with fewer than ten hitters or three pitchers get fewer
// lines.
void insert_box(bt::db::Connection& connection, std::int64_t game_id, std::int64_t program, const Side& side) {
    for (std::size_t i = 0; i < side.hitters.size() && i < 10; ++i) {
        const auto& [id, listed] = side.hitters[i];
        // k runs from 0 to 10 and SQLite comparisons give 0 or 1. Game 1 with player 9 gives 16 %
        // 11 = 5: four at-bats, one run, two hits, one of them a double, one strikeout and no
        // walk. At-bats are 3 or 4 and walks make up the rest, so plate appearances stay at 4.
        const std::int64_t k = (game_id * 7 + id) % 11;
        const std::string position = i == 9 ? std::string() : listed;  // the tenth came off the bench
        connection.execute(
            "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
            "triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e, oaa, fld) VALUES (?1, ?2, ?3, ?4, ?5, 4, "
            "?6, ?7 % 2, ?7 % 3, ?7 = 5, 0, ?7 = 7, ?7 % 2, 4 - ?6, ?7 % 4 = 1, 0, ?7 = 3, 0, 0, ?8, ?7 % 5, "
            "?7 % 3, ?7 = 10, ?7 * 100 - 500, ?7 * 50 - 250)",
            game_id, id, program, static_cast<std::int64_t>(i), position, 3 + (k % 2), k, position.empty() ? 0 : 27);
    }
    // The bound on the staff's size keeps an empty staff from reaching the modulo by zero below,
    // and a small one from using the same pitcher twice in a game.
    for (std::size_t i = 0; i < side.pitchers.size() && i < 3; ++i) {
        // The game id rotates the staff, which spreads the lines over all pitchers: with five of
        // them, game 7 uses indexes 2, 3 and 4.
        const std::int64_t id = side.pitchers[(static_cast<std::size_t>(game_id) + i) % side.pitchers.size()];
        // k runs from 0 to 6. Integer division keeps earned runs at or below runs: k = 5 gives
        // five hits, two runs and one earned.
        const std::int64_t k = (game_id * 5 + id) % 7;
        connection.execute(
            "INSERT OR IGNORE INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, "
            "er, bb, so, hbp, hr, decision) VALUES (?1, ?2, ?3, ?4, ?5, ?5 + 4, ?5 * 5, ?6, ?6 / 2, ?6 / 3, ?6 % 3, "
            "?6 + 1, ?6 = 6, ?6 = 5, CASE ?4 WHEN 0 THEN 'W' ELSE NULL END)",
            game_id, id, program, static_cast<std::int64_t>(i), i == 0 ? 18 : 3 + 3 * static_cast<std::int64_t>(i), k);
    }
}

// The built-in world with its regular season played and boxed.
class Template {
public:
    // Builds the open file completely, then archives a copy of it, so both files start from the
    // same box lines.
    Template() {
        folder_ = bt::test::make_temp_folder("bt-bench");
        bt::db::Connection connection = bt::db::open_save_db(file(false));
        connection.execute(
            "INSERT INTO game (id, name, seed, created_at, year, phase) "
            "VALUES (1, 'Bench', 2027, datetime('now'), ?1, 'regular_season')",
            kYear);
        bt::create_world(connection, kYear, kYear, bt::builtin_universe());
        bt::generate_schedule(connection);
        const auto sides = load_sides(connection);
        // One transaction covers the scores, all the box lines and the totals, which avoids a
        // commit for each insert.
        bt::db::Transaction tx(connection);
        connection.execute("UPDATE games SET home_runs = 4, away_runs = 3 WHERE year = ?1", kYear);
        for (const auto& row :
             connection.query("SELECT id, home_id, away_id FROM games WHERE year = ?1 ORDER BY id", kYear)) {
            const auto [game_id, home_id, away_id] = row.as<std::int64_t, std::int64_t, std::int64_t>();
            insert_box(connection, game_id, home_id, sides.at(home_id));
            insert_box(connection, game_id, away_id, sides.at(away_id));
        }
        // The totals are counted from the finished season, so this comes after the last box and
        // inside the same transaction.
        bt::recount_season_totals(connection, kYear);
        tx.commit();
        // The copy below takes the main database file alone, so the write-ahead log must first be
        // emptied into it. This needs the transaction committed.
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
        // Assigning an empty connection lets go of the open file before it is copied.
        connection = bt::db::Connection();
        fs::copy_file(file(false), file(true));
        bt::db::Connection archived = bt::db::open_save_db(file(true));
        bt::db::Transaction archive_tx(archived);
        bt::archive_player_seasons(archived, kYear);
        archive_tx.commit();
    }
    // The error code overload keeps a failed removal from throwing out of the destructor, which
    // runs at process exit.
    ~Template() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The season open (summed from its box lines) or archived.
    fs::path file(bool archived) const { return folder_ / (archived ? "archived.sqlite" : "open.sqlite"); }

private:
    fs::path folder_;
};

// Built on the first call and shared by both benchmarks and both of their arguments, since the
// set-up costs far more than the reads being measured.
const Template& world() {
    static const Template template_world;
    return template_world;
}

bt::db::Connection open_world(bool archived) { return bt::db::open_save_db(world().file(archived)); }

// The world is built, if need be, and opened before the loop, so only the reads are timed.
// Argument 0 reads the open season, 1 the archived one.
void BM_league_baselines(benchmark::State& state) {
    bt::db::Connection connection = open_world(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_league_baselines(connection, kYear));
}
BENCHMARK(BM_league_baselines)->Arg(0)->Arg(1)->ArgNames({"archived"})->Unit(benchmark::kMillisecond);

// One program's team_stats lines.
void BM_team_stats(benchmark::State& state) {
    bt::db::Connection connection = open_world(state.range(0) != 0);
    std::int64_t rows = 0;
    for (auto _ : state) {
        const bt::PlayerSeasonStats stats = bt::load_player_season_stats(connection, 1, kYear);
        // Counted in each pass but reported once after the loop, so that the time can be judged
        // against the number of lines returned.
        rows = static_cast<std::int64_t>(stats.batting.size() + stats.pitching.size() + stats.fielding.size());
        benchmark::DoNotOptimize(stats);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_team_stats)->Arg(0)->Arg(1)->ArgNames({"archived"})->Unit(benchmark::kMillisecond);

}  // namespace
