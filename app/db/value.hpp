#pragma once
// The values a database column or parameter holds, and the typed reads from them.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/error/error.hpp"

namespace bt::db {

struct Null {
    bool operator==(const Null&) const = default;
};
inline constexpr Null null{};

// Text that outlives every statement it is bound to (a literal, or an entry of a constant table):
// SQLite reads it where it is instead of taking a copy of its own at each binding.
struct StaticText {
    std::string_view text;
};

using Blob = std::vector<std::uint8_t>;

// An owned value of any storage class.
using Value = std::variant<Null, std::int64_t, double, std::string, Blob>;

enum class Storage { Null, Integer, Real, Text, Blob };

// The storage class's name as error texts show it ("Null", "Integer", "Real", "Text", "Blob").
std::string_view storage_name(Storage storage);

class Statement;

// A borrowed view of one column of one row: valid until the row moves on.
struct ColumnRef {
    Storage storage = Storage::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string_view text;
    std::span<const std::uint8_t> blob;
    int index = 0;
    // The column's name in the result, for error texts; a column read from a statement is named by the
    // statement itself, and only when an error text needs it.
    std::string_view name;
    const Statement* statement = nullptr;
};

ColumnRef column_ref(const Value& value, int index, std::string_view name);

// The error of reading a column as a type its value does not have.
[[noreturn]] void raise_column_type(const ColumnRef& column);
// The error of reading an integer that does not fit the requested type.
[[noreturn]] void raise_out_of_range(const ColumnRef& column);

inline constexpr const char* kNoRows = "Query returned no rows";

// FromColumn<T>::read(column) -> T, or raises the database error. Reads are strict: an integer
// type reads only an INTEGER that fits, a real reads INTEGER or REAL, text reads only TEXT, a blob
// only BLOB. NULL reads only into std::optional (as none), db::Null or db::Value.
template <typename T, typename = void>
struct FromColumn;

template <typename T>
struct FromColumn<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T read(const ColumnRef& c) {
        if (c.storage != Storage::Integer) raise_column_type(c);
        if constexpr (!std::is_same_v<T, std::int64_t>) {
            using Limits = std::numeric_limits<T>;
            if constexpr (std::is_signed_v<T>) {
                if (c.integer < Limits::min() || c.integer > Limits::max()) raise_out_of_range(c);
            } else {
                if (c.integer < 0 || static_cast<std::uint64_t>(c.integer) > Limits::max()) raise_out_of_range(c);
            }
        }
        return static_cast<T>(c.integer);
    }
};

template <>
struct FromColumn<bool> {
    static bool read(const ColumnRef& c) {
        if (c.storage != Storage::Integer) raise_column_type(c);
        return c.integer != 0;
    }
};

template <>
struct FromColumn<double> {
    static double read(const ColumnRef& c) {
        if (c.storage == Storage::Real) return c.real;
        if (c.storage == Storage::Integer) return static_cast<double>(c.integer);
        raise_column_type(c);
    }
};

template <>
struct FromColumn<std::string> {
    static std::string read(const ColumnRef& c) {
        if (c.storage != Storage::Text) raise_column_type(c);
        return std::string(c.text);
    }
};

template <>
struct FromColumn<Blob> {
    static Blob read(const ColumnRef& c) {
        if (c.storage != Storage::Blob) raise_column_type(c);
        return Blob(c.blob.begin(), c.blob.end());
    }
};

template <>
struct FromColumn<Null> {
    static Null read(const ColumnRef& c) {
        if (c.storage != Storage::Null) raise_column_type(c);
        return null;
    }
};

template <>
struct FromColumn<Value> {
    static Value read(const ColumnRef& c);
};

template <typename T>
struct FromColumn<std::optional<T>> {
    static std::optional<T> read(const ColumnRef& c) {
        if (c.storage == Storage::Null) return std::nullopt;
        return FromColumn<T>::read(c);
    }
};

// The typed reads of anything that answers column(int) -> ColumnRef (a Row, a stepped Statement).
template <typename Source>
class ReadsColumns {
public:
    // Column i read as T (see FromColumn for the rules).
    template <typename T>
    T get(int index) const {
        return FromColumn<T>::read(source().column(index));
    }

    // Columns 0..n-1 as a tuple: `auto [id, name] = row.as<std::int64_t, std::string>();`
    template <typename... Ts>
    std::tuple<Ts...> as() const {
        return as_from<Ts...>(0);
    }

    // Columns first..first+n-1 as a tuple, for a block of columns past the first:
    // `std::tie(year, hometown) = row.as_from<std::int64_t, std::string>(kYearColumn);`
    template <typename... Ts>
    std::tuple<Ts...> as_from(int first) const {
        return as_tuple<Ts...>(first, std::index_sequence_for<Ts...>{});
    }

private:
    const Source& source() const { return static_cast<const Source&>(*this); }

    template <typename... Ts, std::size_t... I>
    std::tuple<Ts...> as_tuple(int first, std::index_sequence<I...>) const {
        return std::tuple<Ts...>{FromColumn<Ts>::read(source().column(first + static_cast<int>(I)))...};
    }
};

}  // namespace bt::db
