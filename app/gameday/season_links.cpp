/*
 * Joins Game Day to season play: each function passes a request on to the season code and converts
 * between the two sets of types. The callers own the order of steps and the surrounding
 * transaction.
 */
#include "app/gameday/season_links.hpp"

#include "app/game/game_row.hpp"
#include "app/season/day_simulation.hpp"
#include "app/season/managed_game.hpp"
#include "app/season/pregame.hpp"
#include "app/season/record_game.hpp"
#include "app/stats/season_totals.hpp"

namespace bt {

GameSides build_game_sides(db::Connection& connection, const TodaysGame& today, std::int64_t user_program,
                           const Pick& pick) {
    PregameSides sides = build_pregame(connection, today, today.day, user_program, pick);
    // The order matters: index 0 is the away side and index 1 the home side wherever GameSides is
    // read.
    return GameSides{std::move(sides.away), std::move(sides.home)};
}

void play_other_games_of(db::Connection& connection, std::int32_t day) { simulate_days(connection, day); }

void record_managed_game(db::Connection& connection, const TodaysGame& today, const sim::GameResult& result) {
    // The batch starts empty for the current year, is handed to record_game_result, and is stored
    // only after that call.
    SeasonTotalsBatch totals{load_game_row(connection).year, {}, {}};
    BoxLineStatements lines(connection);
    record_game_result(connection, lines, DayGame{today.stage, today.id, today.home_id, today.away_id, today.managed},
                       result, true, totals);
    store_season_totals(connection, totals);
}

void mark_managed(db::Connection& connection, std::int64_t game_id, bool on) {
    mark_game_managed(connection, load_game_row(connection), game_id, on);
}

}  // namespace bt
