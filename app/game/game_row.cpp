/*
 * Reads the row that holds the save's seed, year, phase and user program, turning the phase text
 * into its enumerator on the way; require_user_program then unwraps the optional program for
 * callers that cannot go on without one.
 */
#include "app/game/game_row.hpp"

#include <string>

#include "app/game/stored_values.hpp"

namespace bt {

GameRow load_game_row(db::Connection& connection) {
    const auto [seed, year, phase, user_program_id] =
        connection.query_one("SELECT seed, year, phase, user_program_id FROM game WHERE id = 1")
            .as<std::int64_t, std::int64_t, std::string, std::optional<std::int64_t>>();
    return GameRow{seed, year, parse_stored_phase(phase), user_program_id};
}

std::int64_t require_user_program(const GameRow& game) {
    if (!game.user_program_id) raise(AppError::fixed("choose a program first"));
    return *game.user_program_id;
}

}  // namespace bt
