/*
 * Builds the numbered placeholder text for inserts of several rows.
 */
#include "app/db/row_values.hpp"

#include <fmt/format.h>

namespace bt::db {

std::string numbered_rows(std::size_t columns, std::size_t rows) {
    std::string text;
    // Counts on across rows: with three columns, the second group starts at ?4.
    std::size_t parameter = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        text += row == 0 ? "(" : ", (";
        for (std::size_t column = 0; column < columns; ++column) {
            if (column > 0) text += ", ";
            text += fmt::format("?{}", ++parameter);
        }
        text += ")";
    }
    return text;
}

}  // namespace bt::db
