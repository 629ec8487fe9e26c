/*
 * Runs the SQLite wrapper against in-memory and temporary file databases and checks typed reads,
 * binding, failures, the statement cache, transactions and backup. Most tests start from the two
 * rows that scratch() writes, so their expected numbers come from there. Calls that should fail
 * run inside error_text, which hands back the error as text to compare. A statement is bound first
 * and then stepped or run; an insert of several rows goes through start_rows, bind_row and run, in
 * that order.
 */
#include "app/db/connection.hpp"

#include <gtest/gtest.h>

#include "app/db/backup.hpp"
#include "app/db/row_values.hpp"
#include "app/db/transaction.hpp"
#include "support/app_error.hpp"
#include "support/temp_home.hpp"

namespace bt::db {
namespace {

using test::error_text;

// Row 1 has a NULL in maybe, and row 2 holds the edge values: a negative integer, empty text and
// an empty blob. STRICT makes SQLite refuse text in an INTEGER column, which a failure case below
// relies on. The database is in memory, so each call gives a fresh one.
Connection scratch() {
    Connection conn = Connection::open_in_memory();
    conn.execute_script(R"sql(
        -- a table with one column of each kind
        CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER, r REAL, s TEXT, b BLOB, maybe INTEGER) STRICT;
        INSERT INTO t VALUES (1, 300, 2.5, 'x', x'0102', NULL);
        INSERT INTO t VALUES (2, -5, 1.0, '', x'', 7);
    )sql");
    return conn;
}

TEST(DbConnection, TypedReads) {
    Connection conn = scratch();
    const Row row = conn.query_one("SELECT id, n, r, s, b, maybe FROM t WHERE id = ?1", 1);
    EXPECT_EQ(row.get<std::int64_t>(0), 1);
    EXPECT_EQ(row.get<int>(1), 300);
    EXPECT_EQ(row.get<double>(1), 300.0);  // a real reads an integer too
    EXPECT_EQ(row.get<double>(2), 2.5);
    EXPECT_EQ(row.get<std::string>(3), "x");
    EXPECT_EQ(row.get<Blob>(4), (Blob{1, 2}));
    EXPECT_EQ(row.get<std::optional<std::int64_t>>(5), std::nullopt);
    EXPECT_EQ(row.get<Value>(5), Value(null));
    EXPECT_TRUE(row.get<bool>(0));
    auto [id, s] = conn.query_one("SELECT id, s FROM t WHERE id = 2").as<std::int64_t, std::string>();
    EXPECT_EQ(id, 2);
    EXPECT_EQ(s, "");
    // Reading starts at column 3, so the three types take s, b and maybe in turn.
    auto [text, blob, maybe] = row.as_from<std::string, Blob, std::optional<std::int64_t>>(3);
    EXPECT_EQ(text, "x");
    EXPECT_EQ(blob, (Blob{1, 2}));
    EXPECT_EQ(maybe, std::nullopt);
    EXPECT_EQ(conn.query_value<std::optional<std::int64_t>>("SELECT maybe FROM t WHERE id = 2"), 7);
}

// Indexes count from 0. Values are not converted the way SQLite's own column functions would do
// it: the integer 300 is no text, and 2.5 is not cut to 2. A type that fits still has a range
// check, so 300 fails as std::uint8_t (up to 255) and -5 as an unsigned number.
TEST(DbConnection, ReadsThatDoNotFitAreDatabaseErrors) {
    Connection conn = scratch();
    const Row row = conn.query_one("SELECT id, n, r, s, b, maybe FROM t WHERE id = 1");
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { row.get<std::int64_t>(5); }, "database error: Invalid column type Null at index: 5, name: maybe"},
        {[&] { row.get<std::string>(1); }, "database error: Invalid column type Integer at index: 1, name: n"},
        {[&] { row.get<std::int64_t>(2); }, "database error: Invalid column type Real at index: 2, name: r"},
        {[&] { row.get<std::int64_t>(3); }, "database error: Invalid column type Text at index: 3, name: s"},
        {[&] { row.get<std::string>(4); }, "database error: Invalid column type Blob at index: 4, name: b"},
        {[&] { row.get<std::uint8_t>(1); }, "database error: Integer 300 out of range at index 1"},
        {[&] { row.get<std::int64_t>(6); }, "database error: Invalid column index: 6"},
        {[&] { row.as_from<std::optional<std::int64_t>, std::int64_t>(5); }, "database error: Invalid column index: 6"},
        {[&] { conn.query_one("SELECT n FROM t WHERE id = 2").get<std::uint32_t>(0); },
         "database error: Integer -5 out of range at index 0"},
    };
    for (const auto& [work, text] : cases) EXPECT_EQ(error_text(work), text);
}

