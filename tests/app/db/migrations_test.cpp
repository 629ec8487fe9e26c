/*
 * Builds save files at chosen schema versions, brings them forward and checks which rows, columns
 * and constraints come out. The SaveDb tests open whole saves and look at versions, refusals and a
 * retry after a failure. The DataMigration tests take one step each: at() builds the version
 * before, SQL adds rows in that version's layout, migrate runs to the number at the end of the
 * test's name, and the result is read back. The rows have to be in place before migrate runs,
 * since it works on what it finds.
 */
#include "app/db/migrations.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "support/app_error.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"

namespace bt::db {
namespace {

using test::error_text;

// GoogleTest makes a new fixture for each test, so each has a folder of its own, and path() names
// the same file throughout a test, which lets it close a save and open it again. The connections
// are locals of the test body and so close before home_ goes.
class SaveDb : public ::testing::Test {
protected:
    std::filesystem::path path() const { return home_.path() / "save.sqlite"; }
    static std::int64_t count(Connection& conn, const std::string& sql) { return conn.query_value<std::int64_t>(sql); }
    // The first column of every row, as text.
    static std::vector<std::string> texts(Connection& conn, const std::string& sql) {
        std::vector<std::string> out;
        // A NULL in the first column is an error here. Since || gives NULL when one side is NULL,
        // the queries below wrap nullable columns in COALESCE.
        for (const Row& row : conn.query(sql)) out.push_back(row.get<std::string>(0));
        return out;
    }

