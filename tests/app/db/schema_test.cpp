// The schema a new save ends with, pinned against a checked-in snapshot of sqlite_schema, and the
// constraints that keep bad rows out of it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/db/save_db.hpp"
#include "support/app_error.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"
#include "support/tests_folder.hpp"

namespace bt::db {
namespace {

using test::error_text;

// Opens fresh saves in temporary homes and checks them in two ways. The first test renders the
// whole schema as text and compares it byte for byte with a file kept beside the tests. The others
// share a fixture that fills a small save, run SQL on it and compare the exact error text, the
// defaults or the ids that come back. Each fixture test starts from its own save, so rows don't
// leak between tests, but within one test accepted rows stay and later statements run into them.
const std::filesystem::path kSnapshot = test::tests_folder() / "app" / "db" / "save_schema.snapshot";

// Every schema object, each table followed by its indexes, with the SQL SQLite keeps for it.
std::string describe_schema(Connection& conn) {
    std::string text;
    // The explicit order keeps the text independent of the order in which objects were created.
    // The comparison type <> 'table' gives 0 for a table and 1 for anything else, so within one
    // tbl_name the table comes first and its indexes follow by name.
    for (const Row& row : conn.query("SELECT type, name, tbl_name, sql FROM sqlite_schema "
                                     "ORDER BY tbl_name, type <> 'table', name")) {
        const auto [type, name, table, sql] =
            row.as<std::string, std::string, std::string, std::optional<std::string>>();
        text += "-- " + type + " " + name;
        // A table's tbl_name is its own name, so adding it there would only repeat the heading.
        if (type != "table") text += " on " + table;
        // SQLite stores NULL as the SQL of an index it creates by itself. The placeholder keeps
        // such an index in the snapshot, so adding or dropping a key still shows up as a
        // difference.
        text += "\n" + sql.value_or("(made by SQLite for a key or a UNIQUE constraint)") + "\n\n";
    }
    return text;
}

// Reads in binary mode, matching how the snapshot is written, so no platform's newline translation
// can make equal schemas differ. A file that can't be opened yields an empty string rather than an
// error, and the comparison then fails with the full schema shown as the difference.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SaveSchema, MatchesTheSnapshot) {
    test::TempHome home(/*fix=*/false);
    Connection conn = open_save_db(home.path() / "new.sqlite");
    const std::string actual = describe_schema(conn);
    // Just the exact value "1" triggers a rewrite; an unset variable, "0" or "true" leaves the
    // file alone.
    if (const char* update = std::getenv("BT_UPDATE_SNAPSHOTS"); update != nullptr && std::string(update) == "1") {
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // comparison below therefore reads the new content back, and still fails if the write
        // didn't succeed.
        std::ofstream(kSnapshot, std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, read_file(kSnapshot)) << "rerun with BT_UPDATE_SNAPSHOTS=1 to rewrite " << kSnapshot;
}

// Gives each test a populated save that the statements below can build on. The ids matter:
// programs 1 and 2, players 1 and 3, coach 1 and game 1 are named directly in the tests, so
// renumbering the fixture rows changes which constraint a statement hits.
class SaveConstraints : public ::testing::Test {
protected:
    void SetUp() override {
        conn_ = open_save_db(home_.path() / "save.sqlite");
        test::insert_small_world(conn_);
        // Runs after the small world is in place, because these coaches and the game refer to
        // programs 1 and 2. The script leaves out many columns on purpose of the defaults test,
        // which reads them back from coach 1 and game 1.
        conn_.execute_script(R"sql(
            INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting) VALUES
                (1, 1, 'Ed', 'Eames', 'head', 70), (2, 2, 'Fa', 'Ford', 'head', 60);
            INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (1, 2030, 1, 'regular', 1, 2);
        )sql");
    }

    // The error text of running `sql` ("" when it succeeds).
    std::string run(const std::string& sql) {
        return error_text([&] { conn_.execute_script(sql); });
    }

