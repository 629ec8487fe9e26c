/*
 * Builds worlds in in-memory saves and checks what creation leaves in the tables. The BuiltinWorld
 * tests share one world, so they may only read it. Two worlds are compared through dump_world,
 * whose text covers ids, values and row counts in one string comparison. The last test makes its
 * own save and stops the creation during the program inserts, to see that nothing of it remains.
 */
#include "app/world/create_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/world/ensure_world.hpp"
#include "app/world/seed_facilities.hpp"
#include "engine/finance/coach_salary.hpp"
#include "engine/json/write.hpp"
#include "engine/universe/universe_json.hpp"
#include "support/app_error.hpp"
#include "support/save_db.hpp"
#include "world_fixture.hpp"

namespace bt {
namespace {

std::int64_t count(db::Connection& db, const std::string& sql) { return db.query_value<std::int64_t>(sql); }

// Every row of the world's tables as one text, ids included.
std::string dump_world(db::Connection& db) {
    std::string out;
    for (const char* table : {"conferences", "programs", "coaches", "players", "facilities", "boosters", "game"}) {
        // The tables have different columns, so the order is given by column position. Without a
        // fixed order, two equal worlds could give different texts.
        for (const auto& row : db.query(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2")) {
            out += table;
            for (const db::Value& value : row.values()) {
                out += '|';
                // A column's type is known only at run time, so the types are tried in turn. NULL
                // is written as a word to keep it apart from an empty string; a value of another
                // type adds just its separator.
                if (const auto* i = std::get_if<std::int64_t>(&value))
                    out += std::to_string(*i);
                else if (const auto* d = std::get_if<double>(&value))
                    out += json::double_text(*d);
                else if (const auto* s = std::get_if<std::string>(&value))
                    out += *s;
                else if (std::holds_alternative<db::Null>(value))
                    out += "NULL";
            }
            out += '\n';
        }
    }
    return out;
}

// One built-in world made by create_world and ensure_world, as create_save makes it.
class BuiltinWorld : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the suite's first test, and not for each test.
    // create_world has to come first: on a save without programs, ensure_world would build the
    // world itself.
    static void SetUpTestSuite() {
        db_ = new db::Connection(test::memory_save_with_game(20270001));
        create_world(*db_, 20270001, 2027, builtin_universe());
        ensure_world(*db_);
    }
    static void TearDownTestSuite() {
        delete db_;
        db_ = nullptr;
    }
    static db::Connection& db() { return *db_; }

private:
    static inline db::Connection* db_ = nullptr;
};

TEST_F(BuiltinWorld, HasTheLeagueTheStaffsTheRostersAndThePool) {
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM conferences"), 31);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM programs"), 310);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM programs WHERE roster_limit = 34"), 310);
    // Each query counts the rows that break a rule, so the expected answer is 0 and the printed
    // SQL tells which rule failed. At prestige 60, for example, reserves must be 200000 + 20000 *
    // 60 = 1400000, and there must be 60 / 8 + 2 = 9 boosters, as integer division drops the
    // fraction.
    const char* per_program[] = {
        "SELECT COUNT(*) FROM programs p WHERE (SELECT COUNT(*) FROM players x WHERE x.program_id = p.id AND "
        "x.status = 'rostered') <> 34",
        "SELECT COUNT(*) FROM programs p WHERE (SELECT COUNT(*) FROM coaches c WHERE c.program_id = p.id) <> 4",
        "SELECT COUNT(*) FROM programs p WHERE (SELECT COUNT(*) FROM coaches c WHERE c.program_id = p.id AND "
        "c.role = 'head') <> 1",
        "SELECT COUNT(*) FROM programs p WHERE (SELECT COUNT(*) FROM facilities f WHERE f.program_id = p.id) <> 5",
        "SELECT COUNT(*) FROM programs WHERE reserves <> 200000 + 20000 * prestige",
        "SELECT COUNT(*) FROM programs p WHERE (SELECT COUNT(*) FROM boosters b WHERE b.program_id = p.id) <> "
        "p.prestige / 8 + 2",
        "SELECT COUNT(*) FROM programs WHERE primary_color IS NULL OR secondary_color IS NULL",
        "SELECT COUNT(*) FROM coaches WHERE role = 'head' AND program_id IS NOT NULL AND hired_year IS NULL",
        "SELECT COUNT(*) FROM facilities WHERE level NOT BETWEEN 0 AND 5 OR opened_year NOT BETWEEN 2010 AND 2027",
        "SELECT COUNT(*) FROM boosters WHERE enthusiasm NOT BETWEEN 40 AND 80 OR joined_year <> 2027 OR capacity % "
        "1000 <> 0",
    };
    for (const char* sql : per_program) EXPECT_EQ(count(db(), sql), 0) << sql;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM coaches WHERE program_id IS NULL"), 150);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM coaches WHERE program_id IS NULL AND role = 'assistant'"), 150);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT persona) FROM programs"), 3);
}

