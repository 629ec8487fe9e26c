/*
 * Holds the reads about a head coach that the career code shares, and the one change that turns
 * his points into ratings. The loaders take a coach id and work for any coach, while spending
 * finds the user's coach itself and checks the request before it writes.
 */
#include "app/career/head_coach.hpp"

#include <string>
#include <variant>
#include <vector>

#include "app/error/error.hpp"
#include "app/game/save_readers.hpp"
#include "engine/career/offer_selection.hpp"

namespace bt {

// Once this returns, game.user_program_id is known to be set, and callers may dereference it.
std::int64_t require_user_head_coach(db::Connection& connection, const GameRow& game) {
    const std::int64_t program_id = require_user_program(game);
    const auto coach = find_head_coach(connection, program_id);
    if (!coach) raise(AppError::fixed("choose a program first"));
    return *coach;
}

std::uint64_t count_programs(db::Connection& connection) {
    return connection.query_value<std::uint64_t>("SELECT COUNT(*) FROM programs");
}

CoachPoints load_coach_points(db::Connection& connection, std::int64_t coach_id) {
    const auto [recruiting, scouting, development, points] =
        connection.query_one("SELECT recruiting, scouting, development, points FROM coaches WHERE id = ?1", coach_id)
            .as<std::int32_t, std::int32_t, std::int32_t, std::int32_t>();
    return CoachPoints{recruiting, scouting, development, points};
}

// The newest score goes first, since the mean weighs by recency. During the season close the
// year's evaluation is already stored, so it counts here.
double load_coach_reputation(db::Connection& connection, std::int64_t coach_id) {
    std::vector<double> scores;
    for (const db::Row& row :
         connection.query("SELECT score FROM evaluations WHERE coach_id = ?1 ORDER BY year DESC LIMIT 5", coach_id)) {
        scores.push_back(row.get<double>(0));
    }
    return coach_reputation(scores);
}

CoachPoints spend_coach_points(db::Connection& connection, const CoachRatings& increments) {
    const GameRow game = load_game_row(connection);
    const std::int64_t coach_id = require_user_head_coach(connection, game);
    const CoachPoints coach = load_coach_points(connection, coach_id);
    // Holds either the text of a refusal or the spend to write, so the refusal is tested before
    // std::get.
    const auto checked = check_point_spend(coach, increments);
    if (const auto* refusal = std::get_if<std::string_view>(&checked)) raise(AppError::fixed(std::string(*refusal)));
    const PointSpend& spend = std::get<PointSpend>(checked);
    // The ratings are written as whole new values, but the points are reduced from the stored
    // total.
    connection.execute(
        "UPDATE coaches SET recruiting = ?1, scouting = ?2, development = ?3, points = points - ?4 WHERE id = ?5",
        spend.ratings.recruiting, spend.ratings.scouting, spend.ratings.development, spend.spent, coach_id);
    // Read again from the save, so the answer shows what was stored.
    return load_coach_points(connection, coach_id);
}

}  // namespace bt
