#pragma once
// The program the user coached in a year that has ended.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace bt {

// None without a user program. Otherwise the program of his head coach's evaluation of `year` (the one
// he left when he took a job elsewhere), or the user program when there is no coach or no evaluation.
std::optional<std::int64_t> find_user_prior_program(db::Connection& connection,
                                                    std::optional<std::int64_t> user_program_id, std::int64_t year);

}  // namespace bt
