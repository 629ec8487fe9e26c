#pragma once
// The VALUES list of an INSERT that writes several rows in one statement.

#include <cstddef>
#include <string>

namespace bt::db {

// `rows` parenthesized groups of `columns` numbered parameters, numbered on from one group to the
// next: "(?1, ?2), (?3, ?4)" for two rows of two columns.
std::string numbered_rows(std::size_t columns, std::size_t rows);

}  // namespace bt::db