    test::TempHome home_{/*fix=*/false};
};

TEST_F(SaveDb, NewFileReachesTheLastVersionWithThePragmasSet) {
    Connection conn = open_save_db(path());
    EXPECT_EQ(schema_version(conn), kSchemaVersion);
    EXPECT_EQ(conn.query_value<std::string>("PRAGMA journal_mode"), "wal");
    // The journal mode is kept in the file, but this setting and foreign_keys belong to the
    // connection, so each open has to set them again.
    EXPECT_EQ(count(conn, "PRAGMA synchronous"), 1);  // NORMAL
    EXPECT_EQ(count(conn, "PRAGMA foreign_keys"), 1);
    EXPECT_FALSE(conn.in_transaction());
}

TEST_F(SaveDb, OpeningACurrentSaveRunsNothing) {
    // The temporary connection closes at the end of this line, so the save is opened anew below.
    // The row shows whether that second open left the tables alone.
    open_save_db(path()).execute_script("INSERT INTO conferences (id, name, abbrev) VALUES (1, 'A', 'A')");
    Connection conn = open_save_db(path());
    EXPECT_EQ(schema_version(conn), kSchemaVersion);
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM conferences"), 1);
}

TEST_F(SaveDb, AnOlderSaveIsBroughtUpToDateKeepingItsRows) {
    {
        // The block closes this connection before the save is opened again and brought forward.
        // Version 20 still has the midweek column and the restricted_funds table, both gone by the
        // last version.
        Connection old = test::save_at_version(path(), 20);
        test::insert_small_world(old);
        old.execute("UPDATE programs SET midweek = 'bench' WHERE id = 1");
        old.execute("INSERT INTO restricted_funds (program_id, kind, amount) VALUES (1, 'stadium', 500)");
    }
    Connection conn = open_save_db(path());
    EXPECT_EQ(schema_version(conn), kSchemaVersion);
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM players"), 3);
    EXPECT_EQ(conn.query_value<std::string>("SELECT school FROM programs WHERE id = 2"), "South Tech");
    EXPECT_FALSE(has_column(conn, "programs", "midweek"));
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'restricted_funds'"), 0);
    EXPECT_EQ(count(conn, "SELECT reserves FROM programs WHERE id = 1"), 500);
}

TEST_F(SaveDb, DamagedFilesAreRefused) {
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path&)> make;
        std::string error;
    };
    // user_version holds the schema version, and one below 0 or above kSchemaVersion is refused.
    // The 99 has to stay above kSchemaVersion for its case to mean anything. The first file has no
    // SQLite header, and that SQLite error is reported as damage too.
    const std::vector<Case> cases = {
        {"not a database", [](const auto& p) { std::ofstream(p) << std::string(4096, 'x'); },
         "save file is damaged: file is not a database"},
        {"a newer schema",
         [](const auto& p) { test::save_at_version(p, kSchemaVersion).execute("PRAGMA user_version = 99"); },
         "save file is damaged: schema version 99 is newer than this game knows"},
        {"a negative schema", [](const auto& p) { test::save_at_version(p, 3).execute("PRAGMA user_version = -1"); },
         "save file is damaged: schema version -1 is not valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = home_.path() / (c.name + ".sqlite");
        c.make(file);
        // A refused file must stay as it was found; a change of size would show that the open had
        // begun to write to it.
        const auto before = std::filesystem::file_size(file);
        EXPECT_EQ(error_text([&] { open_save_db(file); }), c.error);
        EXPECT_EQ(std::filesystem::file_size(file), before);
    }
}

TEST_F(SaveDb, ReadOnlyOpensAnyVersionAndNeverCreates) {
    EXPECT_EQ(error_text([&] { open_save_readonly(path()); }), "database error: unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(path()));
    test::save_at_version(path(), 23);
    Connection reader = open_save_readonly(path());
    // Opening for reading does not migrate: the save stays at 23, before the column that version
    // 24 adds.
    EXPECT_EQ(schema_version(reader), 23);
    EXPECT_TRUE(has_column(reader, "game", "name"));
    EXPECT_FALSE(has_column(reader, "game", "universe"));
    EXPECT_FALSE(has_column(reader, "no_such_table", "name"));
    // The name is compared as a value. Pasted into the SQL text it would close the quote, make the
    // condition true and report a column that does not exist.
    EXPECT_FALSE(has_column(reader, "game", "name' OR 1 = 1 --"));
}

TEST_F(SaveDb, HasColumnFollowsTheVersion) {
    Connection conn = test::save_at_version(path(), 23);
    EXPECT_FALSE(has_column(conn, "game", "universe"));
    // migrate stops at the version it is given, which the single-step tests below depend on.
    migrate(conn, 24);
    EXPECT_TRUE(has_column(conn, "game", "universe"));
}

TEST_F(SaveDb, AFailingMigrationKeepsThePreviousVersionAndIsRetried) {
    {
        Connection old = test::save_at_version(path(), 25);
        test::insert_small_world(old);
        // The step to 26 updates budgets, so the trigger makes it fail. RAISE(ABORT) gives the
        // text 'refused' that the open then reports.
        old.execute_script(R"sql(
            INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps,
                university, salaries, scholarships, upkeep, travel, restricted, projects)
            VALUES (1, 2029, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 1000);
            INSERT INTO restricted_funds (program_id, kind, amount) VALUES (1, 'stadium', 50);
            CREATE TRIGGER refuse BEFORE UPDATE ON budgets BEGIN SELECT RAISE(ABORT, 'refused'); END;
        )sql");
    }
    EXPECT_EQ(error_text([&] { open_save_db(path()); }), "database error: refused");
    {
        // A read-only open shows what the failed try left without starting another. The old
        // version, both old structures and the unchanged 1000 mean that the step was undone as a
        // whole.
        Connection old = open_save_readonly(path());
        EXPECT_EQ(schema_version(old), 25);
        EXPECT_TRUE(has_column(old, "budgets", "restricted"));
        EXPECT_TRUE(has_column(old, "restricted_funds", "amount"));
        EXPECT_EQ(count(old, "SELECT projects FROM budgets"), 1000);
    }
    // The file is at 25 already, so this opens it with its rows and takes the trigger away.
    test::save_at_version(path(), 25).execute("DROP TRIGGER refuse");
    Connection conn = open_save_db(path());
    EXPECT_EQ(schema_version(conn), kSchemaVersion);
    EXPECT_EQ(count(conn, "SELECT projects FROM budgets"), 1300);
}

// The migrations that move data, each run on a save built to the version before it.
class DataMigration : public SaveDb {
protected:
    // The connection stays open for the whole test, with the small world's programs 1 and 2 and
    // players 1 to 3 in place, because the rows the tests add refer to them.
    Connection at(std::int64_t version) {
        Connection conn = test::save_at_version(path(), version);
        test::insert_small_world(conn);
        return conn;
    }
};

TEST_F(DataMigration, FacilityAgesAndTheSetupKind13) {
    Connection conn = at(12);
    conn.execute_script(R"sql(
        INSERT INTO facilities (program_id, kind, level) VALUES (1, 'stadium', 2), (2, 'field', 1), (1, 'indoor', 0);
        INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) VALUES
            (1, 'order', 1, 1, 'C'), (1, 'rotation', 1, 2, NULL), (1, 'closer', 1, 2, NULL);
    )sql");
    // Refused before the step and accepted at the end of the test: the same insert on both sides
    // shows that the step is what allows 'setup'.
    EXPECT_EQ(error_text([&] { conn.execute("INSERT INTO lineup_cards VALUES (1, 'setup', 1, 2, NULL)"); }),
              "database error: CHECK constraint failed: kind IN ('order', 'rotation', 'closer')");
    migrate(conn, 13);
    // year - ((program_id * 7 + code point of the kind's first letter) mod 18)
    const std::vector<std::tuple<std::int64_t, std::string, std::int64_t>> expected = {
        {1, "stadium", 2030 - (7 + 's') % 18},  // 2016
        {2, "field", 2030 - (14 + 'f') % 18},   // 2022
        {1, "indoor", 2030 - (7 + 'i') % 18},   // 2026
    };
    // Nothing random goes into the year, so it comes out the same whenever the step runs on the
    // same save. For the stadium, 's' is 115: 7 + 115 = 122, 122 mod 18 = 14, and 2030 - 14 =
    // 2016.
    for (const auto& [program, kind, year] : expected) {
        EXPECT_EQ(conn.query_value<std::int64_t>(
                      "SELECT opened_year FROM facilities WHERE program_id = ?1 AND kind = ?2", program, kind),
                  year);
    }
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM lineup_cards"), 3);
    EXPECT_EQ(conn.query_value<std::optional<std::string>>(
                  "SELECT position FROM lineup_cards WHERE kind = 'order' AND slot = 1"),
              "C");
    conn.execute("INSERT INTO lineup_cards VALUES (1, 'setup', 1, 2, NULL)");
}

