#pragma once
// A map from id to text out of a two-column query.

#include <cstdint>
#include <map>
#include <string>

#include "app/db/statement.hpp"

namespace bt {

// Rows of (id, text); a later row with the same id replaces the earlier one. The first row that
// does not read ends it with the database error.
std::map<std::int64_t, std::string> collect_id_name_map(db::Statement& statement);

}  // namespace bt
