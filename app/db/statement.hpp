#pragma once
// A prepared statement: numbered parameters (?1, ?2, ...) bound in order, rows stepped and read
// by typed column reads. Every failure raises the database error with SQLite's own message.
// A statement must not outlive the connection it was prepared on.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/row.hpp"
#include "app/db/value.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace bt::db {

namespace detail {
struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const;
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
class StatementCache;
}  // namespace detail

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

class Statement : public ReadsColumns<Statement> {
public:
    Statement(Statement&& other) noexcept = default;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    // Resets the previous run, then binds args to ?1..?n. The number of args must be the statement's
    // parameter count, so every binding of the last run is replaced (none is cleared first: SQLite would
    // free and copy each again). Optional values bind NULL when empty.
    template <typename... Args>
    Statement& bind(const Args&... args) {
        clear(sizeof...(Args));
        int index = 0;
        (bind_param(++index, args), ...);
        return *this;
    }

    // The same for a list of values known only at run time.
    Statement& bind_values(std::span<const Value> values);

    // For a statement that writes several rows at once: clears the previous run (the statement must
    // have `count` parameters), then each bind_row binds its args after those bound before, so that
    // row after row fills ?1..?count. The statement runs only once all `count` are bound again, so no
    // binding of the last run is written twice.
    Statement& start_rows(std::size_t count);
    template <typename... Args>
    Statement& bind_row(const Args&... args) {
        (bind_param(++bound_, args), ...);
        return *this;
    }

    // Advances to the next row: true while there is one, false when the statement is done.
    bool step();
    // Runs the statement to its end and answers the number of rows it changed.
    std::int64_t run();

    int column_count() const;
    std::string_view column_name(int index) const;

    // Column i of the current row; read it typed with get<T>(i) or as<Ts...>().
    ColumnRef column(int index) const;

    // The current row as owned values.
    Row row() const;

    // The remaining rows; exactly one row ("Query returned no rows" without one); at most the first.
    std::vector<Row> rows();
    Row one();
    std::optional<Row> first();

private:
    friend class Connection;
    Statement(detail::StatementHandle handle, detail::StatementCache* home, std::string sql);

    void release();
    void clear(std::size_t argument_count);
    void bind_at(int index, std::int64_t value);
    void bind_at(int index, double value);
    void bind_at(int index, std::string_view value);
    void bind_at(int index, StaticText value);
    void bind_at(int index, std::span<const std::uint8_t> value);
    void bind_at(int index, Null);
    void bind_value(int index, const Value& value);
    [[noreturn]] void fail() const;

    template <typename T>
    void bind_param(int index, const T& value) {
        if constexpr (IsOptional<T>::value) {
            if (value)
                bind_param(index, *value);
            else
                bind_at(index, null);
        } else if constexpr (std::is_same_v<T, bool>) {
            bind_at(index, static_cast<std::int64_t>(value ? 1 : 0));
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(std::is_signed_v<T> || sizeof(T) < 8, "64-bit unsigned values do not fit a column");
            bind_at(index, static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            bind_at(index, static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, Value>) {
            bind_value(index, value);
        } else if constexpr (std::is_same_v<T, Blob>) {
            bind_at(index, std::span<const std::uint8_t>(value));
        } else if constexpr (std::is_same_v<T, StaticText>) {
            bind_at(index, value);
        } else if constexpr (std::is_same_v<T, Null> || std::is_same_v<T, std::nullopt_t> ||
                             std::is_same_v<T, std::nullptr_t>) {
            bind_at(index, null);
        } else {
            static_assert(std::is_convertible_v<const T&, std::string_view>, "no binding for this type");
            bind_at(index, std::string_view(value));
        }
    }

    const std::shared_ptr<const std::vector<std::string>>& names() const;

    detail::StatementHandle handle_;
    detail::StatementCache* home_ = nullptr;  // the cache it returns to, or none
    std::string sql_;                         // its key in that cache
    mutable std::shared_ptr<const std::vector<std::string>> names_;
    int bound_ = 0;        // the parameters bind_row has bound since start_rows
    int row_params_ = 0;   // those start_rows asked for (0: the statement was bound whole)
    int row_columns_ = 0;  // the columns of the row stepped to (0: no row)
};

}  // namespace bt::db
