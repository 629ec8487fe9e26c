#pragma once
// The user's head coach takes a job offered at Season Review.

#include <cstdint>

#include "app/db/connection.hpp"

namespace bt {

// Moves the user's head coach to the offering program from next season, makes it the user's program,
// clears the lineup cards and depth charts of both programs and every favourite recruit, accepts the
// offer and declines the year's other open offers, all in one transaction. Refusals, in order:
// "offers are taken during Season Review", "choose a program first", "that offer isn't open"; a
// program without a head coach damages the save.
void accept_offer(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
