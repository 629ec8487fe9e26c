/*
 * Sets or clears the managed mark after a chain of refusals, and finds the stage that comes up
 * next. The checks run from the general to the particular, and the update comes last, so a refused
 * call changes nothing.
 */
#include "app/season/managed_game.hpp"

#include "app/error/error.hpp"
#include "app/game/save_readers.hpp"

namespace bt {

void mark_game_managed(db::Connection& connection, const GameRow& game, std::int64_t game_id, bool on) {
    if (!game.user_program_id) raise(AppError::fixed("choose a program first"));
    const std::optional<ScheduledGame> target =
        find_game(connection, GameCondition::UnplayedGameOfYear, game_id, game.year);
    if (!target) {
        // Tells an id that exists nowhere from a game that is merely played or of another year.
        if (!connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM games WHERE id = ?1)", game_id)) {
            raise(AppError::fixed("no such game"));
        }
        raise(AppError::fixed("that game has been played"));
    }
    if (target->home_id != *game.user_program_id && target->away_id != *game.user_program_id) {
        raise(AppError::fixed("that isn't your game"));
    }
    // Setting the mark on the live game is allowed; only clearing it is refused.
    if (!on && load_live_game_id(connection) == game_id) raise(AppError::fixed("the game is under way"));
    connection.execute("UPDATE games SET managed = ?2 WHERE id = ?1", game_id, on);
}

std::optional<std::string> next_unplayed_stage(db::Connection& connection, std::int64_t year) {
    const auto row = connection.query_optional(
        "SELECT stage FROM games WHERE year = ?1 AND home_runs IS NULL ORDER BY day, id LIMIT 1", year);
    if (!row) return std::nullopt;
    return row->get<std::string>(0);
}

}  // namespace bt
