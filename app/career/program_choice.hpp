#pragma once
// The user takes over a program: his name goes on its head coach, his 100 coaching points become
// that coach's ratings, and the program becomes the save's.

#include <cstdint>
#include <string_view>

#include "app/db/connection.hpp"

namespace bt {

struct CoachSetup {
    std::string_view first_name;
    std::string_view last_name;
    std::int32_t recruiting = 0;
    std::int32_t scouting = 0;
    std::int32_t development = 0;
};

// Checks the points, then the names, then, in one transaction, that the save has no program yet
// and that the program exists and has a head coach; writes nothing unless every check passes.
void choose_program(db::Connection& connection, std::int64_t program_id, const CoachSetup& coach);

}  // namespace bt
