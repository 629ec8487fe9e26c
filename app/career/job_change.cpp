/*
 * Carries out the user's change of job. The checks come first and raise before anything is
 * written; the changes to coach, game, cards and offers then follow in one transaction. The old
 * program is left without a head coach until close_coaching_vacancies gives it one.
 */
#include "app/career/job_change.hpp"

#include "app/db/transaction.hpp"
#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "engine/core/saturating.hpp"

namespace bt {

void accept_offer(db::Connection& connection, std::int64_t program_id) {
    const GameRow game = load_game_row(connection);
    if (game.phase != Phase::PostseasonWrap) raise(AppError::fixed("offers are taken during Season Review"));
    const std::int64_t old_program = require_user_program(game);
    // Only an open offer of the current year counts, so one already declined or from an earlier
    // year is refused.
    if (!connection.query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM job_offers WHERE year = ?1 AND program_id = ?2 AND status = 'open')",
            game.year, program_id)) {
        raise(AppError::fixed("that offer isn't open"));
    }
    const auto coach_id = find_head_coach(connection, old_program);
    if (!coach_id) raise(AppError::damaged("your program has no head coach"));

    // The coach's program and the game's user program must change together, or the user would own
    // a program his coach doesn't lead.
    db::Transaction tx(connection);
    const auto prestige =
        connection.query_value<std::int64_t>("SELECT prestige FROM programs WHERE id = ?1", program_id);
    // Hired from the next season: 2031 when accepted in 2030. At the largest integer the year
    // stays there instead of overflowing.
    connection.execute("UPDATE coaches SET program_id = ?1, hired_year = ?2, hire_prestige = ?3 WHERE id = ?4",
                       program_id, add_saturating(game.year, std::int64_t{1}), prestige, *coach_id);
    connection.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", program_id);
    connection.execute("DELETE FROM lineup_cards WHERE program_id IN (?1, ?2)", old_program, program_id);
    connection.execute("DELETE FROM depth_charts WHERE program_id IN (?1, ?2)", old_program, program_id);
    connection.execute("DELETE FROM recruit_favorites");
    // Settles all the year's open offers at once, so a second acceptance in the same year is
    // refused.
    connection.execute(
        "UPDATE job_offers SET status = CASE WHEN program_id = ?2 THEN 'accepted' ELSE 'declined' END "
        "WHERE year = ?1 AND status = 'open'",
        game.year, program_id);
    tx.commit();
}

}  // namespace bt
