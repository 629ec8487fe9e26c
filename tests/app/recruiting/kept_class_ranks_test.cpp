// The kept class ranks of years that are over against the ranks counted afresh, as the commitments,
// the recruits' national ranks and the programs change under them.

#include "app/recruiting/kept_class_ranks.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/recruiting/class_ranks.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

struct KeptClassRanks : ::testing::Test {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    std::int64_t next_id = 100;

    std::int64_t commit(std::int64_t program, std::int64_t national_rank, std::int64_t year) {
        const std::int64_t id = next_id++;
        db.execute(
            "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
            "hometown, home_state, home_lat, home_lon, national_rank) "
            "VALUES (?1, ?2, 'rostered', 'R', 'R', 'C', 'R', 'R', ?3, 'X', 'NS', 0, 0, ?4)",
            id, program, year, national_rank);
        db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, ?3, 1)", id, program,
                   year);
        return id;
    }

    // A closed season of every program in each of the years, for the ranks to be read by.
    void seasons(std::initializer_list<std::int64_t> years) {
        for (const std::int64_t year : years) {
            db.execute(
                "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
                "prestige_after) SELECT id, ?1, 30, 20, 15, 9, 1, 'none', 50, 50 FROM programs",
                year);
        }
    }

    // How many programs with a season of the year have a kept rank; each one kept equals the rank
    // counted afresh.
    std::size_t kept_as_counted(std::int64_t year, const std::string& step) {
        const auto counted = rank_recruiting_classes(db, year);
        std::size_t kept = 0;
        for (const auto& row : db.query("SELECT program_id FROM seasons WHERE year = ?1", year)) {
            const auto program = row.get<std::int64_t>(0);
            const auto ranks = kept_class_ranks_of(db, program);
            const auto rank = ranks.find(year);
            if (rank == ranks.end()) continue;
            ++kept;
            EXPECT_TRUE(counted && counted->contains(program)) << step;
            if (counted && counted->contains(program)) {
                EXPECT_EQ(rank->second, counted->at(program)) << step << " " << year;
            }
        }
        return kept;
    }
};

TEST_F(KeptClassRanks, EveryChangeUnderAKeptYearDropsItsRanksUntilKeptAgain) {
    const std::int64_t first = commit(1, 40, 2028);
    commit(2, 10, 2028);
    const std::int64_t second = commit(3, 25, 2029);
    commit(1, 60, 2029);
    commit(2, 5, 2030);  // the class under way is not kept
    seasons({2028, 2029, 2030});
    const std::size_t programs = db.query_value<std::size_t>("SELECT COUNT(*) FROM programs");
    keep_class_ranks(db, 2030);
    EXPECT_EQ(kept_as_counted(2028, "kept"), programs);
    EXPECT_EQ(kept_as_counted(2029, "kept"), programs);
    EXPECT_EQ(kept_as_counted(2030, "kept"), 0U);

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a recruit's national rank", [&] { db.execute("UPDATE players SET national_rank = 1 WHERE id = ?1", first); }},
        {"a new commitment", [&] { commit(3, 2, 2029); }},
        {"a commitment moved",
         [&] { db.execute("UPDATE commitments SET program_id = 2 WHERE recruit_id = ?1", second); }},
        {"a commitment dropped", [&] { db.execute("DELETE FROM commitments WHERE recruit_id = ?1", first); }},
        {"a program added",
         [&] {
             db.execute(
                 "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
                 "roster_limit) SELECT 9, conference_id, 'Ninth', nickname, city, state, lat, lon, prestige, "
                 "roster_limit FROM programs WHERE id = 1");
         }},
    };
    for (const auto& [step, change] : changes) {
        ASSERT_EQ(test::error_text(change), "") << step;
        kept_as_counted(2028, step);
        kept_as_counted(2029, step);
        keep_class_ranks(db, 2030);
        EXPECT_EQ(kept_as_counted(2028, step + " and kept again"), programs);
        EXPECT_EQ(kept_as_counted(2029, step + " and kept again"), programs);
    }
}

}  // namespace
}  // namespace bt
