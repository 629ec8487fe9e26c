/*
 * Reads a row's values by checked index, each paired with its column's name.
 */
#include "app/db/row.hpp"

#include <fmt/format.h>

namespace bt::db {

void raise_column_index(int index) { raise(AppError::database(fmt::format("Invalid column index: {}", index))); }

ColumnRef Row::column(int index) const {
    // Checked first, because the vector's operator[] does not check.
    if (index < 0 || index >= size()) raise_column_index(index);
    return column_ref(values_[static_cast<std::size_t>(index)], index, (*names_)[static_cast<std::size_t>(index)]);
}

}  // namespace bt::db
