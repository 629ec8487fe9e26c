/*
 * Tests how a recruiting class is created and ranked in the database. start_recruiting_class
 * derives the class size from the open roster spots, writes the generated players with stars and
 * ranks, and sets the game to recruiting week 1; rank_recruits works out the ranks of a stored
 * class again. Expected values come from the engine functions run with the same seed, from counts
 * worked by hand or from a second save. Several tests leave a transaction uncommitted, so its
 * changes vanish at the end of the scope.
 */
#include "app/recruiting/recruiting_cycle.hpp"

#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "app/db/transaction.hpp"
#include "app/recruiting/world_loader.hpp"
#include "engine/recruiting/class/class_generation.hpp"
#include "engine/recruiting/ranking.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"
#include "support/world.hpp"

namespace bt {
namespace {

// The test save (seed 7, year 2030) holds five rostered players under three roster limits of 34, so
// 97 spots are open and the class has 121 recruits.
struct RecruitingClassStart : ::testing::Test {
    // Members are initialised in this order, and it matters: the save is built on the session, and
    // db refers to the save's connection.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();

    std::int64_t count(const std::string& sql) { return db.query_value<std::int64_t>(sql); }

    std::int64_t start(std::int64_t seed = 7, std::int64_t year = 2030) {
        // The highest id before the class is written, so id > result selects the new recruits.
        // COALESCE turns an empty table into 0. If the call below throws, the commit is skipped.
        const std::int64_t before = count("SELECT COALESCE(MAX(id), 0) FROM players");
        db::Transaction tx(db);
        start_recruiting_class(db, seed, year);
        tx.commit();
        return before;
    }

