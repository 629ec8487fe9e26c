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
    // Per field: how many of its first bytes were read inside quotes (0 when it opened without one).
    std::vector<std::size_t> quoted{};

    // The field at `column` trimmed of white space, except what stood inside quotes, which is kept
    // whole; empty when the row is short.
    std::string cell(std::size_t column) const;

    // Rows are equal when they read the same: where quotes ended is a reading aid.
    bool operator==(const CsvRow& other) const { return line == other.line && fields == other.fields; }
};

// Reads every row; never fails. A leading byte order mark is skipped, carriage returns outside
// quotes are dropped, and rows that are one blank field
// (empty lines, lines of spaces) are left out. Reading stops once `max_rows` rows are read (the first row alone is a
// file's header).
std::vector<CsvRow> parse_csv(std::string_view text, std::size_t max_rows = static_cast<std::size_t>(-1));

// One line ending in a line feed; a field holding a comma, a double quote, a line feed or a carriage
// return, or with white space at either end, is quoted with its quotes doubled, so it reads back whole.
std::string csv_line(const std::vector<std::string_view>& fields);

}  // namespace bt