    // Declared before the connection, so it is destroyed after it: the database handle goes first,
    // then the home that holds its file.
    test::TempHome home_{/*fix=*/false};
    Connection conn_;
};

TEST_F(SaveConstraints, BadRowsAreRefused) {
    // The column list is left without its closing parenthesis, so a case can either close it or
    // append one more column. With ", contact)" the twelve columns become thirteen and the values
    // end in 199, the contact rating under test.
    const std::string player =
        "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, "
        "hs_class, hometown, home_state, home_lat, home_lon";
    // Each statement is meant to break a single rule, since SQLite reports one failure and the
    // message must name the right one. Numeric cases sit just outside their range: 199 and 801 for
    // 200 to 800, 101 for 0 to 100, week 5 for 1 to 4. The two game rows together show that the
    // table holds at most one row: id 1 is taken and id 2 fails the check. CHECK messages quote
    // the constraint's expression, so rewording one in the schema changes the text expected here.
    // Inserts without a column list also depend on the table's column count and order.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"INSERT INTO game (id, name, seed, created_at, year, phase) VALUES (1, 'b', 1, 'x', 2030, 'preseason')",
         "database error: UNIQUE constraint failed: game.id"},
        {"INSERT INTO game (id, name, seed, created_at, year, phase) VALUES (2, 'b', 1, 'x', 2030, 'preseason')",
         "database error: CHECK constraint failed: id = 1"},
        {player + ", contact) VALUES (1, 'rostered', 'a', 'b', 'C', 'R', 'R', 2030, 'h', 'NS', 0, 0, 199)",
         "database error: CHECK constraint failed: contact BETWEEN 200 AND 800"},
        {player + ", iq) VALUES (1, 'rostered', 'a', 'b', 'SP', 'R', 'R', 2030, 'h', 'NS', 0, 0, 801)",
         "database error: CHECK constraint failed: iq BETWEEN 200 AND 800"},
        {player + ") VALUES (1, 'retired', 'a', 'b', 'C', 'R', 'R', 2030, 'h', 'NS', 0, 0)",
         "database error: CHECK constraint failed: status IN ('recruit', 'rostered', 'departed', 'unsigned')"},
        {player + ") VALUES (1, 'rostered', 'a', 'b', 'C', 'X', 'R', 2030, 'h', 'NS', 0, 0)",
         "database error: CHECK constraint failed: bats IN ('L', 'R', 'S')"},
        {player + ") VALUES (1, 'rostered', 'a', 'b', 'C', 'R', 'S', 2030, 'h', 'NS', 0, 0)",
         "database error: CHECK constraint failed: throws IN ('L', 'R')"},
        {player + ") VALUES (1, 'rostered', 'a', 'b', 'C', 'R', 'R', 'senior', 'h', 'NS', 0, 0)",
         "database error: cannot store TEXT value in INTEGER column players.hs_class"},
        {"INSERT INTO coaches (program_id, first_name, last_name, role, recruiting) VALUES (1, 'a', 'b', 'boss', 50)",
         "database error: CHECK constraint failed: role IN ('head', 'assistant')"},
        {"INSERT INTO coaches (program_id, first_name, last_name, role, recruiting) VALUES (99, 'a', 'b', 'head', 50)",
         "database error: FOREIGN KEY constraint failed"},
        {"INSERT INTO boosters (program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
         "joined_year) "
         "VALUES (99, 'a', 'b', 'c', 1, 1, 'cws', 2030)",
         "database error: FOREIGN KEY constraint failed"},
        {"INSERT INTO games (year, day, stage, home_id, away_id) VALUES (2030, 2, 'spring', 1, 2)",
         "database error: CHECK constraint failed: stage IN ('regular', 'conference', 'regional', 'super', 'cws', "
         "'final')"},
        {"INSERT INTO pitching_lines VALUES (1, 2, 1, 1, 3, 3, 10, 0, 0, 0, 0, 0, 0, 0, 'H')",
         "database error: CHECK constraint failed: decision = 'W' OR decision = 'L' OR decision = 'S'"},
        {"INSERT INTO lineup_cards VALUES (1, 'bench', 1, 1, NULL)",
         "database error: CHECK constraint failed: kind IN ('order', 'rotation', 'closer', 'setup')"},
        {"INSERT INTO depth_charts VALUES (1, 'P', NULL, 50)",
         "database error: CHECK constraint failed: position IN ('C', '1B', '2B', 'SS', '3B', 'LF', 'CF', 'RF', 'DH')"},
        {"INSERT INTO depth_charts VALUES (1, 'C', NULL, 101)",
         "database error: CHECK constraint failed: rest_below BETWEEN 0 AND 100"},
        {"INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
         "VALUES (2030, 5, 1, 1, 1, 3, 0)",
         "database error: CHECK constraint failed: week BETWEEN 1 AND 4"},
        {"INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, outcome) "
         "VALUES (1, 2030, 1, 0.5, 0.5, 0.5, 50, 1, 'promoted')",
         "database error: CHECK constraint failed: outcome IN ('kept', 'fired', 'retired')"},
        {"INSERT INTO job_offers (year, program_id, status) VALUES (2030, 2, 'pending')",
         "database error: CHECK constraint failed: status IN ('open', 'accepted', 'declined')"},
        {"INSERT INTO live_games VALUES (1, 2, '[]', '[]')",
         "database error: CHECK constraint failed: user_side IN (0, 1)"},
        {"INSERT INTO standings_odds VALUES (2030, -1, 1, 'high', 0.5, 0.1)",
         "database error: cannot store TEXT value in REAL column standings_odds.conf_title"},
    };
    for (const auto& [sql, error] : cases) EXPECT_EQ(run(sql), error) << sql;
}

