/*
 * Reads what a program's training rests on and records single picks. Coach ratings give the slots
 * and the staff development; that figure, the budget's development money and the facilities give
 * the growth multipliers. record_training_pick combines these with the player's position, grade
 * and current rating, then updates his row and adds a training row. Callers check eligibility
 * beforehand.
 */
#include "app/development/training_model.hpp"

#include <fmt/format.h>
#include <string>

#include "app/budget/facility_levels.hpp"
#include "app/error/error.hpp"
#include "app/game/game_row.hpp"
#include "app/game/stored_values.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "engine/development/rating_sets.hpp"
#include "engine/development/training_pick.hpp"

namespace bt {

std::vector<std::int32_t> load_coach_development(db::Connection& connection, std::int64_t program_id) {
    std::vector<std::int32_t> ratings;
    for (const db::Row& row : connection.query("SELECT development FROM coaches WHERE program_id = ?1", program_id)) {
        ratings.push_back(row.get<std::int32_t>(0));
    }
    return ratings;
}

TrainingSlots load_training_slots(db::Connection& connection, std::int64_t program_id) {
    // A program without coaches passes an empty list on, so count_training_slots decides what it
    // gets.
    return count_training_slots(load_coach_development(connection, program_id));
}

std::int32_t count_used_picks(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    // Picks are counted through the player's present program, since the training row itself is
    // matched only by player and year.
    return connection.query_value<std::int32_t>(
        "SELECT COUNT(*) FROM training t JOIN players p ON p.id = t.player_id WHERE p.program_id = ?1 AND t.year = ?2",
        program_id, year);
}

GrowthMultipliers load_growth_multipliers(db::Connection& connection, std::int64_t program_id,
                                          std::int32_t staff_development) {
    // The year is read from the saved game row, not passed in, so the facilities are those of the
    // save's current year.
    const std::int64_t year = load_game_row(connection).year;
    const std::int64_t development_dollars = load_budget_split(connection, program_id).first;
    return training_multipliers(staff_development, development_dollars, load_facilities(connection, program_id, year));
}

bool already_trained(db::Connection& connection, std::int64_t player_id, std::int64_t year, std::string_view label) {
    // The label must be the text rating_label gives for the position and index, because that is
    // what record_training_pick stores.
    return connection.query_value<bool>(
        "SELECT EXISTS (SELECT 1 FROM training WHERE player_id = ?1 AND year = ?2 AND rating = ?3)", player_id, year,
        label);
}

std::int32_t record_training_pick(db::Connection& connection, const GameRow& game, std::int64_t player_id,
                                  std::size_t index, const GrowthMultipliers& multipliers) {
    const db::Row player = connection.query_one("SELECT position, potential FROM players WHERE id = ?1", player_id);
    const Position position = parse_stored_position(player.get<std::string>(0));
    const Grade grade = parse_stored_grade(player.get<std::string>(1));
    const auto columns = rating_columns(position);
    // The index picks a column below, so it is checked here even though the train command has
    // already done so.
    if (index >= columns.size()) raise(AppError::fixed("no such rating"));

    // The column name comes from the fixed list of the set, never from the caller.
    const std::string_view column = columns[index];
    // A column name cannot be a bound parameter, so it is formatted into the SQL while the
    // player's id is still bound.
    const auto old =
        connection.query_value<std::int32_t>(fmt::format("SELECT {} FROM players WHERE id = ?1", column), player_id);
    // Seed, year, player and index all go into the calculation along with the old rating, which
    // therefore has to be read before the update.
    const TrainedRating trained = train_rating(static_cast<std::uint64_t>(game.seed), game.year, player_id, index,
                                               position, grade, old, multipliers);
    // The player's row takes the new rating, while the training row below keeps only the gain and
    // the label.
    connection.execute(fmt::format("UPDATE players SET {} = ?1 WHERE id = ?2", column), trained.rating, player_id);
    connection.execute("INSERT INTO training (player_id, year, rating, gain) VALUES (?1, ?2, ?3, ?4)", player_id,
                       game.year, rating_label(position, index), trained.gain);
    return trained.gain;
}

}  // namespace bt
