/*
 * Finds the user's game of the day, decodes its stored row and rebuilds its position by playing it
 * again. The row holds no position, only the sides and the actions, so a replay must be given the
 * same seed, game, sides and user side each time to arrive at the same place.
 */
#include "app/gameday/live_replay.hpp"

#include "app/game/game_day_status.hpp"
#include "app/game/save_readers.hpp"
#include "engine/sim/game/stream.hpp"

namespace bt {

TodaysGame find_todays_game(db::Connection& connection, const GameRow& game) {
    const auto status = load_game_day(connection, game);
    if (!status) raise(AppError::fixed("no game today"));
    const auto row = find_game(connection, GameCondition::ById, status->game_id, 0);
    if (!row) raise(AppError::fixed("no game today"));
    return TodaysGame{*row, status->started};
}

LiveGame load_live_game(db::Connection& connection, std::int64_t game_id) {
    const auto row =
        connection.query_one("SELECT user_side, sides, actions FROM live_games WHERE game_id = ?1", game_id);
    // The types are matched to the columns by place, so they must follow the order of the SELECT.
    const auto [user_side, sides, actions] = row.as<std::int64_t, std::string, std::string>();
    return LiveGame{static_cast<std::size_t>(user_side), parse_sides(sides), parse_actions(actions)};
}

sim::LivePosition replay_live_game(std::int64_t seed, const TodaysGame& today, const GameSides& sides,
                                   std::size_t user_side, std::vector<sim::Action> actions, sim::Until until) {
    const Rng stream = sim::game_stream(seed, today.id);
    sim::LivePosition position =
        sim::play_live_game(sides[0], sides[1], user_side, std::move(actions), until, today.stage == "regular", stream);
    // Raised here, a refusal never reaches the caller as a position, and run_live_game stops
    // before its UPDATE.
    if (position.refusal) raise(AppError::fixed(*position.refusal));
    return position;
}

}  // namespace bt
