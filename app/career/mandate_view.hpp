#pragma once
// The athletic director's mandate for the user's head coach while a season runs, read from the save.

#include <optional>

#include "app/db/connection.hpp"
#include "engine/career/mandate.hpp"

namespace bt {

// None outside preseason, the regular season and the postseason, before the user has a program and
// while his program has no head coach.
std::optional<Mandate> load_mandate(db::Connection& connection);

}  // namespace bt