// The second statement of a pair repeats the key but changes other values, which shows that the
// key alone decides. The coach award pair with NULL needs its own case: a plain UNIQUE index
// treats NULLs as distinct and would accept both rows. SQLite names the index instead of its
// columns in that error because the index is built on an expression.
TEST_F(SaveConstraints, KeysAllowOneRowEach) {
    // Each pair: the first statement is accepted, the second refused.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
         "VALUES (2030, 1, 1, 1, 1, 3, 0)",
         "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
         "VALUES (2030, 1, 1, 1, 1, 5, 1)",
         "database error: UNIQUE constraint failed: recruit_pitches.year, recruit_pitches.week, "
         "recruit_pitches.recruit_id, recruit_pitches.program_id"},
        {"INSERT INTO commitments VALUES (3, 1, 2030, 1)", "INSERT INTO commitments VALUES (3, 2, 2030, 2)",
         "database error: UNIQUE constraint failed: commitments.recruit_id"},
        {"INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, "
         "hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (1, 1, 1, 1, '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
         "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, "
         "hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (1, 1, 1, 2, 'C', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
         "database error: UNIQUE constraint failed: batting_lines.game_id, batting_lines.player_id"},
        {"INSERT INTO live_games VALUES (1, 0, '{}', '[]')", "INSERT INTO live_games VALUES (1, 1, '{}', '[]')",
         "database error: UNIQUE constraint failed: live_games.game_id"},
        {"INSERT INTO coach_awards VALUES (2030, NULL, 1, 1, 1)",
         "INSERT INTO coach_awards VALUES (2030, NULL, 1, 2, 2)",
         "database error: UNIQUE constraint failed: index 'coach_awards_scope_rank'"},
        {"INSERT INTO coach_awards VALUES (2030, 1, 1, 1, 1)", "INSERT INTO coach_awards VALUES (2030, 1, 1, 2, 2)",
         "database error: UNIQUE constraint failed: index 'coach_awards_scope_rank'"},
        {"INSERT INTO rushmore_faces VALUES ('program', 1, 1, 2030, NULL)",
         "INSERT INTO rushmore_faces VALUES ('program', 1, 1, 2031, 1)",
         "database error: UNIQUE constraint failed: rushmore_faces.scope, rushmore_faces.scope_id, "
         "rushmore_faces.player_id"},
    };
    for (const auto& [first, second, error] : cases) {
        // The first insert must succeed, or the refusal of the second would prove nothing about
        // duplicates.
        EXPECT_EQ(run(first), "") << first;
        EXPECT_EQ(run(second), error) << second;
    }
    // The national and a conference's coach of the year, and one face on three mountains, coexist.
    EXPECT_EQ(conn_.query_value<std::int64_t>("SELECT COUNT(*) FROM coach_awards WHERE rank = 1"), 2);
    // Player 1 already has a 'program' row from the pairs above. Scope and scope id are part of
    // the key, so these two rows for the same player don't collide with it or with each other.
    EXPECT_EQ(run("INSERT INTO rushmore_faces VALUES ('conference', 1, 1, 2030, NULL), ('national', 0, 1, 2030, NULL)"),
              "");
}

