#pragma once
// The whole head-coaching career of the user's coach in the open save.

#include "app/db/connection.hpp"
#include "engine/career/career.hpp"

namespace bt {

// "choose a program first" without a user program or without a head coach there.
CoachingCareer load_coaching_career(db::Connection& connection);

}  // namespace bt
