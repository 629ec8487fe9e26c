/*
 * Ends the current phase and begins the next: check, move in one transaction, then the follow-up
 * work outside it. The game row is read once, so every later decision goes by the phase that has
 * just ended.
 */
#include "app/offseason/advance.hpp"

#include <string>

#include "app/db/save_db.hpp"
#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/game/game_state.hpp"
#include "app/game/phase_check.hpp"
#include "app/offseason/phase_moves.hpp"
#include "app/season/season_start.hpp"

namespace bt {

json::OrderedJson advance(OpenSave& save) {
    db::Connection& connection = save.connection;
    const GameRow game = load_game_row(connection);
    if (!check_can_advance(connection, game)) raise(AppError::fixed(std::string(refusal_text(game.phase))));

    const bool new_year = game.phase == Phase::Development;
    {
        db::Transaction move(connection);
        connection.execute("UPDATE game SET phase = ?1, year = year + ?2 WHERE id = 1", to_text(next_phase(game.phase)),
                           new_year ? 1 : 0);
        // Runs after the UPDATE but is handed the old row: a step that reads the game table sees
        // the new phase and year, while `game` still has the old ones.
        run_move_steps(connection, game);
        move.commit();
    }
    // The moves that archive or prune a year rewrite much of the save: the log is emptied into the file.
    if (game.phase == Phase::Postseason || new_year) db::truncate_write_ahead_log(connection);
    if (new_year) {
        generate_schedule(connection);
        rank_preseason(connection);
    }
    return game_state_reply(save);
}

}  // namespace bt