TEST_F(DataMigration, FieldingTotalsFromTheSurvivingLines14) {
    Connection conn = at(13);
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM player_seasons"), 0);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES
            (1, 2029, 1, 'regular', 1, 2), (2, 2029, 2, 'regular', 2, 1), (3, 2030, 1, 'regular', 1, 2);
        INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples,
                                   hr, rbi, bb, so, hbp, sb, cs, sf) VALUES
            (1, 1, 1, 1, 'C', 4, 4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
            (2, 1, 1, 1, 'C', 5, 4, 1, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0),
            (1, 3, 2, 1, 'SS', 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
            (2, 3, 2, 9, '', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
            (3, 1, 1, 1, 'C', 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        INSERT INTO player_seasons (player_id, year, program_id, g, pa) VALUES (1, 2029, 1, 2, 9), (3, 2029, 2, 2, 4);
    )sql");
    // Player 1 has a pa of 4 + 5 = 9 over 2 games and player 3 has 3 + 1 = 4 over 2, just as their
    // season rows say, so both seasons are complete. Player 3's line without a position counts
    // toward that match, though not toward the fielding row.
    migrate(conn, 14);
    const std::vector<std::string> rows = texts(
        conn,
        "SELECT player_id || ' ' || year || ' ' || program_id || ' ' || position || ' ' || g || ' ' || pa || ' ' || "
        "outs || ' ' || po || ' ' || a || ' ' || e || ' ' || oaa || ' ' || fld "
        "FROM player_fielding ORDER BY player_id, year, position");
    // The 2030 line has no closed season; the line without a position is skipped.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 2029 1 C 2 9 0 0 0 0 0 0", "3 2029 2 SS 1 3 0 0 0 0 0 0"}));
    EXPECT_EQ(count(conn, "SELECT fo + po + a + e + oaa + fld FROM batting_lines WHERE game_id = 1 AND player_id = 1"),
              0);
}

TEST_F(DataMigration, APartlyPrunedSeasonGetsNoFieldingRows14) {
    Connection conn = at(13);
    // Player 3's season had two games; the lines of the second were pruned when the season closed.
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES
            (1, 2029, 1, 'regular', 1, 2), (2, 2029, 2, 'regular', 2, 2);
        INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples,
                                   hr, rbi, bb, so, hbp, sb, cs, sf) VALUES
            (1, 3, 2, 1, 'SS', 4, 4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
            (1, 1, 1, 1, 'C', 4, 4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
        INSERT INTO player_seasons (player_id, year, program_id, g, pa) VALUES (3, 2029, 2, 2, 8), (1, 2029, 1, 1, 4);
    )sql");
    // Player 3 has one line with a pa of 4 left of a season of 2 games and 8. A total from it
    // would be too low, so no row is written. Player 1's line accounts for his whole season, so he
    // gets his row.
    migrate(conn, 14);
    EXPECT_EQ(texts(conn, "SELECT player_id || ' ' || position || ' ' || g || ' ' || pa FROM player_fielding"),
              std::vector<std::string>{"1 C 1 4"});
}

TEST_F(DataMigration, APartlyPrunedSeasonKeepsNoBattersHit17) {
    Connection conn = at(16);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES
            (1, 2029, 1, 'regular', 1, 2), (2, 2029, 2, 'regular', 2, 2);
        INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr) VALUES
            (1, 2, 1, 0, 18, 25, 90, 5, 2, 2, 1, 6, 2, 0);
        -- His season also had game 2 (15 outs), whose lines were pruned.
        INSERT INTO player_seasons (player_id, year, program_id, p_g, p_outs) VALUES (2, 2029, 1, 2, 33);
    )sql");
    // The surviving line has 18 outs against the season's 33, so its hbp of 2 is a part at best,
    // and p_hbp stays 0 rather than show a number that may be too low.
    migrate(conn, 17);
    EXPECT_EQ(count(conn, "SELECT p_hbp FROM player_seasons WHERE player_id = 2"), 0);
}

