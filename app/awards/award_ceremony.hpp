#pragma once
// One year's ceremony as the user's program sees it: the national awards and those of his
// conference, their finalists, and the coaches of the year with their finalists.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

// {coach_finalists, conference_id, conference, finalists, awards}. "choose a program first" before
// the user has a program; any year answers, a year without awards with empty lists.
json::OrderedJson award_ceremony(db::Connection& connection, std::int64_t year);

}  // namespace bt
