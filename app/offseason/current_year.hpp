#pragma once
// The season the save is in.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// The game row's year; the database error when the row is missing.
std::int64_t load_current_year(db::Connection& connection);

}  // namespace bt
