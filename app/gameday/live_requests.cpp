#include "app/gameday/live_requests.hpp"

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/gameday/game_teams.hpp"
#include "app/gameday/live_records.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/gameday/season_links.hpp"
#include "app/season/postseason_progress.hpp"

namespace bt {
namespace {

std::size_t user_side_of(const TodaysGame& today, std::int64_t program) { return today.home_id == program ? 1 : 0; }

// The replayed position of the game in progress, as it stands.
LiveView started_view(db::Connection& connection, const GameRow& game, const TodaysGame& today) {
    LiveGame live = load_live_game(connection, today.id);
    sim::LivePosition position =
        replay_live_game(game.seed, today, live.sides, live.user_side, std::move(live.actions), sim::Until::Pause);
    return setup_game_teams(connection, game, today, live.sides, std::move(position.state), true);
}

// The sides as the pick would put them on the field: the refusals of the side builder, then "he isn't on
// your staff" for a starter the user's side does not start.
GameSides picked_sides(db::Connection& connection, const GameRow& game, const TodaysGame& today, const Pick& pick) {
    if (!game.user_program_id) raise(AppError::fixed("choose a program first"));
    const GameSides sides = build_game_sides(connection, today, *game.user_program_id, pick);
    const sim::Side& mine = sides[user_side_of(today, *game.user_program_id)];
    if (pick.starter && mine.starter.id != *pick.starter) raise(AppError::fixed("he isn't on your staff"));
    return sides;
}

}  // namespace

LiveView run_live_game(db::Connection& connection, const std::optional<sim::Action>& action, sim::Until until) {
    // One transaction for the request: the game's reads share one snapshot, and the stored actions or the
    // finished game are kept only with the view that shows them.
    db::Transaction request(connection);
    const GameRow game = load_game_row(connection);
    const TodaysGame today = find_todays_game(connection, game);
    if (!today.started) raise(AppError::fixed("the game hasn't started"));
    LiveGame live = load_live_game(connection, today.id);
    if (action) live.actions.push_back(*action);
    sim::LivePosition position =
        replay_live_game(game.seed, today, live.sides, live.user_side, std::move(live.actions), until);
    if (!position.result) {
        connection.execute("UPDATE live_games SET actions = ?2 WHERE game_id = ?1", today.id,
                           write_action_list(position.actions));
    } else {
        record_managed_game(connection, today, *position.result);
        connection.execute("DELETE FROM live_games WHERE game_id = ?1", today.id);
        advance_postseason(connection, game);
    }
    LiveView view = setup_game_teams(connection, game, today, live.sides, std::move(position.state), true);
    request.commit();
    return view;
}

LiveView game_day_view(db::Connection& connection, const Pick& pick) {
    const GameRow game = load_game_row(connection);
    const TodaysGame today = find_todays_game(connection, game);
    if (today.started) return started_view(connection, game, today);
    const GameSides sides = picked_sides(connection, game, today, pick);
    const std::size_t user = user_side_of(today, *game.user_program_id);
    sim::LivePosition first = replay_live_game(game.seed, today, sides, user, {}, sim::Until::Pause);
    return setup_game_teams(connection, game, today, sides, std::move(first.state), false);
}

LiveView start_live_game(db::Connection& connection, const Pick& pick) {
    const GameRow game = load_game_row(connection);
    const TodaysGame today = find_todays_game(connection, game);
    if (today.started) raise(AppError::fixed("the game is under way"));
    // The pick is checked before the day's other games are played, and the start is one change: a refusal
    // leaves the save as it was.
    picked_sides(connection, game, today, pick);
    db::Transaction tx(connection);
    play_other_games_of(connection, today.day);
    const GameSides sides = picked_sides(connection, game, today, pick);
    const std::size_t user = user_side_of(today, *game.user_program_id);
    connection.execute("INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (?1, ?2, ?3, '[]')",
                       today.id, static_cast<std::int64_t>(user), write_sides(sides));
    tx.commit();
    TodaysGame started = today;
    started.started = true;
    sim::LivePosition first = replay_live_game(game.seed, started, sides, user, {}, sim::Until::Pause);
    return setup_game_teams(connection, game, started, sides, std::move(first.state), true);
}

}  // namespace bt
