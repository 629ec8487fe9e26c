#pragma once
// The CSV dialect of universe files: reading rows with their line numbers, writing one line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

struct CsvRow {
    std::size_t line = 1;             // the 1-based line on which the row begins
    std::vector<std::string> fields;  // unquoted, not trimmed

    bool operator==(const CsvRow&) const = default;
};

// Reads every row; never fails. A leading byte order mark is skipped, carriage returns outside
// quotes are dropped, and rows that are one blank field (empty lines, lines of spaces) are left out.
// Reading stops once `max_rows` rows are read (the first row alone is a file's header).
std::vector<CsvRow> parse_csv(std::string_view text, std::size_t max_rows = static_cast<std::size_t>(-1));

// One line ending in a line feed; a field holding a comma, a double quote or a line feed is quoted
// with its quotes doubled.
std::string csv_line(const std::vector<std::string_view>& fields);

}  // namespace bt