TEST_F(DataMigration, NoClosedSeasonLeavesFieldingEmpty14) {
    Connection conn = at(13);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (1, 2030, 1, 'regular', 1, 2);
        INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples,
                                   hr, rbi, bb, so, hbp, sb, cs, sf) VALUES
            (1, 1, 1, 1, 'C', 4, 4, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    )sql");
    migrate(conn, 14);
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM player_fielding"), 0);
}

TEST_F(DataMigration, DevelopmentRowsReadEmptyRatings15) {
    Connection conn = at(14);
    conn.execute("INSERT INTO development (player_id, year, ovr_before, ovr_after) VALUES (1, 2029, 50, 55)");
    migrate(conn, 15);
    // Both new columns read as an empty JSON object. A NULL in one would make the joined text NULL
    // and fail the read.
    EXPECT_EQ(texts(conn, "SELECT ratings_before || ratings_after FROM development"), std::vector<std::string>{"{}{}"});
}

TEST_F(DataMigration, BattersHitRecoveredForPitchers17) {
    Connection conn = at(16);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES
            (1, 2029, 1, 'regular', 1, 2), (2, 2029, 2, 'regular', 2, 1), (3, 2030, 1, 'regular', 1, 2);
        INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr) VALUES
            (1, 2, 1, 1, 18, 25, 90, 5, 2, 2, 1, 6, 2, 0),
            (2, 2, 1, 1, 15, 22, 80, 4, 1, 1, 2, 5, 1, 0),
            (3, 2, 1, 1, 12, 20, 70, 3, 1, 1, 0, 4, 5, 0),
            (1, 3, 2, 1, 27, 30, 100, 6, 3, 3, 2, 7, 4, 1);
        -- Player 3's lines are for program 2, not the program of his 2029 row below.
        INSERT INTO player_seasons (player_id, year, program_id, p_outs) VALUES
            (2, 2029, 1, 33), (2, 2030, 1, 0), (3, 2029, 1, 27), (1, 2029, 1, 3);
    )sql");
    // A season takes its hbp from the lines when their outs add up to its own: 18 + 15 = 33 for
    // player 2 in 2029, so 2 + 1 = 3. His 2030 row has 0 outs against 12 in the line, so that
    // line's 5 is left out. Player 3's 27 outs would match, but under another program, so the
    // program is part of the key.
    migrate(conn, 17);
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> expected = {
        {2, 2029, 3},  // 2 + 1 over the 2029 lines
        {2, 2030, 0},  // no outs: left at 0
        {3, 2029, 0},  // lines for another program only
        {1, 2029, 0},  // no lines survive
    };
    for (const auto& [player, year, hbp] : expected) {
        EXPECT_EQ(conn.query_value<std::int64_t>("SELECT p_hbp FROM player_seasons WHERE player_id = ?1 AND year = ?2",
                                                 player, year),
                  hbp);
    }
}

TEST_F(DataMigration, UniverseAndSeasonConferences24) {
    Connection conn = at(23);
    conn.execute_script(R"sql(
        INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, prestige_after)
        VALUES (1, 2029, 30, 20, 15, 9, 2, 'none', 60, 61), (2, 2029, 20, 30, 9, 15, 7, 'none', 40, 39);
    )sql");
    migrate(conn, 24);
    EXPECT_EQ(conn.query_value<std::string>("SELECT universe FROM game WHERE id = 1"), "Real World 2027");
    EXPECT_EQ(conn.query_value<std::optional<std::string>>("SELECT rules FROM game WHERE id = 1"), std::nullopt);
    // The two programs are in different conferences, so a step that gave all seasons the same one
    // would fail here.
    EXPECT_EQ(count(conn, "SELECT conference_id FROM seasons WHERE program_id = 1"), 1);
    EXPECT_EQ(count(conn, "SELECT conference_id FROM seasons WHERE program_id = 2"), 2);
}

