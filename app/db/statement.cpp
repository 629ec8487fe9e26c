/*
 * Runs prepared SQLite statements in a cycle: clear() resets the last run and checks the argument
 * count, the bind_at overloads fill the parameters, step() moves to a row, and column() or row()
 * reads it. Parameters are bound whole or row after row; bound_ and row_params_ tell step()
 * whether the second way is complete. At the end of its life a statement's handle goes back to its
 * cache or is finalized.
 */
#include "app/db/statement.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "app/db/statement_cache.hpp"

namespace bt::db {

void detail::FinalizeStatement::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

Statement::Statement(detail::StatementHandle handle, detail::StatementCache* home, std::string sql)
    : handle_(std::move(handle)), home_(home), sql_(std::move(sql)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Comes before the members are replaced, so that the old handle goes back under its own
        // sql_ to its own home_.
        release();
        handle_ = std::move(other.handle_);
        home_ = other.home_;
        sql_ = std::move(other.sql_);
        names_ = std::move(other.names_);
        bound_ = other.bound_;
        row_params_ = other.row_params_;
        row_columns_ = other.row_columns_;
    }
    return *this;
}

Statement::~Statement() { release(); }

void Statement::release() {
    if (!handle_) return;
    if (home_ == nullptr) {
        handle_.reset();
        return;
    }
    // A cached statement must be idle: the reset ends a run that stopped before its last row, and
    // clearing the bindings drops copied values and pointers to static text.
    sqlite3_reset(handle_.get());
    sqlite3_clear_bindings(handle_.get());
    home_->give_back(std::move(sql_), std::move(handle_));
}

// SQLite keeps the message per connection, so this must follow the failed call before another call
// there replaces it.
void Statement::fail() const { raise(AppError::database(sqlite3_errmsg(sqlite3_db_handle(handle_.get())))); }

// Every parameter is bound again right after: the count is checked here, so no binding of the last run
// is left over.
void Statement::clear(std::size_t argument_count) {
    sqlite3_reset(handle_.get());
    row_columns_ = 0;
    bound_ = 0;
    row_params_ = 0;
    // This is the highest parameter number, not the count of placeholders: a statement using ?1
    // twice and ?2 once needs 2.
    const int needed = sqlite3_bind_parameter_count(handle_.get());
    if (argument_count != static_cast<std::size_t>(needed)) {
        raise(AppError::database(
            fmt::format("Wrong number of parameters passed to query. Got {}, needed {}", argument_count, needed)));
    }
}

Statement& Statement::start_rows(std::size_t count) {
    clear(count);
    // The last run's bindings stay until the rows bound next replace them: step() refuses to run
    // before they all have been.
    row_params_ = static_cast<int>(count);
    return *this;
}

Statement& Statement::bind_values(std::span<const Value> values) {
    clear(values.size());
    int index = 0;
    for (const Value& value : values) bind_value(++index, value);
    return *this;
}

void Statement::bind_at(int index, std::int64_t value) {
    if (sqlite3_bind_int64(handle_.get(), index, value) != SQLITE_OK) fail();
}

void Statement::bind_at(int index, double value) {
    if (sqlite3_bind_double(handle_.get(), index, value) != SQLITE_OK) fail();
}

void Statement::bind_at(int index, std::string_view value) {
    if (sqlite3_bind_text64(handle_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        fail();
    }
}

// SQLITE_STATIC keeps only the pointer, so the characters must outlive the binding; the
// string_view overload has SQLite make a copy.
void Statement::bind_at(int index, StaticText value) {
    if (sqlite3_bind_text64(handle_.get(), index, value.text.data(), value.text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
        SQLITE_OK) {
        fail();
    }
}

void Statement::bind_at(int index, std::span<const std::uint8_t> value) {
    if (sqlite3_bind_blob64(handle_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        fail();
    }
}

void Statement::bind_at(int index, Null) {
    if (sqlite3_bind_null(handle_.get(), index) != SQLITE_OK) fail();
}

void Statement::bind_value(int index, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, Blob>)
                bind_at(index, std::span<const std::uint8_t>(v));
            else if constexpr (std::is_same_v<V, std::string>)
                bind_at(index, std::string_view(v));
            else
                bind_at(index, v);
        },
        value);
}

bool Statement::step() {
    // Both are 0 after bind() or bind_values(). After start_rows(6), a single bind_row of three
    // values leaves 3 against 6 and is refused.
    if (bound_ != row_params_) {
        raise(AppError::database(
            fmt::format("Wrong number of parameters bound. Bound {}, needed {}", bound_, row_params_)));
    }
    const int rc = sqlite3_step(handle_.get());
    row_columns_ = rc == SQLITE_ROW ? sqlite3_data_count(handle_.get()) : 0;
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail();
}

std::int64_t Statement::run() {
    while (step()) {}
    // The count belongs to the connection's latest INSERT, UPDATE or DELETE, so it is read before
    // another statement can replace it.
    return sqlite3_changes64(sqlite3_db_handle(handle_.get()));
}

int Statement::column_count() const { return sqlite3_column_count(handle_.get()); }

std::string_view Statement::column_name(int index) const {
    const char* name = sqlite3_column_name(handle_.get(), index);
    return name != nullptr ? std::string_view(name) : std::string_view();
}

// Text and blob views point into SQLite's memory and hold only until the next step, reset or
// release; row() gives values that last longer. Without a current row row_columns_ is 0, so every
// index is refused, even one below column_count().
ColumnRef Statement::column(int index) const {
    if (index < 0 || index >= row_columns_) raise_column_index(index);
    ColumnRef c;
    c.index = index;
    c.statement = this;
    // Every part of a value is read from the column's value itself: one call into SQLite instead of one
    // for each part, each of which checks the statement again. The value is the row's own and is read
    // here, on the connection's thread.
    sqlite3_value* value = sqlite3_column_value(handle_.get(), index);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        c.storage = Storage::Integer;
        c.integer = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        c.storage = Storage::Real;
        c.real = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT: {
        c.storage = Storage::Text;
        // The text is fetched before its length: the fetch may convert the value to UTF-8, and the
        // byte count must be that of the converted text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        c.text = std::string_view(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
        break;
    }
    case SQLITE_BLOB: {
        c.storage = Storage::Blob;
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_value_blob(value));
        c.blob = std::span<const std::uint8_t>(
            data, data != nullptr ? static_cast<std::size_t>(sqlite3_value_bytes(value)) : 0);
        break;
    }
    default: c.storage = Storage::Null; break;
    }
    return c;
}

const std::shared_ptr<const std::vector<std::string>>& Statement::names() const {
    // Built on first use, then shared: a hundred rows hold one vector of names between them. The
    // strings are copies, since SQLite owns the text column_name() views.
    if (!names_) {
        std::vector<std::string> names;
        const int count = column_count();
        names.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) names.emplace_back(column_name(i));
        names_ = std::make_shared<const std::vector<std::string>>(std::move(names));
    }
    return names_;
}

Row Statement::row() const {
    const int count = column_count();
    std::vector<Value> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(FromColumn<Value>::read(column(i)));
    return Row(std::move(values), names());
}

// Stepping goes on from where the statement stands, so a row already stepped to is not included.
std::vector<Row> Statement::rows() {
    std::vector<Row> rows;
    while (step()) rows.push_back(row());
    return rows;
}

Row Statement::one() {
    // A second row is neither looked for nor an error; the statement stays on its first row until
    // stepped, bound again or released.
    if (!step()) raise(AppError::database(kNoRows));
    return row();
}

std::optional<Row> Statement::first() {
    if (!step()) return std::nullopt;
    return row();
}

}  // namespace bt::db
