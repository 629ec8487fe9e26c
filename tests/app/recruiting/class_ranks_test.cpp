#include "app/recruiting/class_ranks.hpp"

#include <gtest/gtest.h>

#include "support/test_save.hpp"

namespace bt {
namespace {

struct ClassRanks : ::testing::Test {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    std::int64_t next_id = 100;

    // A recruit of `year` with this national rank (none: unranked), committed to `program`.
    void commit(std::int64_t program, std::optional<std::int64_t> national_rank, std::int64_t year = 2030) {
        const std::int64_t id = next_id++;
        db.execute(
            "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
            "hometown, home_state, home_lat, home_lon, national_rank) "
            "VALUES (?1, ?2, 'rostered', 'R', 'R', 'C', 'R', 'R', ?3, 'X', 'NS', 0, 0, ?4)",
            id, program, year, national_rank);
        db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, ?3, 1)", id, program,
                   year);
    }

    using Ranks = std::map<std::int64_t, std::int64_t>;
};

TEST(ClassPoints, FallWithTheNationalRank) {
    EXPECT_DOUBLE_EQ(class_points(1), 100.0);
    EXPECT_DOUBLE_EQ(class_points(0), 100.0);
    EXPECT_DOUBLE_EQ(class_points(-4), 100.0);
    EXPECT_DOUBLE_EQ(class_points(2), 99.7);
    EXPECT_NEAR(class_points(50), 86.31, 0.005);
    EXPECT_NEAR(class_points(101), 74.05, 0.005);
}

TEST_F(ClassRanks, NoRankedCommitmentMeansNoRanking) {
    EXPECT_FALSE(rank_recruiting_classes(db, 2030));
    commit(1, std::nullopt);
    commit(2, 5, 2029);
    EXPECT_FALSE(rank_recruiting_classes(db, 2030));
    EXPECT_EQ(rank_recruiting_classes(db, 2029), (Ranks{{2, 1}, {1, 2}, {3, 3}}));
}

TEST_F(ClassRanks, DepthBeatsTwoStars) {
    commit(1, 1);
    commit(1, 2);
    commit(2, 50);
    commit(2, 60);
    commit(2, 70);
    commit(2, std::nullopt);  // earns nothing
    EXPECT_EQ(rank_recruiting_classes(db, 2030), (Ranks{{2, 1}, {1, 2}, {3, 3}}));
}

TEST_F(ClassRanks, TiesGoToTheLowerProgramId) {
    commit(3, 7);
    commit(2, 7);
    // Program 1 has nothing and ranks last.
    EXPECT_EQ(rank_recruiting_classes(db, 2030), (Ranks{{2, 1}, {3, 2}, {1, 3}}));
    db.execute("DELETE FROM commitments");
    commit(3, 0);
    commit(1, 1);
    EXPECT_EQ(rank_recruiting_classes(db, 2030), (Ranks{{1, 1}, {3, 2}, {2, 3}}));
}

}  // namespace
}  // namespace bt