TEST(DbConnection, StreamedReadsMatchRows) {
    Connection conn = scratch();
    Statement stmt = conn.cached("SELECT id, s FROM t ORDER BY id");
    stmt.bind();
    std::vector<std::int64_t> ids;
    while (stmt.step()) ids.push_back(stmt.get<std::int64_t>(0));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(stmt.column_name(1), "s");

    // A stepped read that does not fit names its own column, on every row.
    Statement typed = conn.cached("SELECT id, s FROM t ORDER BY id");
    // stmt, with the same text, is still alive here, so typed has to be a separate statement with
    // its own position.
    typed.bind();
    while (typed.step()) {
        // A failed read does not end the stepping: the next column and the next row can still be
        // read.
        EXPECT_EQ(error_text([&] { typed.get<std::string>(0); }),
                  "database error: Invalid column type Integer at index: 0, name: id");
        EXPECT_EQ(error_text([&] { typed.get<std::int64_t>(1); }),
                  "database error: Invalid column type Text at index: 1, name: s");
    }
    EXPECT_EQ(error_text([&] { typed.get<std::int64_t>(2); }), "database error: Invalid column index: 2");
}

// A stepped row reads every kind of value whole: text with a NUL inside, empty text and blobs, reals.
TEST(DbConnection, SteppedReadsTakeWholeValues) {
    Connection conn = scratch();
    // The length 3 is given because a plain C string would end at the NUL and store just "a".
    conn.execute("INSERT INTO t (id, n, r, s, b, maybe) VALUES (3, 0, -0.5, ?1, x'00ff00', NULL)",
                 std::string_view("a\0b", 3));
    const std::vector<std::vector<Value>> expected = {
        {std::int64_t{1}, std::int64_t{300}, 2.5, std::string("x"), Blob{1, 2}, null},
        {std::int64_t{2}, std::int64_t{-5}, 1.0, std::string(), Blob{}, std::int64_t{7}},
        {std::int64_t{3}, std::int64_t{0}, -0.5, std::string("a\0b", 3), Blob{0, 255, 0}, null},
    };
    Statement stepped = conn.cached("SELECT id, n, r, s, b, maybe FROM t ORDER BY id");
    stepped.bind();
    std::size_t at = 0;
    while (stepped.step()) {
        // Stops before expected is read past its end if there are too many rows; too few are
        // caught by the count after the loop.
        ASSERT_LT(at, expected.size());
        SCOPED_TRACE(at);
        EXPECT_EQ(stepped.row().values(), expected[at]);
        EXPECT_EQ(stepped.get<std::string>(3), std::get<std::string>(expected[at][3]));
        EXPECT_EQ(stepped.get<Blob>(4), std::get<Blob>(expected[at][4]));
        ++at;
    }
    EXPECT_EQ(at, expected.size());
}

TEST(DbConnection, Binding) {
    Connection conn = scratch();
    const std::optional<std::int64_t> none;
    const std::optional<std::string> text = "y";
    // The optional with a value binds as that value and the empty one as NULL; true is stored as
    // the integer 1.
    conn.execute("INSERT INTO t (id, n, r, s, b, maybe) VALUES (?1, ?2, ?3, ?4, ?5, ?6)", 3, true, 0.25, text, Blob{9},
                 none);
    // id is an INTEGER PRIMARY KEY and so the rowid itself, which is why the given 3 comes back.
    EXPECT_EQ(conn.last_insert_rowid(), 3);
    const Row row = conn.query_one("SELECT n, r, s, b, maybe FROM t WHERE id = ?1", std::int64_t{3});
    EXPECT_EQ(row.values(), (std::vector<Value>{std::int64_t{1}, 0.25, std::string("y"), Blob{9}, null}));

    // A list known only at run time binds the same way.
    const std::vector<Value> values = {std::int64_t{4}, std::string("z")};
    conn.cached("INSERT INTO t (id, s) VALUES (?1, ?2)").bind_values(values).run();
    EXPECT_EQ(conn.query_value<std::string>("SELECT s FROM t WHERE id = 4"), "z");

    // A NULL parameter compares with IS.
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t WHERE maybe IS ?1", null), 3);
}

