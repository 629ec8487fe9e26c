#pragma once
// The founding recruiting year: the recruiting year before the first season is played on a private
// in-memory copy of the new save with every program run by the computer, and the class it signed
// replaces the template freshmen in the save.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// `year` is the first season; the founding class finished high school the year before. The save's
// game row is left as it was.
void start_new_world(db::Connection& save, std::int64_t seed, std::int64_t year);

// Replaces the save's players of class `hs_class` by the copy's rostered players of that class, every
// column (the id too) as the copy has it, in one transaction.
void copy_back_class(db::Connection& save, db::Connection& copy, std::int64_t hs_class);

}  // namespace bt
