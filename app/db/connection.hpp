#pragma once
// RAII handle on one SQLite connection, with its prepared-statement cache. The only home of the
// SQLite C interface in the program: everything else reads and writes the database through
// Connection, Statement, Row, Transaction and backup(). Every failure raises the database error
// (AppError::database with SQLite's message).
//
//   const auto row = conn.query_one("SELECT name, year FROM game WHERE id = ?1", 1);
//   auto [name, year] = row.as<std::string, std::int64_t>();
//   conn.execute("UPDATE game SET year = ?1 WHERE id = 1", year + 1);
//
// A connection is used by one thread at a time (it is opened without SQLite's own mutex).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/db/row.hpp"
#include "app/db/statement.hpp"

struct sqlite3;

namespace bt::db {

enum class OpenMode {
    ReadWriteCreate,  // read-write, created when missing
    ReadOnly,         // read-only, defensive, the schema untrusted; a missing file fails
    ReadOnlyAsIs,     // the same, the file taken as it stands without its write-ahead log or any
                      // companion file: for a folder where none can be made
};

// How long a connection waits for another connection's lock before it answers "database is locked":
// long enough for the moments SQLite needs between a reader and a writer, short enough that a stuck
// writer is reported, not waited on.
inline constexpr int kBusyTimeoutMs = 2000;

class Connection {
public:
    Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    static Connection open(const std::filesystem::path& path, OpenMode mode);
    // A private database in memory, gone when the connection closes.
    static Connection open_in_memory();

    explicit operator bool() const { return impl_ != nullptr; }

    // A statement through the cache: prepared once per SQL text, reused for the connection's life.
    Statement cached(std::string_view sql);
    // A statement of its own, finalized when dropped.
    Statement prepare(std::string_view sql);

    // Runs one statement with args bound to ?1..?n; answers the number of rows it changed.
    template <typename... Args>
    std::int64_t execute(std::string_view sql, const Args&... args) {
        return cached(sql).bind(args...).run();
    }

    // Runs every statement of a script (separated by semicolons, comments allowed); no parameters.
    void execute_script(std::string_view sql);

    // Every row of a query.
    template <typename... Args>
    std::vector<Row> query(std::string_view sql, const Args&... args) {
        return cached(sql).bind(args...).rows();
    }

    // The first row of a query; the database error "Query returned no rows" without one.
    template <typename... Args>
    Row query_one(std::string_view sql, const Args&... args) {
        return cached(sql).bind(args...).one();
    }

    // The first row of a query, or none.
    template <typename... Args>
    std::optional<Row> query_optional(std::string_view sql, const Args&... args) {
        return cached(sql).bind(args...).first();
    }

    // The first column of the first row, read as T ("Query returned no rows" without a row).
    template <typename T, typename... Args>
    T query_value(std::string_view sql, const Args&... args) {
        Statement stmt = cached(sql);
        stmt.bind(args...);
        if (!stmt.step()) raise(AppError::database(kNoRows));
        return stmt.get<T>(0);
    }

    std::int64_t last_insert_rowid() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    std::int64_t changes() const;
    // Whether a transaction is open.
    bool in_transaction() const;
    // Statements idle in the cache.
    std::size_t cached_statements() const;

    // SQLite's primary result code of the last failure on this connection (0 when none).
    int last_error_code() const;

private:
    friend void backup(Connection& source, Connection& destination);
    struct Impl;
    sqlite3* handle() const;
    explicit Connection(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace bt::db