TEST_F(DataMigration, HeldBoosterMoneyJoinsTheBooks26) {
    Connection conn = at(25);
    conn.execute_script(R"sql(
        UPDATE programs SET reserves = 1000;
        INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps,
            university, salaries, scholarships, upkeep, travel, restricted, projects) VALUES
            (1, 2028, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 250, 100),
            (1, 2029, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40),
            (2, 2029, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75, 0);
        INSERT INTO restricted_funds (program_id, kind, amount) VALUES (1, 'stadium', 300), (1, 'field', 20);
    )sql");
    // The held money moves in two ways: the funds go to their program's reserves, here 1000 + 300
    // + 20, and each budget's restricted amount goes to its projects. Both have to be done before
    // the old table and column are dropped, as the amounts are stored nowhere else.
    migrate(conn, 26);
    EXPECT_EQ(count(conn, "SELECT reserves FROM programs WHERE id = 1"), 1320);
    // A SUM over no rows is NULL in SQL, so a program without funds needs care to keep its
    // reserves.
    EXPECT_EQ(count(conn, "SELECT reserves FROM programs WHERE id = 2"), 1000);  // no held money
    // Row by row: 100 + 250, 40 + 0 and 0 + 75.
    EXPECT_EQ(texts(conn, "SELECT program_id || ' ' || year || ' ' || projects FROM budgets ORDER BY program_id, year"),
              (std::vector<std::string>{"1 2028 350", "1 2029 40", "2 2029 75"}));
    EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM sqlite_schema WHERE name = 'restricted_funds'"), 0);
    EXPECT_FALSE(has_column(conn, "budgets", "restricted"));
}

TEST_F(DataMigration, PlayerTotalsFromTheLinesOfScoredGames43) {
    Connection conn = at(42);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES
            (1, 2029, 1, 'regular', 1, 2, 3, 2), (2, 2029, 2, 'regular', 2, 1, 1, 4), (3, 2030, 1, 'regular', 1, 2, 0, 1);
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (4, 2030, 2, 'regular', 2, 1);
        INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples,
                                   hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e, oaa, fld) VALUES
            (1, 1, 1, 1, 'C', 4, 4, 1, 2, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 27, 8, 1, 0, 250, -100),
            (2, 1, 1, 1, '1B', 5, 4, 1, 2, 0, 0, 1, 2, 1, 0, 0, 1, 0, 0, 24, 9, 0, 1, -50, 20),
            (1, 3, 2, 9, '', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
            (3, 1, 1, 1, 'C', 3, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 5, 0, 0, 10, 10),
            (4, 1, 1, 1, 'C', 4, 4, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 5, 0, 0, 10, 10);
        INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr,
                                    decision) VALUES
            (1, 2, 1, 0, 21, 26, 95, 5, 2, 2, 1, 6, 0, 1, 'W'), (2, 2, 1, 1, 3, 4, 15, 1, 0, 0, 0, 1, 0, 0, 'S'),
            (1, 3, 2, 0, 24, 30, 100, 7, 3, 3, 2, 4, 1, 0, 'L'), (4, 2, 1, 0, 27, 30, 100, 0, 0, 0, 0, 9, 0, 0, 'W');
    )sql");
    // For player 1 in 2029 the two lines give a pa of 4 + 5 = 9 and an h of 2 + 2 = 4. Player 2
    // has two pitching lines, of which the one with seq 0 counts as a start, so p_g is 2 and p_gs
    // 1, with 21 + 3 = 24 outs. A player with one kind of line has zeros for the other, and player
    // 3, with both, gets one row. In the second table player 1's 2029 splits by position, one row
    // for C and one for 1B.
    migrate(conn, 43);
    // Game 4 has no score: its lines count nothing.
    EXPECT_EQ(texts(conn,
                    "SELECT year || ' ' || program_id || ' ' || player_id || ': ' || g || ' ' || pa || ' ' || ab || "
                    "' ' || r || ' ' || h || ' ' || doubles || ' ' || hr || ' ' || rbi || ' ' || bb || ' ' || so || "
                    "' ' || sb || ' / ' || p_g || ' ' || p_gs || ' ' || p_w || ' ' || p_l || ' ' || p_sv || ' ' || "
                    "p_outs || ' ' || p_h || ' ' || p_er || ' ' || p_so || ' ' || p_hr || ' ' || p_hbp FROM "
                    "player_season_totals ORDER BY year, program_id, player_id"),
              (std::vector<std::string>{"2029 1 1: 2 9 8 2 4 1 1 3 1 1 1 / 0 0 0 0 0 0 0 0 0 0 0",
                                        "2029 1 2: 0 0 0 0 0 0 0 0 0 0 0 / 2 1 1 0 1 24 6 2 7 1 0",
                                        "2029 2 3: 1 1 1 0 0 0 0 0 0 0 0 / 1 1 0 1 0 24 7 3 4 0 1",
                                        "2030 1 1: 1 3 3 0 1 0 0 0 0 0 0 / 0 0 0 0 0 0 0 0 0 0 0"}));
    // The line without a position is no fielding line.
    EXPECT_EQ(texts(conn,
                    "SELECT year || ' ' || program_id || ' ' || player_id || ' ' || position || ': ' || lines || ' ' "
                    "|| pa || ' ' || fo || ' ' || po || ' ' || a || ' ' || e || ' ' || oaa || ' ' || fld FROM "
                    "player_position_totals ORDER BY year, program_id, player_id, position"),
              (std::vector<std::string>{"2029 1 1 1B: 1 5 24 9 0 1 -50 20", "2029 1 1 C: 1 4 27 8 1 0 250 -100",
                                        "2030 1 1 C: 1 3 27 5 0 0 10 10"}));
}

