#pragma once
// Seniors leave: at the move into recruiting, every rostered player whose four college seasons are over
// departs, so the year's class is sized by the places they free.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// Every rostered player of the class of `year` - 4 or earlier becomes 'departed'.
void graduate_players(db::Connection& connection, std::int64_t year);

}  // namespace bt
