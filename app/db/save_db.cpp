#include "app/db/save_db.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "app/db/migrations.hpp"

namespace bt::db {

namespace {

// The page cache of a save opened for play, in KiB.
constexpr int kPlayCacheKib = 64 * 1024;

// The pragmas of a connection opened for play, and its schema version. A file SQLite cannot
// read as a database is a damaged save.
std::int64_t prepare_for_play(Connection& connection) {
    try {
        connection.execute("PRAGMA journal_mode = WAL");
        connection.execute("PRAGMA synchronous = NORMAL");
        connection.execute("PRAGMA foreign_keys = 1");
        // A statement that may stop halfway (checked foreign keys, upserts, the year's bulk moves) keeps
        // a statement journal; kept in memory, the pages it saves are never written to a temporary file.
        connection.execute("PRAGMA temp_store = MEMORY");
        // A day's box lines touch pages all over the line indexes: with the small default cache, the
        // pages a transaction changes spill to the log before it commits and are read back.
        connection.execute(fmt::format("PRAGMA cache_size = -{}", kPlayCacheKib));
        return schema_version(connection);
    } catch (const AppErrorException& e) {
        const int code = connection.last_error_code();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) raise(AppError::damaged(e.error.detail));
        throw;
    }
}

// The first read of a read-only connection. A file SQLite cannot read as a database is a damaged save.
void first_read(Connection& connection) {
    try {
        connection.query_one("SELECT COUNT(*) FROM sqlite_master");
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

Connection open_save_readonly(const std::filesystem::path& path) {
    // A save closed cleanly has no write-ahead log: the file alone is the save, read as it stands, so
    // that no companion file is made beside it.
    std::error_code ec;
    if (!std::filesystem::exists(path.string() + "-wal", ec)) {
        Connection as_is = Connection::open(path, OpenMode::ReadOnlyAsIs);
        first_read(as_is);
        return as_is;
    }
    Connection connection = Connection::open(path, OpenMode::ReadOnly);
    try {
        first_read(connection);
        return connection;
    } catch (const AppErrorException&) {
        const int code = connection.last_error_code();
        if (code != SQLITE_CANTOPEN && code != SQLITE_READONLY && code != SQLITE_IOERR) throw;
    }
    // A log that cannot be read here (no shared-memory file can be made beside it): the file as it stands.
    Connection as_is = Connection::open(path, OpenMode::ReadOnlyAsIs);
    first_read(as_is);
    return as_is;
}

void require_game_row(Connection& connection) {
    const bool has_table =
        connection.query_optional("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'game'").has_value();
    if (!has_table || !connection.query_optional("SELECT 1 FROM game WHERE id = 1")) {
        raise(AppError::damaged("missing game row"));
    }
}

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
