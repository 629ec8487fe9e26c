/*
 * Turns owned values into borrowed column views and back, and builds the errors of the strict
 * typed reads. column_ref picks the storage class from the alternative a Value holds, and
 * FromColumn<Value>::read copies such a view into a Value of its own. The two raise functions end
 * a typed read that meets the wrong storage class or an integer too large or small for its type.
 */
#include "app/db/value.hpp"

#include <fmt/format.h>

#include "app/db/statement.hpp"

namespace bt::db {

std::string_view storage_name(Storage storage) {
    switch (storage) {
    case Storage::Null: return "Null";
    case Storage::Integer: return "Integer";
    case Storage::Real: return "Real";
    case Storage::Text: return "Text";
    case Storage::Blob: return "Blob";
    }
    return "Null";
}

// Text, blob and name are views into the arguments, so these must outlive the result. A Null value
// matches no branch and keeps the default Storage::Null.
ColumnRef column_ref(const Value& value, int index, std::string_view name) {
    ColumnRef c;
    c.index = index;
    c.name = name;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        c.storage = Storage::Integer;
        c.integer = *i;
    } else if (const auto* r = std::get_if<double>(&value)) {
        c.storage = Storage::Real;
        c.real = *r;
    } else if (const auto* t = std::get_if<std::string>(&value)) {
        c.storage = Storage::Text;
        c.text = *t;
    } else if (const auto* b = std::get_if<Blob>(&value)) {
        c.storage = Storage::Blob;
        c.blob = *b;
    }
    return c;
}

void raise_column_type(const ColumnRef& column) {
    const std::string_view name =
        column.statement != nullptr ? column.statement->column_name(column.index) : column.name;
    raise(AppError::database(fmt::format("Invalid column type {} at index: {}, name: {}", storage_name(column.storage),
                                         column.index, name)));
}

void raise_out_of_range(const ColumnRef& column) {
    raise(AppError::database(fmt::format("Integer {} out of range at index {}", column.integer, column.index)));
}

Value FromColumn<Value>::read(const ColumnRef& c) {
    switch (c.storage) {
    case Storage::Null: return null;
    case Storage::Integer: return c.integer;
    case Storage::Real: return c.real;
    case Storage::Text: return std::string(c.text);
    case Storage::Blob: return Blob(c.blob.begin(), c.blob.end());
    }
    return null;
}

}  // namespace bt::db