TEST_F(BuiltinWorld, EveryCoachHasHisFoundingSalary) {
    // Dividing by 3.0 keeps the fraction: ratings of 20, 20 and 21 average 20.33, where integer
    // division would give 20. With no WHERE clause, the free coaches are checked as well.
    for (const auto& row :
         db().query("SELECT (recruiting + scouting + development) / 3.0, role = 'head', salary FROM coaches")) {
        const auto [average, head, salary] = row.as<double, bool, std::int64_t>();
        EXPECT_EQ(salary, founding_salary(average, head)) << average;
    }
}

TEST_F(BuiltinWorld, GameRowKeepsTheFirstSeasonAndNamesTheUniverse) {
    const auto row = db().query_one(
        "SELECT year, phase, user_program_id, recruiting_week, signing_wave, universe, naming "
        "FROM game WHERE id = 1");
    EXPECT_EQ(row.get<std::int64_t>(0), 2027);
    EXPECT_EQ(row.get<std::string>(1), "preseason");
    EXPECT_EQ(row.get<std::optional<std::int64_t>>(2), std::nullopt);
    EXPECT_EQ(row.get<std::int64_t>(3), 0);
    EXPECT_EQ(row.get<std::int64_t>(4), 0);
    EXPECT_EQ(row.get<std::string>(5), "Fictional D1");
    EXPECT_EQ(row.get<std::string>(6), json::write_text(serialize_naming(default_naming())));
}

TEST_F(BuiltinWorld, NothingOfTheFoundingYearIsLeftBehind) {
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM players WHERE status IN ('recruit', 'unsigned', 'departed')"), 0);
    for (const char* table : {"commitments", "recruit_pitches", "scouting_reports", "games", "seasons"}) {
        EXPECT_EQ(count(db(), std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
    // Every program has its freshmen of the founding class.
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT program_id) FROM players WHERE hs_class = 2026"), 310);
}

// A save without programs is given the built-in world on open; with the same seed it is the world
// that creation makes.
TEST_F(BuiltinWorld, OpeningAnEmptySaveMakesTheSameWorld) {
    db::Connection empty = test::memory_save_with_game(20270001);
    ensure_world(empty);
    // The game rows differ only in their creation times.
    empty.execute("UPDATE game SET created_at = ?1", db().query_value<std::string>("SELECT created_at FROM game"));
    EXPECT_EQ(dump_world(empty), dump_world(db()));

    // Seed and universe both differ here. A dump that came out the same for any world would pass
    // the comparison above, but not this one.
    db::Connection other = test::memory_save_with_game(20270002);
    create_world(other, 20270002, 2027, test::small_universe());
    EXPECT_NE(dump_world(other), dump_world(db()));
}

TEST(CreateWorld, AFailureLeavesNoHalfWrittenWorld) {
    db::Connection db = test::memory_save_with_game(5);
    const Universe universe = test::small_universe();
    // The trigger stops the insert of the sixth program, index 5. ABORT undoes only the failing
    // statement and leaves an open transaction open, so rows written earlier disappear only
    // through a rollback. The school name is pasted between single quotes and so must not contain
    // one.
    db.execute_script("CREATE TEMP TRIGGER boom BEFORE INSERT ON programs WHEN NEW.school = '" +
                      universe.programs[5].school + "' BEGIN SELECT RAISE(ABORT, 'boom'); END;");
    EXPECT_EQ(test::error_text([&] { create_world(db, 5, 2027, universe); }), "database error: boom");
    for (const char* table : {"conferences", "programs", "coaches", "players", "facilities", "boosters"}) {
        EXPECT_EQ(count(db, std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
    // The game row was there before the call and stays, but its universe must still be NULL.
    EXPECT_EQ(db.query_value<std::optional<std::string>>("SELECT universe FROM game"), std::nullopt);
    // A transaction left open would make the caller's next BEGIN fail.
    EXPECT_FALSE(db.in_transaction());
}

}  // namespace
}  // namespace bt
