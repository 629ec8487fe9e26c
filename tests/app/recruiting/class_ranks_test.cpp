/*
 * Covers the points a national rank is worth, the ranking of a year's classes from its
 * commitments, and the stored copy of that ranking for past years. A class adds up the points of
 * its ranked recruits, and the resulting map goes from program id to rank. The stored ranks must
 * agree with a fresh count at every moment they can be read, so the last test changes the
 * underlying tables and compares the two after each change.
 */
#include "app/recruiting/class_ranks.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/recruiting/kept_class_ranks.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

struct ClassRanks : ::testing::Test {
    // Declaration order matters: the save is built on the session, and db refers into the save, so
    // session must be constructed first and destroyed last.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    std::int64_t next_id = 100;

    // A recruit of `year` with this national rank (none: unranked), committed to `program`; his id.
    std::int64_t commit(std::int64_t program, std::optional<std::int64_t> national_rank, std::int64_t year = 2030) {
        const std::int64_t id = next_id++;
        // An empty national_rank is stored as NULL, which is how an unranked recruit enters the
        // tests.
        db.execute(
            "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
            "hometown, home_state, home_lat, home_lon, national_rank) "
            "VALUES (?1, ?2, 'rostered', 'R', 'R', 'C', 'R', 'R', ?3, 'X', 'NS', 0, 0, ?4)",
            id, program, year, national_rank);
        db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, ?3, 1)", id, program,
                   year);
        return id;
    }

    using Ranks = std::map<std::int64_t, std::int64_t>;
};

TEST(ClassPoints, FallWithTheNationalRank) {
    EXPECT_DOUBLE_EQ(class_points(1), 100.0);
    // Ranks below 1 are treated like rank 1, so no recruit is worth more than 100.
    EXPECT_DOUBLE_EQ(class_points(0), 100.0);
    EXPECT_DOUBLE_EQ(class_points(-4), 100.0);
    EXPECT_DOUBLE_EQ(class_points(2), 99.7);
    // The values fit 100 * 0.997^(rank - 1): rank 50 gives 100 * 0.997^49, about 86.31.
    EXPECT_NEAR(class_points(50), 86.31, 0.005);
    EXPECT_NEAR(class_points(101), 74.05, 0.005);
}

TEST_F(ClassRanks, NoRankedCommitmentMeansNoRanking) {
    EXPECT_FALSE(rank_recruiting_classes(db, 2030));
    // Neither an unranked recruit nor a ranked one of another year makes a ranking for 2030; the
    // result stays an empty optional, not a map of zeros.
    commit(1, std::nullopt);
    commit(2, 5, 2029);
    EXPECT_FALSE(rank_recruiting_classes(db, 2030));
    // Once one recruit counts, all programs are ranked. Programs 1 and 3 have no points and follow
    // by id.
    EXPECT_EQ(rank_recruiting_classes(db, 2029), (Ranks{{2, 1}, {1, 2}, {3, 3}}));
}

TEST_F(ClassRanks, DepthBeatsTwoStars) {
    // Two top recruits bring 100 + 99.7 = 199.7, while ranks 50, 60 and 70 bring about 251
    // together.
    commit(1, 1);
    commit(1, 2);
    commit(2, 50);
    commit(2, 60);
    commit(2, 70);
    commit(2, std::nullopt);  // earns nothing
    EXPECT_EQ(rank_recruiting_classes(db, 2030), (Ranks{{2, 1}, {1, 2}, {3, 3}}));
}

TEST_F(ClassRanks, TiesGoToTheLowerProgramId) {
    // The higher id commits first, so insertion order cannot produce the expected result by
    // chance.
    commit(3, 7);
    commit(2, 7);
    // Program 1 has nothing and ranks last.
    EXPECT_EQ(rank_recruiting_classes(db, 2030), (Ranks{{2, 1}, {3, 2}, {1, 3}}));
    db.execute("DELETE FROM commitments");
    // Rank 0 is worth the same 100 points as rank 1, which makes this a tie between different
    // stored ranks.
    commit(3, 0);
    commit(1, 1);
    EXPECT_EQ(rank_recruiting_classes(db, 2030), (Ranks{{1, 1}, {3, 2}, {2, 3}}));
}

// The kept class ranks of years that are over against the ranks counted afresh, as the commitments,
// the recruits' national ranks and the programs change under them.
struct KeptClassRanks : ClassRanks {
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
        // Walks the programs through their seasons, so a program without a season in that year is
        // not counted.
        for (const auto& row : db.query("SELECT program_id FROM seasons WHERE year = ?1", year)) {
            const auto program = row.get<std::int64_t>(0);
            const auto ranks = kept_class_ranks_of(db, program);
            const auto rank = ranks.find(year);
            // A missing rank is no failure here, because dropping it is the right answer to a
            // change. Callers that need the full set compare the returned count.
            if (rank == ranks.end()) continue;
            ++kept;
            EXPECT_TRUE(counted && counted->contains(program)) << step;
            // EXPECT_TRUE does not stop the test, so this repeats the condition before the
            // optional and the map are read.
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

    // The changes pile up in this order without being undone. The rank change has to precede the
    // deletion of the same recruit's commitment, or it would no longer touch a class. Several of
    // them really reorder a year: moving the recruit ranked 25 lifts program 2 from last to second
    // in 2029.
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
        // The count is ignored on purpose: after a change a rank may be gone, but one that is
        // still there must equal the fresh count.
        kept_as_counted(2028, step);
        kept_as_counted(2029, step);
        keep_class_ranks(db, 2030);
        // The expected count stays at its first value even after program 9 is added, since that
        // program has no season in these years.
        EXPECT_EQ(kept_as_counted(2028, step + " and kept again"), programs);
        EXPECT_EQ(kept_as_counted(2029, step + " and kept again"), programs);
    }
}

}  // namespace
}  // namespace bt
