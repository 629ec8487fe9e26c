#pragma once
// The save's single game row (id 1), as nearly every command reads it first.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"

namespace bt {

struct GameRow {
    std::int64_t seed = 0;
    std::int64_t year = 0;
    Phase phase = Phase::Preseason;
    std::optional<std::int64_t> user_program_id;  // absent until the user takes a program
};

// The database error when the row is missing; "save file is damaged: unknown phase '{}'" for a
// phase text that is no phase.
GameRow load_game_row(db::Connection& connection);

// The user's program; before he has taken one, the refusal "choose a program first".
std::int64_t require_user_program(const GameRow& game);

}  // namespace bt
