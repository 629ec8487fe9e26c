#pragma once
// The online backup: copies the whole "main" database of one connection into another's.

#include "app/db/connection.hpp"

namespace bt::db {

// Copies source's "main" into destination's "main", 256 pages per step, repeating while a step
// reports more to do, busy or locked, then finishes. Raises the database error on failure.
void backup(Connection& source, Connection& destination);

}  // namespace bt::db
