#include "app/db/save_db.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "app/db/migrations.hpp"

namespace bt::db {

namespace {

// The pragmas of a connection opened for play, and its schema version. A file SQLite cannot
// read as a database is a damaged save.
std::int64_t prepare_for_play(Connection& connection) {
    try {
        connection.execute("PRAGMA journal_mode = WAL");
        connection.execute("PRAGMA synchronous = NORMAL");
        connection.execute("PRAGMA foreign_keys = 1");
        return schema_version(connection);
    } catch (const AppErrorException& e) {
        const int code = connection.last_error_code();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) raise(AppError::damaged(e.error.detail));
        throw;
    }
}

}  // namespace

Connection open_save_db(const std::filesystem::path& path) {
    Connection connection = Connection::open(path, OpenMode::ReadWriteCreate);
    const std::int64_t version = prepare_for_play(connection);
    if (version < 0) raise(AppError::damaged(fmt::format("schema version {} is not valid", version)));
    if (version > kSchemaVersion) {
        raise(AppError::damaged(fmt::format("schema version {} is newer than this game knows", version)));
    }
    migrate(connection);
    return connection;
}

Connection open_save_readonly(const std::filesystem::path& path) { return Connection::open(path, OpenMode::ReadOnly); }

void truncate_write_ahead_log(Connection& connection) noexcept {
    try {
        connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const AppErrorException&) {
        // The log keeps every change until a later checkpoint.
    }
}

bool has_column(Connection& connection, std::string_view table, std::string_view column) {
    return connection.query_optional("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2", table, column).has_value();
}

}  // namespace bt::db
