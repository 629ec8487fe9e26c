#pragma once
// The player page: who he is, his status and class, his program, recruiting standing and
// commitment, his ratings and OVR (hidden for a recruit or an unsigned prospect), every season he has
// played, his fielding, this year's game log, his rating history and his honours.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The page as its JSON object; "no player {id}" when there is none.
json::OrderedJson player_profile(db::Connection& connection, std::int64_t player_id);

}  // namespace bt
