#include "app/db/connection.hpp"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/mman.h>

#include <cctype>
#include <string>

#include "app/db/statement_cache.hpp"

namespace bt::db {

struct Connection::Impl {
    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Close> db;
    detail::StatementCache cache;  // declared after db: finalized before the connection closes
};

namespace {

[[noreturn]] void fail(sqlite3* db) { raise(AppError::database(sqlite3_errmsg(db))); }

// A path as the path of a file: URI, with the bytes that mean something in a URI escaped.
std::string uri_path(std::string_view path) {
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || byte < 0x20 || byte >= 0x7F) {
            out += fmt::format("%{:02X}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

bool only_space(std::string_view text) {
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

// Prepares the first statement of `sql`; `tail` receives the rest. An empty handle when the text
// holds only white space and comments.
detail::StatementHandle prepare_first(sqlite3* db, std::string_view sql, std::string_view& tail) {
    sqlite3_stmt* stmt = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &rest);
    detail::StatementHandle handle(stmt);
    if (rc != SQLITE_OK) fail(db);
    tail = sql.substr(static_cast<std::size_t>(rest - sql.data()));
    return handle;
}

// The pages SQLite caches live in one block of memory the process takes at once, room for a little more
// than the page cache of an open save (app/db/save_db.cpp) with the pages of the connections that read
// other saves beside it; past it, pages come from the heap. The block is backed by large pages where the
// system gives them: the first season close after opening a save with a century behind it fills that
// cache, and faulting it in a small page at a time was a fifth of that close.
constexpr std::size_t kCachedPageBytes = 4096;
constexpr std::size_t kCachedPages = 17 * 1024;

void give_sqlite_a_page_block() {
    int header = 0;
    if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &header) != SQLITE_OK) return;
    const std::size_t slot = (kCachedPageBytes + static_cast<std::size_t>(header) + 7) / 8 * 8;
    const std::size_t bytes = slot * kCachedPages;
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    madvise(block, bytes, MADV_HUGEPAGE);  // a hint: without large pages the block works all the same
    if (sqlite3_config(SQLITE_CONFIG_PAGECACHE, block, static_cast<int>(slot), static_cast<int>(kCachedPages)) !=
        SQLITE_OK) {
        munmap(block, bytes);
    }
}

// The library's settings, made before its first use (later, the calls change nothing). SQLite's count of
// the memory it uses takes a lock around every allocation it makes, and nothing here reads that count:
// it is turned off. The block of cached pages is the process's for its whole life.
void configure_sqlite() {
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        give_sqlite_a_page_block();
        return true;
    }();
    (void)done;
}

}  // namespace

Connection::Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;
Connection::Connection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Connection Connection::open(const std::filesystem::path& path, OpenMode mode) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    std::string name = path.string();
    if (mode != OpenMode::ReadWriteCreate) {
        // A read-only file is named by its absolute path, which never reads as a "file:" URI (SQLite may
        // be built to take URIs by default).
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        if (!ec) name = absolute.string();
    }
    if (mode == OpenMode::ReadOnly) flags = SQLITE_OPEN_READONLY;
    if (mode == OpenMode::ReadOnlyAsIs) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = "file:" + uri_path(name) + "?immutable=1";
    }
    configure_sqlite();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    auto impl = std::make_unique<Impl>();
    impl->db.reset(raw);
    if (rc != SQLITE_OK) {
        if (raw == nullptr) raise(AppError::database(sqlite3_errstr(rc)));
        fail(raw);
    }
    sqlite3_extended_result_codes(raw, 0);
    if (mode != OpenMode::ReadWriteCreate) {
        // A file opened only to be looked into may come from anywhere: its schema runs no function or
        // virtual table with side effects, and nothing can write around the read-only open.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return Connection(std::move(impl));
}

Connection Connection::open_in_memory() { return open(":memory:", OpenMode::ReadWriteCreate); }

sqlite3* Connection::handle() const {
    if (!impl_) raise(AppError::database("no database connection"));
    return impl_->db.get();
}

Statement Connection::cached(std::string_view sql) {
    handle();
    detail::StatementHandle stmt = impl_->cache.take(sql);
    if (!stmt) {
        Statement fresh = prepare(sql);
        stmt = std::move(fresh.handle_);
    }
    return Statement(std::move(stmt), &impl_->cache, std::string(sql));
}

Statement Connection::prepare(std::string_view sql) {
    std::string_view tail;
    detail::StatementHandle stmt = prepare_first(handle(), sql, tail);
    if (!stmt) raise(AppError::database("empty statement"));
    if (!only_space(tail)) raise(AppError::database("Multiple statements provided"));
    return Statement(std::move(stmt), nullptr, {});
}

void Connection::execute_script(std::string_view sql) {
    std::string_view rest = sql;
    while (!rest.empty()) {
        std::string_view tail;
        detail::StatementHandle stmt = prepare_first(handle(), rest, tail);
        if (stmt) {
            int rc = SQLITE_ROW;
            while (rc == SQLITE_ROW) rc = sqlite3_step(stmt.get());
            if (rc != SQLITE_DONE) fail(handle());
        }
        rest = tail;
    }
}

std::int64_t Connection::last_insert_rowid() const { return sqlite3_last_insert_rowid(handle()); }

std::int64_t Connection::changes() const { return sqlite3_changes64(handle()); }

bool Connection::in_transaction() const { return sqlite3_get_autocommit(handle()) == 0; }

std::size_t Connection::cached_statements() const { return impl_ ? impl_->cache.size() : 0; }

int Connection::last_error_code() const { return sqlite3_errcode(handle()) & 0xff; }

}  // namespace bt::db
