#pragma once
// The preview of a program on the choose-a-program screen: its money, facilities, boosters,
// assistant coaches and best players.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

// {reserves, facilities, boosters, booster_capacity, assistants, best}. A program id that names no
// program gives the database error "Query returned no rows".
json::OrderedJson program_preview(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