// Nothing below zero counts: a mountain whose tallies are all at or below it keeps zeros.
TEST_F(DataMigration, TheMountainsLargestValuesFromTheirTallies50) {
    Connection conn = at(49);
    conn.execute_script(R"sql(
        INSERT INTO rushmore_tallies (scope, scope_id, player_id, war, honor_points, team_points, first_year,
                                      last_year, last_program_id, seasons) VALUES
            ('national', 0, 1, 4.5, 0, 12, 2027, 2029, 1, 3), ('national', 0, 2, 6.25, 3, 2, 2028, 2029, 2, 2),
            ('program', 1, 1, 4.5, 0, 12, 2027, 2029, 1, 3), ('program', 2, 3, -1.5, 0, 0, 2029, 2029, 2, 1);
    )sql");
    // Each value is the largest in its own column, whoever holds it: on the national mountain 6.25
    // and 3 come from player 2 and 12 from player 1. For program 2 the one tally has a war of
    // -1.5, so 0 stands.
    migrate(conn, 50);
    EXPECT_EQ(
        texts(conn,
              "SELECT scope || ' ' || scope_id || ': ' || war || ' ' || honor_points || ' ' || "
              "team_points FROM rushmore_maxima ORDER BY scope, scope_id"),
        (std::vector<std::string>{"national 0: 6.25 3.0 12.0", "program 1: 4.5 0.0 12.0", "program 2: 0.0 0.0 0.0"}));
}

// The rebuilt pitching lines keep every row and the index by player, and the decision check keeps
// refusing and allowing the same values.
TEST_F(DataMigration, PitchingLinesKeepTheirRowsAndDecisions54) {
    Connection conn = at(53);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES
            (1, 2029, 1, 'regular', 1, 2, 3, 2), (2, 2029, 2, 'regular', 2, 1, 1, 4);
        INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr,
                                    decision) VALUES
            (1, 2, 1, 0, 21, 26, 95, 5, 2, 2, 1, 6, 0, 1, 'W'), (1, 3, 2, 0, 24, 30, 100, 7, 3, 3, 2, 4, 1, 0, 'L'),
            (2, 2, 1, 1, 3, 4, 15, 1, 0, 0, 0, 1, 0, 0, 'S'), (2, 3, 2, 1, 2, 3, 12, 0, 0, 0, 1, 0, 0, 0, NULL);
    )sql");
    const std::string all_lines =
        "SELECT game_id || ' ' || player_id || ' ' || program_id || ' ' || seq || ' ' || "
        "outs || ' ' || pitches || ' ' || so || ' ' || COALESCE(decision, '-') FROM "
        "pitching_lines ORDER BY game_id, player_id";
    const std::vector<std::string> before = texts(conn, all_lines);
    migrate(conn, 54);
    EXPECT_EQ(texts(conn, all_lines), before);
    // Origin 'c' picks the indexes made by CREATE INDEX and leaves out those SQLite makes for
    // keys. They vanish with a dropped table, so a rebuild has to make them again.
    EXPECT_EQ(texts(conn, "SELECT name FROM pragma_index_list('pitching_lines') WHERE origin = 'c'"),
              (std::vector<std::string>{"pitching_lines_player"}));

    // decision is SQL text with its own quotes, so that NULL can stand beside the quoted values.
    struct Case {
        const char* decision;
        bool stored;
    };
    // Lowercase 'w' is refused because the check minds case, and '' because empty text is not
    // NULL.
    for (const Case& c : {Case{"'W'", true}, Case{"'L'", true}, Case{"'S'", true}, Case{"NULL", true},
                          Case{"'H'", false}, Case{"'w'", false}, Case{"''", false}, Case{"'WL'", false}}) {
        SCOPED_TRACE(c.decision);
        const std::string insert = std::string(
                                       "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, "
                                       "bf, pitches, h, r, er, bb, so, hbp, hr, decision) VALUES "
                                       "(2, 1, 1, 2, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, ") +
                                   c.decision + ")";
        if (c.stored) {
            conn.execute(insert);
            // Removed again so that the next case can write for the same game and player, and so
            // that the last comparison finds the four original lines.
            conn.execute("DELETE FROM pitching_lines WHERE game_id = 2 AND player_id = 1");
        } else {
            EXPECT_THROW(conn.execute(insert), AppErrorException);
        }
    }
    EXPECT_EQ(texts(conn, all_lines), before);
}