// Several rows written by one statement, row after row; a row too many is the database error, not a
// parameter of the next run, and a run with rows missing is refused rather than writing the last run's.
TEST(DbConnection, BindingRowAfterRow) {
    Connection conn = scratch();
    // Two columns by three rows: the numbers run on from row to row, which makes 6 parameters.
    EXPECT_EQ(numbered_rows(2, 3), "(?1, ?2), (?3, ?4), (?5, ?6)");
    Statement insert = conn.cached("INSERT INTO t (id, s) VALUES " + numbered_rows(2, 3));
    // start_rows takes the number of parameters, not of rows. The empty optional becomes NULL,
    // which coalesce shows as '-' below.
    insert.start_rows(6).bind_row(10, "a").bind_row(11, "b").bind_row(12, std::optional<std::string>());
    EXPECT_EQ(insert.run(), 3);
    EXPECT_EQ(conn.query_value<std::string>("SELECT group_concat(id || coalesce(s, '-'), ' ') FROM t WHERE id >= 10"),
              "10a 11b 12-");

    EXPECT_NE(error_text([&] { insert.start_rows(5); }).find("needed 6"), std::string::npos);
    insert.start_rows(6).bind_row(13, "c").bind_row(14, "d").bind_row(15, "e");
    EXPECT_NE(error_text([&] { insert.bind_row(16, "f"); }).find("database error"), std::string::npos);

    // SQLite keeps old bindings when a statement is reset, so without the count the third row
    // could go in again as 15 and "e".
    insert.start_rows(6).bind_row(20, "g").bind_row(21, "h");
    EXPECT_EQ(error_text([&] { insert.run(); }), "database error: Wrong number of parameters bound. Bound 4, needed 6");
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t WHERE id >= 13"), 0);
    // Constant text binds where it is, or NULL when there is none.
    insert.start_rows(6).bind_row(20, StaticText{"g"}).bind_row(21, "h").bind_row(22, std::optional<StaticText>());
    EXPECT_EQ(insert.run(), 3);
    EXPECT_EQ(conn.query_value<std::string>("SELECT group_concat(id || coalesce(s, '-'), ' ') FROM t WHERE id >= 13"),
              "20g 21h 22-");
}

TEST(DbConnection, ExecuteAnswersChangedRows) {
    Connection conn = scratch();
    EXPECT_EQ(conn.execute("UPDATE t SET n = n + 1"), 2);
    EXPECT_EQ(conn.changes(), 2);
    EXPECT_EQ(conn.execute("DELETE FROM t WHERE id = ?1", 99), 0);
}

TEST(DbConnection, FailuresCarrySqliteMessages) {
    Connection conn = scratch();
    // The cases run in order on one connection. The UNIQUE case needs row 1, so it has to come
    // before the script, whose first DELETE empties the table. A wrong number of parameters is
    // refused both ways, too few and too many.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { conn.query("SELECT * FROM nope"); }, "database error: no such table: nope"},
        {[&] { conn.query_one("SELECT id FROM t WHERE id = 42"); }, "database error: Query returned no rows"},
        {[&] { conn.query_value<std::int64_t>("SELECT id FROM t WHERE id = 42"); },
         "database error: Query returned no rows"},
        {[&] { conn.execute("UPDATE t SET n = ?1 WHERE id = ?2", 1); },
         "database error: Wrong number of parameters passed to query. Got 1, needed 2"},
        {[&] { conn.execute("UPDATE t SET n = 1", 1); },
         "database error: Wrong number of parameters passed to query. Got 1, needed 0"},
        {[&] { conn.execute("INSERT INTO t (id, n) VALUES (1, 1)"); },
         "database error: UNIQUE constraint failed: t.id"},
        {[&] { conn.execute("INSERT INTO t (id, n) VALUES (5, 'text')"); },
         "database error: cannot store TEXT value in INTEGER column t.n"},
        {[&] { conn.execute("DELETE FROM t; DELETE FROM t"); }, "database error: Multiple statements provided"},
        {[&] { conn.execute_script("DELETE FROM t; DELETE FROM nope"); }, "database error: no such table: nope"},
        {[] { Connection().execute("SELECT 1"); }, "database error: no database connection"},
    };
    for (const auto& [work, text] : cases) EXPECT_EQ(error_text(work), text);
    // No row is a plain answer for query_optional, while query_one and query_value make it an
    // error.
    EXPECT_FALSE(conn.query_optional("SELECT id FROM t WHERE id = 42"));
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t"), 0);  // the script ran up to its failure
}

TEST(DbConnection, StatementCacheReusesByText) {
    Connection conn = scratch();
    const std::string sql = "SELECT s FROM t WHERE id = ?1";
    conn.query(sql, 1);
    conn.query(sql, 2);
    // Both runs used one text with different parameters, and each statement went back to the cache
    // when its query was done.
    EXPECT_EQ(conn.cached_statements(), 1u);
    // The same text used again while its statement is out gets a statement of its own.
    Statement outer = conn.cached("SELECT id FROM t ORDER BY id");
    outer.bind();
    std::vector<std::int64_t> seen;
    while (outer.step()) {
        // The inner query starts at the first row each time. Run on the outer statement it would
        // move that one's position and upset the loop.
        seen.push_back(conn.query_value<std::int64_t>("SELECT id FROM t ORDER BY id"));
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 1}));
}

