// The head coach's views on the built-in league with its regular season played, through the save:
// the mandate (the live RPI of 310 programs), and with twenty graded seasons of every head coach
// stored, the Season Review evaluation (offers, carousel and the program list) and the career page.
// Each must answer in well under 50 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/career/career_page.hpp"
#include "app/career/mandate_view.hpp"
#include "app/career/season_review.hpp"
#include "app/db/transaction.hpp"
#include "bench/played_season.hpp"

namespace {
namespace fs = std::filesystem;
using bench::kYear;

constexpr std::int64_t kGradedYears = 20;

class CareerSave {
public:
    explicit CareerSave(const char* name) {
        static const bench::Template world;
        path_ = world.folder() / name;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
        fs::copy_file(world.file(), path_);
        connection_ = bt::db::open_save_db(path_);
        user_ = connection_.query_value<std::int64_t>("SELECT MIN(id) FROM programs");
        connection_.execute("UPDATE game SET user_program_id = ?1, phase = 'regular_season'", user_);
        connection_.execute("UPDATE coaches SET hired_year = ?1 WHERE role = 'head'", kYear - kGradedYears);
    }

    // Twenty closed seasons for every program and an evaluation for every head coach in each, a
    // tenth of them departures, and three offers for the user in the last one; Season Review.
    void grade_history() {
        bt::db::Transaction tx(connection_);
        for (std::int64_t year = kYear - kGradedYears; year < kYear; ++year) {
            connection_.execute(
                "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
                "prestige_before, prestige_after) SELECT id, ?1, 30, 25, 12, 12, 1 + id % 9, id, "
                "CASE id % 7 WHEN 0 THEN 'regional' WHEN 1 THEN 'cws' ELSE 'none' END, prestige, prestige FROM "
                "programs",
                year);
            connection_.execute(
                "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
                "outcome, points) SELECT c.id, ?1, c.program_id, 60, 55 + c.id % 20, (c.id % 20) - 5, 50, 3, "
                "CASE WHEN (c.id + ?1) % 10 = 0 AND c.program_id != ?2 THEN 'fired' ELSE 'kept' END, 0 "
                "FROM coaches c WHERE c.role = 'head'",
                year, user_);
        }
        connection_.execute(
            "INSERT INTO job_offers (year, program_id) SELECT ?1, id FROM programs WHERE id != ?2 ORDER BY id LIMIT 3",
            kYear - 1, user_);
        connection_.execute("UPDATE game SET year = ?1, phase = 'postseason_wrap'", kYear - 1);
        tx.commit();
    }

    bt::db::Connection& connection() { return connection_; }

private:
    fs::path path_;
    bt::db::Connection connection_;
    std::int64_t user_ = 0;
};

void BM_mandate(benchmark::State& state) {
    CareerSave save("mandate.sqlite");
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_mandate(save.connection()));
}
BENCHMARK(BM_mandate)->Unit(benchmark::kMillisecond);

CareerSave& graded() {
    static CareerSave save = [] {
        CareerSave s("career.sqlite");
        s.grade_history();
        return s;
    }();
    return save;
}

void BM_evaluation(benchmark::State& state) {
    bt::db::Connection& c = graded().connection();
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_evaluation_view(c));
}
BENCHMARK(BM_evaluation)->Unit(benchmark::kMillisecond);

void BM_coaching_career(benchmark::State& state) {
    bt::db::Connection& c = graded().connection();
    for (auto _ : state) benchmark::DoNotOptimize(bt::load_coaching_career(c));
}
BENCHMARK(BM_coaching_career)->Unit(benchmark::kMillisecond);

}  // namespace
