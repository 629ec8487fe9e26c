/*
 * Moves the season's calendar forward, either by a scope or up to the user's next game. Both entry
 * points read the game row, refuse what the phase doesn't allow, work out a last day and hand the
 * playing to simulate_days. The unplayed games in the database are the only progress kept between
 * calls, so the next day is read afresh each time.
 */
#include "app/season/season_play.hpp"

#include <optional>
#include <string>

#include "app/error/error.hpp"
#include "app/game/game_day_status.hpp"
#include "app/game/game_row.hpp"
#include "app/game/postseason_standing.hpp"
#include "app/game/save_readers.hpp"
#include "app/season/day_simulation.hpp"
#include "app/season/managed_game.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {
namespace {

bool has_games(Phase phase) { return phase == Phase::RegularSeason || phase == Phase::Postseason; }

// Marks the program's next unplayed game and plays up to its day; false when it has none.
bool prepare_next_game(db::Connection& connection, const GameRow& game) {
    // The program id is read without a check, so the caller must know that the user has a program.
    const std::optional<GameSlot> next =
        find_game(connection, GameCondition::UsersNextGame, game.year, *game.user_program_id);
    if (!next) return false;
    // The mark has to come before the simulation, which runs through this game's own day and would
    // otherwise have nothing to tell it apart from the others.
    mark_game_managed(connection, game, next->id, true);
    simulate_days(connection, next->day);
    return true;
}

// The day is tested first, so the standing is not loaded once no games are left.
bool waits_alive(db::Connection& connection, const GameRow& game, const std::optional<std::int32_t>& day) {
    return day && load_postseason_standing(connection, game) == PostseasonStanding::Alive;
}

}  // namespace

std::int32_t scope_last_day(SimScope scope, Phase phase, std::int32_t next_day) {
    switch (scope) {
    case SimScope::Day: return next_day;
    case SimScope::Week:
        if (phase == Phase::Postseason) return next_day + (kDaysPerWeek - 1);
        // From day 17, weekday 3, the week ends on 17 - 3 + 6 = 20; in the postseason the same day
        // gives 17 + 6 = 23.
        return next_day - weekday_of(next_day) + (kDaysPerWeek - 1);
    case SimScope::Round:
    case SimScope::Phase: return kNoLastDay;
    }
    return next_day;
}

void simulate_scope(db::Connection& connection, SimScope scope) {
    const GameRow game = load_game_row(connection);
    if (load_game_day(connection, game)) raise(AppError::fixed("today's game comes first"));
    if (!has_games(game.phase)) raise(AppError::fixed("there are no games to play in this phase"));
    if (scope == SimScope::Round && game.phase != Phase::Postseason) {
        raise(AppError::fixed("sim this round is only available in the postseason"));
    }
    const std::optional<std::int32_t> next_day = load_next_day(connection, game.year);
    if (!next_day) return;
    std::optional<std::string> stage;
    // A round and the phase share the open last day; only the stage passed here makes a round stop
    // earlier.
    if (scope == SimScope::Round) stage = next_unplayed_stage(connection, game.year);
    simulate_days(connection, scope_last_day(scope, game.phase, *next_day), stage);
}

void play_next_game(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    if (!has_games(game.phase)) raise(AppError::fixed("there are no games to play in this phase"));
    if (game.user_program_id && prepare_next_game(connection, game)) return;

    std::optional<std::int32_t> day = load_next_day(connection, game.year);
    if (!waits_alive(connection, game, day)) raise(AppError::fixed("no game on your schedule"));
    // Each pass plays one day and looks again for a drawn game. If the program is eliminated or
    // the games run out meanwhile, the loop ends without an error, as days have been played.
    while (waits_alive(connection, game, day)) {
        simulate_days(connection, *day);
        if (prepare_next_game(connection, game)) return;
        day = load_next_day(connection, game.year);
    }
}

}  // namespace bt
