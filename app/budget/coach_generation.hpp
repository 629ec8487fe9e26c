#pragma once
// Writing generated coaches, and the yearly top-up of the pool of free coaches.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/world/coaches.hpp"

namespace bt {

// The pool's size after a top-up.
inline constexpr std::int64_t kCoachPoolTarget = 150;

// Inserts one coach (no program: a free coach); salary, tenure and the rest keep their defaults.
void generate_coach(db::Connection& connection, std::optional<std::int64_t> program_id, const GeneratedCoach& coach);

// Generates free assistants on the coach-pool stream of the year until the pool (no program, not
// retired) holds 150; a full pool draws nothing.
void top_up_coach_pool(db::Connection& connection, std::int64_t seed, std::int64_t year);

}  // namespace bt
