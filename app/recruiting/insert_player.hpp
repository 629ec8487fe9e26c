#pragma once
// The one writer of a generated player into the players table.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/world/generated_player.hpp"

namespace bt {

// Inserts the player with his position's rating set in tenths (the other set stays NULL) and answers
// his new id. The statement is kept in the connection's cache, one per rating set.
std::int64_t insert_player(db::Connection& connection, std::optional<std::int64_t> program_id, std::string_view status,
                           const GeneratedPlayer& player);

}  // namespace bt