    // The class's stored rows, every column but the id, in generation order.
    std::vector<std::vector<db::Value>> class_rows(std::int64_t year = 2030) {
        std::vector<std::vector<db::Value>> rows;
        for (const auto& row : db.query("SELECT * FROM players WHERE status = 'recruit' AND hs_class = ?1 AND stars "
                                        "IS NOT NULL ORDER BY id",
                                        year)) {
            // Starting at begin() + 1 drops the id, which depends on the rows already stored. This
            // relies on id being the first column of players.
            rows.emplace_back(row.values().begin() + 1, row.values().end());
        }
        return rows;
    }
};

TEST_F(RecruitingClassStart, WritesTheGeneratedClassWithStarsRanksAndWeekOne) {
    // Values other than the expected 1 and 0, so that the reset checked at the end is visible.
    db.execute("UPDATE game SET recruiting_week = 3, signing_wave = 2");
    const std::int64_t before = start();
    const recruiting::RecruitingClass expected =
        recruiting::generate_recruiting_class(test::world_data(), 7, 2030, 121);

    const auto rows = db.query(
        "SELECT id, program_id, status, first_name, last_name, position, hs_class, hometown, potential, stars, "
        "national_rank, position_rank, contact IS NULL, stamina IS NULL FROM players WHERE id > ?1 ORDER BY id",
        before);
    ASSERT_EQ(rows.size(), 121U);
    // Indexed directly by stars, 1 to 5, so slot 0 stays 0. The expected counts are differences of
    // the bounds below: 4 with five stars, then 15 - 4 = 11, 42 - 15 = 27, 85 - 42 = 43 and 121 -
    // 85 = 36 with one.
    std::array<int, 6> by_stars{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const GeneratedPlayer& player = expected.players[i];
        EXPECT_EQ(row.get<std::optional<std::int64_t>>(1), std::nullopt);
        EXPECT_EQ(row.get<std::string>(2), "recruit");
        EXPECT_EQ(row.get<std::string>(3), player.first_name);
        EXPECT_EQ(row.get<std::string>(4), player.last_name);
        EXPECT_EQ(row.get<std::string>(5), to_text(player.position));
        EXPECT_EQ(row.get<std::int64_t>(6), 2030);
        EXPECT_EQ(row.get<std::string>(7), player.hometown);
        EXPECT_EQ(row.get<std::string>(8), to_text(player.potential));
        EXPECT_EQ(row.get<std::int64_t>(9), expected.stars[i]);
        EXPECT_TRUE(row.get<std::optional<std::int64_t>>(10).has_value());
        EXPECT_TRUE(row.get<std::optional<std::int64_t>>(11).has_value());
        EXPECT_EQ(row.get<bool>(12), is_pitcher(player.position));   // a pitcher has no hitting ratings
        EXPECT_EQ(row.get<bool>(13), !is_pitcher(player.position));  // a hitter no pitching ratings
        ++by_stars[static_cast<std::size_t>(row.get<std::int64_t>(9))];
    }
    // Bounds round(0.03 n) = 4, round(0.12 n) = 15, round(0.35 n) = 42, round(0.70 n) = 85.
    EXPECT_EQ(by_stars, (std::array<int, 6>{0, 36, 43, 27, 11, 4}));
    // Together with the maximum of 121 checked next, 121 different positive ranks must run from 1
    // to 121 without gaps or repeats.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT national_rank) FROM players WHERE id > " + std::to_string(before)), 121);
    EXPECT_EQ(count("SELECT MAX(national_rank) FROM players"), 121);
    EXPECT_EQ(count("SELECT recruiting_week FROM game"), 1);
    EXPECT_EQ(count("SELECT signing_wave FROM game"), 0);
}

TEST_F(RecruitingClassStart, ClassSizeFollowsTheOpenSpots) {
    // Limit 2 leaves 0 + 0 + 2 = 2 spots, limit 3 leaves 0 + 1 + 3 = 4 and limit 4 leaves 1 + 2 +
    // 4 = 7. The expected sizes agree with 1.25 recruits per spot, rounded: 2.5 to 3, exactly 5,
    // and 8.75 to 9.
    struct Case {
        std::int64_t roster_limit;  // of every program
        std::size_t recruits;
    };
    // Rostered 3, 2 and 0: spots max(0, limit - rostered) summed.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 5}, {4, 9}};
    for (const auto& c : cases) {
        // Not committed, so the limit, the week and the class are undone at the end of each round
        // and the next case starts from the same save.
        db::Transaction outer(db);
        db.execute("UPDATE programs SET roster_limit = ?1", c.roster_limit);
        db.execute("UPDATE game SET recruiting_week = 0");
        start_recruiting_class(db, 7, 2030);
        EXPECT_EQ(class_rows().size(), c.recruits) << "limit " << c.roster_limit;
        // The week moves to 1 even when no spot is open and the class is empty.
        EXPECT_EQ(count("SELECT recruiting_week FROM game"), 1) << "limit " << c.roster_limit;
        // With n = 1 the star bounds round to 0, 0, 0 and 1, so the only recruit falls into the
        // two-star group.
        if (c.recruits == 1) {
            EXPECT_EQ(count("SELECT MAX(stars) FROM players"), 2) << "a class of one";
        }
    }
}

TEST_F(RecruitingClassStart, TheSameSeedYearAndSpotsWriteTheSameRows) {
    Session other_session;
    test::TestSave other{other_session, "other-save"};
    start();
    db::Transaction tx(other.db());
    start_recruiting_class(other.db(), 7, 2030);
    tx.commit();
    const auto rows = class_rows();
    ASSERT_EQ(rows.size(), 121U);
    std::vector<std::vector<db::Value>> other_rows;
    for (const auto& row : other.db().query("SELECT * FROM players WHERE stars IS NOT NULL ORDER BY id"))
        other_rows.emplace_back(row.values().begin() + 1, row.values().end());
    EXPECT_EQ(rows, other_rows);

    // Another seed or year draws another class.
    db::Transaction again(db);
    // The first class has to go, or class_rows would return both and the comparison would differ
    // for that reason alone.
    db.execute("DELETE FROM players WHERE stars IS NOT NULL");
    start_recruiting_class(db, 8, 2030);
    EXPECT_NE(class_rows(), rows);
}

TEST_F(RecruitingClassStart, ASaveWithoutProgramsFailsAndKeepsItsRows) {
    db.execute("PRAGMA foreign_keys = 0");
    db.execute("DELETE FROM programs");
    const std::string error = test::error_text([&] { start(); });
    EXPECT_EQ(error.rfind("database error: ", 0), 0U) << error;
    // The save begins with six players, five of them rostered, and the failed start adds none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM players"), 6);
    EXPECT_EQ(count("SELECT recruiting_week FROM game"), 0);
}

TEST_F(RecruitingClassStart, RanksAreTheClassRanksOfTheStoredClass) {
    start();
    rank_recruits(db, 7, 2030);  // ranking again changes nothing
    const auto recruits = load_class_recruits(db, 2030);
    const recruiting::ClassRanks ranks = recruiting::rank_class_recruits(7, recruits);
    // Entry i of both rank lists belongs to recruits[i], so the stored row is fetched by that
    // recruit's id.
    for (std::size_t i = 0; i < recruits.size(); ++i) {
        const auto [national, position] =
            db.query_one("SELECT national_rank, position_rank FROM players WHERE id = ?1", recruits[i].id)
                .as<std::int64_t, std::int64_t>();
        EXPECT_EQ(national, static_cast<std::int64_t>(ranks.national[i]));
        EXPECT_EQ(position, static_cast<std::int64_t>(ranks.position[i]));
    }
}

TEST_F(RecruitingClassStart, RankingIsAllOrNothing) {
    start();
    // Clears the ranks so that anything a failed run leaves behind shows up in the count.
    db.execute("UPDATE players SET national_rank = NULL, position_rank = NULL");
    const std::int64_t last = count("SELECT MAX(id) FROM players");
    // In SQLite, ABORT undoes only the failing statement and leaves a surrounding transaction
    // open. Ranks already written for other recruits must therefore be rolled back by
    // rank_recruits, which must also leave no transaction open.
    db.execute("CREATE TEMP TRIGGER refuse_last BEFORE UPDATE OF national_rank ON players WHEN NEW.id = " +
               std::to_string(last) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_EQ(test::error_text([&] { rank_recruits(db, 7, 2030); }), "database error: refused");
    EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE national_rank IS NOT NULL"), 0);
    EXPECT_FALSE(db.in_transaction());
}

TEST_F(RecruitingClassStart, AnEmptyClassRanksNothing) {
    // The save has no recruits of 2031; the call returns without an error and writes no rank.
    rank_recruits(db, 7, 2031);
    EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE national_rank IS NOT NULL"), 0);
}

}  // namespace
}  // namespace bt
