#pragma once
// One result row, read out of its statement: owned values with their column names.

#include <memory>
#include <string>
#include <vector>

#include "app/db/value.hpp"

namespace bt::db {

class Row : public ReadsColumns<Row> {
public:
    Row(std::vector<Value> values, std::shared_ptr<const std::vector<std::string>> names)
        : values_(std::move(values)), names_(std::move(names)) {}

    int size() const { return static_cast<int>(values_.size()); }
    const std::vector<Value>& values() const { return values_; }
    const std::vector<std::string>& names() const { return *names_; }

    // Column i, or the database error for an index past the last column; read it typed with
    // get<T>(i) or as<Ts...>().
    ColumnRef column(int index) const;

private:
    std::vector<Value> values_;
    std::shared_ptr<const std::vector<std::string>> names_;
};

// The error of reading a column index the result does not have.
[[noreturn]] void raise_column_index(int index);

}  // namespace bt::db
