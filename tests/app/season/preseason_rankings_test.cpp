/*
 * Checks how rosters and prestige become one stored ranking per year. Each test shapes the
 * programs in the fixture's database, calls rank_preseason and reads the rows back in rank order.
 * Power and the four units are stored in tenths, so 600 means 60.0, while the order comes from a
 * key that also weighs prestige. The later tests cover when the call does nothing and what a
 * failed write leaves behind.
 */
#include "app/season/season_start.hpp"

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// The fields follow the column order of the query in `rankings`; all have the same type, so a
// swapped pair would compile unnoticed. The defaulted comparison covers every field, which lets
// one check compare a whole row.
struct Ranking {
    std::int64_t program_id, rank, power, lineup, defense, rotation, bullpen;
    friend bool operator==(const Ranking&, const Ranking&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it a
// Ranking would print as raw bytes.
void PrintTo(const Ranking& r, std::ostream* os) {
    *os << "{" << r.program_id << " #" << r.rank << " " << r.power << " " << r.lineup << " " << r.defense << " "
        << r.rotation << " " << r.bullpen << "}";
}

// The test save (preseason of 2030): programs 1 (prestige 60) and 2 (prestige 40) have a few players,
// too few to field a team; program 3 has none.
class RankPreseasonTest : public test::SaveFixture {
protected:
    std::vector<Ranking> rankings(std::int64_t year = 2030) {
        std::vector<Ranking> result;
        for (const db::Row& row : db.query("SELECT program_id, rank, power, lineup, defense, rotation, bullpen "
                                           "FROM preseason_rankings WHERE year = ?1 ORDER BY rank",
                                           year)) {
            const auto [p, r, pw, l, d, ro, b] = row.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                                        std::int64_t, std::int64_t, std::int64_t>();
            result.push_back(Ranking{p, r, pw, l, d, ro, b});
        }
        return result;
    }

    // A program with a full team whose every rating is `tenths`.
    void add_program(std::int64_t id, std::int64_t prestige, std::int32_t tenths) {
        db.execute(
            "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit) "
            "VALUES (?1, 2, 'School ' || ?1, 'Team', 'City', 'ST', 33.0, -88.0, ?2, 34)",
            id, prestige);
        test::insert_team(db, id, id * 100);
        // Hitters and pitchers are rated on different columns, so each group has its own update.
        // With all ratings equal, any weighted average of them is again `tenths`, so the expected
        // values don't depend on the weights.
        db.execute(
            "UPDATE players SET contact = ?2, power = ?2, eye = ?2, speed = ?2, c_glove = ?2, if_glove = ?2, "
            "of_glove = ?2, arm = ?2 WHERE program_id = ?1 AND position NOT IN ('SP', 'RP')",
            id, tenths);
        db.execute(
            "UPDATE players SET stamina = ?2, fastball = ?2, offspeed = ?2, control = ?2, iq = ?2 "
            "WHERE program_id = ?1 AND position IN ('SP', 'RP')",
            id, tenths);
    }
};

TEST_F(RankPreseasonTest, ShortRostersRankByPrestige) {
    // The keys noted in these tests fit power + 0.04 * (prestige - 50): 20 + 0.4 = 20.4 for
    // program 1 and 20 - 0.4 = 19.6 for program 2.
    rank_preseason(db);
    // Both rate 20 in every unit; prestige orders them (keys 20.4 and 19.6). Program 3 has no players.
    EXPECT_EQ(rankings(), (std::vector<Ranking>{{1, 1, 200, 200, 200, 200, 200}, {2, 2, 200, 200, 200, 200, 200}}));
}

TEST_F(RankPreseasonTest, PrestigeNudgesTheOrderNotThePower) {
    add_program(4, 90, 600);  // power 60.0, key 61.6
    add_program(5, 20, 610);  // power 61.0, key 59.8
    rank_preseason(db);
    const auto r = rankings();
    ASSERT_EQ(r.size(), 4U);
    // Prestige 90 adds 1.6 to program 4 and prestige 20 takes 1.2 from program 5, so the weaker
    // team leads while both stored powers stay as rated.
    EXPECT_EQ(r[0], (Ranking{4, 1, 600, 600, 600, 600, 600}));
    EXPECT_EQ(r[1], (Ranking{5, 2, 610, 610, 610, 610, 610}));
    EXPECT_EQ(r[2].program_id, 1);
    EXPECT_EQ(r[3].program_id, 2);
}

TEST_F(RankPreseasonTest, EqualKeysRankByProgramId) {
    db.execute("UPDATE programs SET prestige = 50");
    // Program 9 goes in before 7, so a tie broken by order of insertion would fail.
    add_program(9, 50, 550);
    add_program(7, 50, 550);
    rank_preseason(db);
    const auto r = rankings();
    ASSERT_EQ(r.size(), 4U);
    EXPECT_EQ(r[0].program_id, 7);
    EXPECT_EQ(r[1].program_id, 9);
    EXPECT_EQ(r[2].program_id, 1);
    EXPECT_EQ(r[3].program_id, 2);
    // Tied programs still get ranks of their own, 1 to 4, with none shared or skipped.
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].rank, static_cast<std::int64_t>(i) + 1);
}

TEST_F(RankPreseasonTest, OnlyInAPreseasonWithoutARanking) {
    db.execute("UPDATE game SET phase = 'regular_season' WHERE id = 1");
    rank_preseason(db);
    EXPECT_TRUE(rankings().empty());

    db.execute("UPDATE game SET phase = 'preseason' WHERE id = 1");
    // These rosters would rate 200, so a row of ones shows at once if the call replaces it or adds
    // to it.
    db.execute(
        "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
        "VALUES (2030, 2, 1, 1, 1, 1, 1, 1)");
    rank_preseason(db);
    EXPECT_EQ(rankings(), (std::vector<Ranking>{{2, 1, 1, 1, 1, 1, 1}}));

    // Another year's ranking does not count.
    db.execute("UPDATE game SET year = 2031 WHERE id = 1");
    // The row for 2030 is still in the table, so the check for an existing ranking has to go by
    // the game's current year.
    rank_preseason(db);
    EXPECT_EQ(rankings(2031).size(), 2U);
}

// A failed write must not leave a partial ranking behind, which would freeze as the year's ranking.
TEST_F(RankPreseasonTest, FailedWriteLeavesTheYearUnranked) {
    // Rank 1 is let through and rank 2 aborts, so the write can fail with part of the ranking
    // already in.
    db.execute_script(
        "CREATE TEMP TRIGGER refuse_second AFTER INSERT ON preseason_rankings WHEN NEW.rank = 2 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    EXPECT_EQ(test::error_text([&] { rank_preseason(db); }), "database error: disk full");
    EXPECT_TRUE(rankings().empty());
    // The connection must be out of its transaction as well, since the retry below runs on the
    // same one.
    EXPECT_FALSE(db.in_transaction());

    db.execute_script("DROP TRIGGER refuse_second;");
    rank_preseason(db);
    EXPECT_EQ(rankings().size(), 2U);
}

}  // namespace
}  // namespace bt
