#pragma once
// After the season every rostered player is listed where he actually played.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// Moves each rostered player with box lines in `year` to the position his games there suggest: a
// hitter to the spot he played most (ten games at least, half of them there), a pitcher of six
// appearances or more to SP or RP by the share he started. A listed position that is no code damages
// the save, at the first such player with lines. Runs inside the caller's transaction.
void change_positions(db::Connection& connection, std::int64_t year);

}  // namespace bt