// The box lines keep their rows and indexes, and a line whose game, player or program is missing is
// still refused: by the statement that writes it outside a transaction, at the commit inside one, which
// then keeps nothing of the transaction.
TEST_F(DataMigration, BoxLinesCheckTheirKeysAtCommit59) {
    Connection conn = at(58);
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES
            (1, 2029, 1, 'regular', 1, 2, 3, 2), (2, 2029, 2, 'regular', 2, 1, NULL, NULL);
        INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, hr,
                                   rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld) VALUES
            (1, 1, 1, 0, 'CF', 4, 3, 1, 2, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, NULL, 2, 3, 0, 0, 250, -120),
            (1, 3, 2, 3, 'C', 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 'ph', 0, 0, 0, 0, 0, 0);
        INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr,
                                    decision) VALUES
            (1, 2, 1, 0, 21, 26, 95, 5, 2, 2, 1, 6, 0, 1, 'W'), (1, 3, 2, 1, 2, 3, 12, 0, 0, 0, 1, 0, 0, 0, NULL);
    )sql");
    const std::string batting =
        "SELECT game_id || ' ' || player_id || ' ' || program_id || ' ' || slot || ' ' || position || ' ' || pa || "
        "' ' || rbi || ' ' || sf || ' ' || COALESCE(entered, '-') || ' ' || fo || ' ' || oaa || ' ' || fld "
        "FROM batting_lines ORDER BY game_id, player_id";
    const std::string pitching =
        "SELECT game_id || ' ' || player_id || ' ' || seq || ' ' || pitches || ' ' || COALESCE(decision, '-') "
        "FROM pitching_lines ORDER BY game_id, player_id";
    const std::vector<std::string> batting_before = texts(conn, batting);
    const std::vector<std::string> pitching_before = texts(conn, pitching);
    migrate(conn, 59);
    EXPECT_EQ(texts(conn, batting), batting_before);
    EXPECT_EQ(texts(conn, pitching), pitching_before);
    for (const char* table : {"batting_lines", "pitching_lines"}) {
        EXPECT_EQ(texts(conn, fmt::format("SELECT name FROM pragma_index_list('{}') WHERE origin = 'c'", table)),
                  (std::vector<std::string>{fmt::format("{}_player", table)}));
    }

    // The gaps are for game, player and program; the other columns have fixed values that the
    // table accepts, so a refusal can come from the keys.
    const std::string batting_line =
        "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, "
        "hr, rbi, bb, so, hbp, sb, cs, sf) VALUES ({}, {}, {}, 0, 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";
    const std::string pitching_line =
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, "
        "hr) VALUES ({}, {}, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)";
    struct Case {
        const std::string* insert;
        int game, player, program;
    };
    // Each case has one key that names nothing, game 9, player 99 or program 9, and two that
    // exist, so the three keys are tested one at a time in both tables.
    for (const Case& c :
         {Case{&batting_line, 9, 1, 1}, Case{&batting_line, 2, 99, 1}, Case{&batting_line, 2, 1, 9},
          Case{&pitching_line, 9, 2, 1}, Case{&pitching_line, 2, 99, 1}, Case{&pitching_line, 2, 2, 9}}) {
        const std::string insert = fmt::format(fmt::runtime(*c.insert), c.game, c.player, c.program);
        SCOPED_TRACE(insert);
        // Outside a transaction the statement is its own, and the keys are checked when it ends.
        EXPECT_EQ(error_text([&] { conn.execute(insert); }), "database error: FOREIGN KEY constraint failed");
        {
            Transaction tx(conn);
            // A valid change made beside the bad line; it has to be lost with it, as the count of
            // scored games shows below.
            conn.execute("UPDATE games SET home_runs = 1, away_runs = 0 WHERE id = 2");
            // This does not fail yet: inside a transaction the check waits for the commit, so a
            // line may be written before the rows it names.
            conn.execute(insert);
            // SQLite leaves the transaction open when a commit fails on a foreign key, so the
            // guard still has to roll back at the end of the block.
            EXPECT_EQ(error_text([&] { tx.commit(); }), "database error: FOREIGN KEY constraint failed");
        }
        EXPECT_FALSE(conn.in_transaction());
        EXPECT_EQ(count(conn, "SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 1);
        EXPECT_EQ(texts(conn, batting), batting_before);
        EXPECT_EQ(texts(conn, pitching), pitching_before);
    }
    // A game, player or program that lines name cannot be removed from under them.
    for (const char* remove :
         {"DELETE FROM games WHERE id = 1", "DELETE FROM players WHERE id = 2", "DELETE FROM programs WHERE id = 2"}) {
        SCOPED_TRACE(remove);
        // Each of these rows is named by a line, and the delete is refused rather than passed on
        // to the lines.
        EXPECT_EQ(error_text([&] { conn.execute(remove); }), "database error: FOREIGN KEY constraint failed");
    }
}

// The seasons on the best-seasons lists get their archived lines and kept values, once however many lists
// they are on; seasons on a career list only, or on none, get none.
TEST_F(DataMigration, TheLinesOfTheSeasonsOnTheLists62) {
    Connection conn = at(61);
    // A season's archived counts, each its own: `base` + 1 to `base` + 28.
    const auto counts = [](int base, std::string_view separator) {
        std::vector<int> values;
        for (int i = 1; i <= 28; ++i) values.push_back(base + i);
        return fmt::format("{}", fmt::join(values, separator));
    };
    conn.execute_script(fmt::format(
        "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, "
        "so, hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp) VALUES "
        "(1, 2028, 1, {}), (2, 2029, 1, {}), (3, 2029, 2, {}), (1, 2029, 1, {});",
        counts(0, ", "), counts(100, ", "), counts(200, ", "), counts(300, ", ")));
    conn.execute_script(R"sql(
        INSERT INTO season_values (player_id, year, program_id, batting_runs, fielding_runs, positional_runs,
                                   pitching_runs, replacement_runs, war, fip_base, team_games, listed) VALUES
            (1, 2028, 1, 1.5, -2.25, 0.5, 0, 3.75, 1.25, 12.5, 56, NULL),
            (2, 2029, 1, 0, 0, 0, 9.5, 4, 1.5, 80.25, 58, NULL),
            (3, 2029, 2, 2, 1, -1, 0, 3, 0.5, 0, 57, 'SS'),
            (1, 2029, 1, 4, 0, 0.5, 0, 3.5, 0.75, 0, 58, NULL);
        INSERT INTO leader_lists (span, entry, player_id, year, program_id, rank_key) VALUES
            ('best_seasons', 0, 1, 2028, 1, 10), ('best_seasons', 13, 1, 2028, 1, 5),
            ('best_seasons', 19, 2, 2029, 1, 7), ('career', 0, 3, 0, 0, 4), ('career', 0, 1, 0, 0, 3);
    )sql");
    // Player 1's 2028 is on the lists twice, as entries 0 and 13, and must give one row. His 2029
    // and player 3's 2029 have no best_seasons entry; the career entries have year 0 and name no
    // season.
    migrate(conn, 62);
    std::vector<std::string> rows;
    // SELECT * makes the order and number of columns part of the test: 3 of key, 28 counts and 8
    // kept values. listed is not among them.
    for (const Row& row : conn.query("SELECT * FROM leader_list_seasons ORDER BY player_id, year, program_id")) {
        std::vector<std::string> values;
        for (const Value& value : row.values()) {
            values.push_back(std::visit(
                [](const auto& v) -> std::string {
                    // Text, blobs and NULL become "?", so a value that was not copied shows as a
                    // mismatch. Whole reals print without a fraction, as 4 and not 4.0.
                    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>) return fmt::format("{}", v);
                    return "?";
                },
                value));
        }
        rows.push_back(fmt::format("{}", fmt::join(values, " ")));
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{fmt::format("1 2028 1 {} 1.5 -2.25 0.5 0 3.75 1.25 12.5 56", counts(0, " ")),
                                        fmt::format("2 2029 1 {} 0 0 0 9.5 4 1.5 80.25 58", counts(100, " "))}));
}

}  // namespace
}  // namespace bt::db