TEST(DbTransaction, RollsBackUnlessCommitted) {
    Connection conn = scratch();
    {
        // No commit follows, so the guard rolls back when the block ends.
        Transaction tx(conn);
        conn.execute("DELETE FROM t");
        EXPECT_TRUE(conn.in_transaction());
    }
    EXPECT_FALSE(conn.in_transaction());
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t"), 2);

    // An error inside leaves the database as it was.
    const std::string text = error_text([&] {
        Transaction tx(conn);
        conn.execute("DELETE FROM t WHERE id = 1");
        // Id 2 is taken, so this fails after the delete has run; the error skips the commit and
        // the guard undoes the delete on the way out.
        conn.execute("INSERT INTO t (id) VALUES (2)");
        tx.commit();
    });
    EXPECT_EQ(text, "database error: UNIQUE constraint failed: t.id");
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t"), 2);

    {
        Transaction tx(conn);
        conn.execute("DELETE FROM t WHERE id = 1");
        tx.commit();
    }
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t"), 1);
}

TEST(DbTransaction, NestedGuardsAreSavepoints) {
    Connection conn = scratch();
    {
        Transaction outer(conn);
        conn.execute("DELETE FROM t WHERE id = 1");
        {
            Transaction inner(conn);
            conn.execute("DELETE FROM t WHERE id = 2");
        }  // undoes only its own delete
        // Row 2 is back, while the outer guard's delete of row 1 still holds.
        EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t"), 1);
        {
            Transaction inner(conn);
            conn.execute("UPDATE t SET n = 0");
            inner.commit();
        }
        // Committing the inner guard ends its savepoint, not the transaction.
        EXPECT_TRUE(conn.in_transaction());
        outer.commit();
    }
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT n FROM t"), 0);
    {
        Transaction outer(conn);
        // Declared after outer, so destroyed before it; savepoints have to close from the inside
        // out.
        Transaction inner(conn);
        conn.execute("DELETE FROM t");
        inner.commit();
    }  // the outer guard undoes what the inner one committed
    EXPECT_EQ(conn.query_value<std::int64_t>("SELECT COUNT(*) FROM t"), 1);
}

TEST(DbBackup, CopiesTheWholeDatabaseIntoMemory) {
    test::TempHome home(/*fix=*/false);
    Connection file = Connection::open(home.path() / "a.sqlite", OpenMode::ReadWriteCreate);
    file.execute_script("CREATE TABLE big (id INTEGER PRIMARY KEY, s TEXT NOT NULL) STRICT");
    {
        // One transaction for the 3000 inserts saves a commit to disk for each. The text alone is
        // 300,000 bytes, so the backup has many pages to copy.
        Transaction tx(file);
        for (int i = 0; i < 3000; ++i) file.execute("INSERT INTO big (s) VALUES (?1)", std::string(100, 'a'));
        tx.commit();
    }
    Connection copy = Connection::open_in_memory();
    backup(file, copy);
    EXPECT_EQ(copy.query_value<std::int64_t>("SELECT COUNT(*) FROM big"), 3000);
    copy.execute("DELETE FROM big");
    EXPECT_EQ(file.query_value<std::int64_t>("SELECT COUNT(*) FROM big"), 3000);
}

TEST(DbConnection, ReadOnlyNeverCreatesOrWrites) {
    test::TempHome home(/*fix=*/false);
    const auto path = home.path() / "missing.sqlite";
    EXPECT_EQ(error_text([&] { Connection::open(path, OpenMode::ReadOnly); }),
              "database error: unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(path));

    // The temporary connection closes at the end of this line, so the table is in the file before
    // the reader opens.
    Connection::open(path, OpenMode::ReadWriteCreate).execute_script("CREATE TABLE x (a INTEGER) STRICT");
    Connection reader = Connection::open(path, OpenMode::ReadOnly);
    EXPECT_EQ(reader.query_value<std::int64_t>("SELECT COUNT(*) FROM x"), 0);
    EXPECT_EQ(error_text([&] { reader.execute("INSERT INTO x VALUES (1)"); }),
              "database error: attempt to write a readonly database");
    // A file from anywhere is read with its schema untrusted.
    EXPECT_EQ(reader.query_value<std::int64_t>("PRAGMA trusted_schema"), 0);
    // The setting belongs to the connection, not to the file: the same file opened for writing
    // trusts its schema.
    EXPECT_EQ(Connection::open(path, OpenMode::ReadWriteCreate).query_value<std::int64_t>("PRAGMA trusted_schema"), 1);
}

}  // namespace
}  // namespace bt::db
