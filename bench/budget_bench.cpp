// The Budget screen's reads through a save: the whole view of a program with thirty years of books,
// twenty boosters and its staff, and the coach market of a full pool. Each runs once per command.
// Target: well under a millisecond each.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/budget/budget_view.hpp"
#include "app/budget/coach_hiring.hpp"
#include "app/db/connection.hpp"
#include "app/db/migrations.hpp"
#include "app/db/transaction.hpp"

namespace {

constexpr std::int64_t kBudgetYears = 30;
constexpr std::int64_t kBoosters = 20;
constexpr std::int64_t kFreeCoaches = 150;
// Must match the 2060 written out in the script's game row: the loops below count back from this
// constant, while the game row and the open project carry the year as a literal.
constexpr std::int64_t kBudgetYear = 2060;

// Builds the save in memory from nothing, so each benchmark gets its own database. Both call it
// before their timed loop, which keeps migration and inserts out of the measurement.
bt::db::Connection save() {
    bt::db::Connection db = bt::db::Connection::open_in_memory();
    bt::db::migrate(db);
    bt::db::Transaction tx(db);
    // The later rows point at program 1 by its literal id. The clubhouse stands at level 2 with an
    // unfinished project to level 3 due in 2061, so in 2060 one building is still under way.
    db.execute_script(R"sql(
INSERT INTO game (id, name, seed, created_at, year, phase, universe, user_program_id)
    VALUES (1, 'Bench', 7, '2027-01-01 00:00:00', 2060, 'program_investment', 'Fictional D1', 1);
INSERT INTO conferences (id, name, abbrev) VALUES (1, 'League', 'LG');
INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit, reserves)
    VALUES (1, 1, 'School', 'Team', 'City', 'ST', 35.0, -90.0, 50, 34, 4000000);
INSERT INTO facilities (program_id, kind, level, opened_year) VALUES
    (1, 'stadium', 3, 2040), (1, 'clubhouse', 2, 2050), (1, 'indoor', 2, 2035), (1, 'dev_center', 1, 2058),
    (1, 'field', 4, 2045);
INSERT INTO projects (program_id, kind, to_level, cost, started_year, ready_year, done) VALUES
    (1, 'stadium', 3, 5000000, 2038, 2040, 1), (1, 'field', 4, 2500000, 2043, 2045, 1),
    (1, 'clubhouse', 3, 1600000, 2060, 2061, 0);
INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development) VALUES
    (1, 1, 'Head', 'Coach', 'head', 60, 55, 65), (2, 1, 'A', 'One', 'assistant', 40, 70, 50),
    (3, 1, 'B', 'Two', 'assistant', 70, 40, 45);
)sql");
    // Both ends count: 2060 - 30 + 1 = 2031 through 2060 gives thirty years, the game's current
    // year among them.
    for (std::int64_t y = kBudgetYear - kBudgetYears + 1; y <= kBudgetYear; ++y) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
            "prestige_after) VALUES (1, ?1, 30, 25, 15, 15, 5, 'none', 50, 50)",
            y);
        db.execute(
            "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, "
            "university, salaries, scholarships, upkeep, travel, operations, development, recruiting, projects, "
            "home_games, demand, fans, ticket_price) VALUES (1, ?1, 1500000, 800000, 0, 300000, 80000, 150000, "
            "200000, 600000, 1100000, 150000, 220000, 90000, 250000, 150000, 0, 28, 6500, 6000, 1400)",
            y);
    }
    // Counting from 1 gives capacities from 105,000 to 200,000 in steps of 5,000.
    for (std::int64_t i = 1; i <= kBoosters; ++i) {
        db.execute(
            "INSERT INTO boosters (program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
            "joined_year, last_gift, prior_gift, prior_enthusiasm, met_wish, met_year) VALUES (1, 'B', ?1, "
            "'Banker', ?2, 60, 'wins:40', 2050, 100000, 90000, 55, 'postseason', 2060)",
            fmt::format("Booster {}", i), 100000 + i * 5000);
    }
    // A NULL program marks a coach as free. The remainders spread the ratings without randomness,
    // so each run sees the same pool: coach 10 gets recruiting 20 + 10 = 30, scouting 25 + 70 % 60
    // = 35 and development 30 + 130 % 55 = 50.
    for (std::int64_t i = 0; i < kFreeCoaches; ++i) {
        db.execute(
            "INSERT INTO coaches (program_id, first_name, last_name, role, recruiting, scouting, development) "
            "VALUES (NULL, 'Free', ?1, 'assistant', ?2, ?3, ?4)",
            fmt::format("Coach {}", i), 20 + i % 70, 25 + i * 7 % 60, 30 + i * 13 % 55);
    }
    // Without the commit the transaction would roll back on leaving the function, and the
    // benchmarks would read a save without these rows.
    tx.commit();
    return db;
}

void BM_budget_view(benchmark::State& state) {
    bt::db::Connection db = save();
    // Loaded once ahead of the loop, so the time covers building the view and writing it out, but
    // not reading the game row.
    const bt::GameRow game = bt::load_game_row(db);
    for (auto _ : state) benchmark::DoNotOptimize(bt::write_budget_view(bt::build_budget_view(db, game)));
}
BENCHMARK(BM_budget_view)->Unit(benchmark::kMicrosecond);

void BM_coach_market(benchmark::State& state) {
    bt::db::Connection db = save();
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_coach_market(db, 1));
}
BENCHMARK(BM_coach_market)->Unit(benchmark::kMicrosecond);

}  // namespace
