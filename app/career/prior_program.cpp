/*
 * Goes from the user's current program to its head coach, and from him to his evaluation of the
 * year, so the answer follows the coach through a move and not the program.
 */
#include "app/career/prior_program.hpp"

#include "app/game/save_readers.hpp"

namespace bt {

std::optional<std::int64_t> find_user_prior_program(db::Connection& connection,
                                                    std::optional<std::int64_t> user_program_id, std::int64_t year) {
    if (!user_program_id) return std::nullopt;
    const auto coach = find_head_coach(connection, *user_program_id);
    if (!coach) return user_program_id;
    const auto row =
        connection.query_optional("SELECT program_id FROM evaluations WHERE coach_id = ?1 AND year = ?2", *coach, year);
    if (!row) return user_program_id;
    return row->get<std::int64_t>(0);
}

}  // namespace bt
