#pragma once
// A set of ids out of a one-column query.

#include <cstdint>
#include <set>

#include "app/db/statement.hpp"

namespace bt {

// Column 0 of every row; the first row that does not read ends it with the database error.
std::set<std::int64_t> collect_id_set(db::Statement& statement);

}  // namespace bt
