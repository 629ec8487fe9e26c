/*
 * Finds the game the user has to attend to. A live game is answered before the phase or the user's
 * program is looked at; otherwise his next unplayed game counts only if it is managed and falls on
 * the year's next day.
 */
#include "app/game/game_day_status.hpp"

#include "app/game/save_readers.hpp"

namespace bt {

std::optional<GameDayStatus> load_game_day(db::Connection& connection, const GameRow& game) {
    if (const auto live = load_live_game_id(connection)) return GameDayStatus{*live, true};
    const bool playing = game.phase == Phase::RegularSeason || game.phase == Phase::Postseason;
    if (!playing || !game.user_program_id) return std::nullopt;
    const auto next = find_game(connection, GameCondition::UsersNextGame, game.year, *game.user_program_id);
    if (!next || !next->managed) return std::nullopt;
    // With other programs still to play on day 10 and the user's game on day 12, there is no Game
    // Day yet.
    if (load_next_day(connection, game.year) != next->day) return std::nullopt;
    return GameDayStatus{next->id, false};
}

}  // namespace bt