// OR IGNORE drops the second row on the key conflict without raising an error. It would also hide
// some other failures, so the count of 1 shows both that the first row was stored and that the
// repeat was not.
TEST_F(SaveConstraints, StarringTwiceKeepsOneRow) {
    for (int i = 0; i < 2; ++i) conn_.execute("INSERT OR IGNORE INTO recruit_favorites (recruit_id) VALUES (?1)", 3);
    EXPECT_EQ(conn_.query_value<std::int64_t>("SELECT COUNT(*) FROM recruit_favorites"), 1);
}

TEST_F(SaveConstraints, DefaultsOfANewRow) {
    conn_.execute("INSERT INTO facilities (program_id, kind, level) VALUES (1, 'stadium', 1)");
    conn_.execute("INSERT INTO job_offers (year, program_id) VALUES (2030, 2)");
    const Row game = conn_.query_one(
        "SELECT transfers_enabled, recruiting_week, signing_wave, universe, rules, naming FROM game WHERE id = 1");
    EXPECT_EQ(game.values(), (std::vector<Value>{std::int64_t{0}, std::int64_t{0}, std::int64_t{0}, null, null, null}));
    const Row program =
        conn_.query_one("SELECT reserves, persona, university_grant, primary_color FROM programs WHERE id = 1");
    EXPECT_EQ(program.values(), (std::vector<Value>{std::int64_t{0}, std::string("frugal"), null, null}));
    const Row coach =
        conn_.query_one("SELECT scouting, development, salary, hired_year, retired, points FROM coaches WHERE id = 1");
    EXPECT_EQ(coach.values(), (std::vector<Value>{std::int64_t{50}, std::int64_t{50}, std::int64_t{0}, null,
                                                  std::int64_t{0}, std::int64_t{0}}));
    EXPECT_EQ(conn_.query_value<std::string>("SELECT potential FROM players WHERE id = 1"), "C");
    EXPECT_EQ(conn_.query_value<std::int64_t>("SELECT opened_year FROM facilities"), 0);
    EXPECT_EQ(conn_.query_value<std::string>("SELECT status FROM job_offers"), "open");
    // In SQL a single NULL operand makes the whole sum NULL rather than 0, which lets one query
    // cover all three defaults.
    EXPECT_EQ(conn_.query_value<std::int64_t>("SELECT slot + conference + managed FROM games WHERE id = 1"), 0);
}

// Without AUTOINCREMENT, SQLite gives a new row the highest existing id plus one. Once player 3 is
// deleted the highest is 2, so the next insert gets 3 again. An id kept after its player is
// deleted can therefore come to mean a different player. The test depends on 3 being the highest
// id in the fixture.
TEST_F(SaveConstraints, PlayerIdsOfDeletedRowsAreGivenOutAgain) {
    conn_.execute("DELETE FROM players WHERE id = 3");
    conn_.execute(
        "INSERT INTO players (program_id, status, first_name, last_name, position, bats, throws, hs_class, "
        "hometown, home_state, home_lat, home_lon) VALUES (2, 'rostered', 'a', 'b', 'C', 'R', 'R', 2030, "
        "'h', 'ST', 0, 0)");
    EXPECT_EQ(conn_.last_insert_rowid(), 3);
}

}  // namespace
}  // namespace bt::db
