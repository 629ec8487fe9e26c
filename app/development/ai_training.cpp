/*
 * Spends the preseason training picks of the programs the user does not run. For each one the
 * coaches decide the number of slots, the rostered players become candidates with an overall
 * rating, choose_ai_picks names players and ratings, and record_training_pick writes each choice.
 * The multipliers are loaded once per program and shared by its picks.
 */
#include "app/development/ai_training.hpp"

#include <fmt/format.h>
#include <string>
#include <vector>

#include "app/development/training_model.hpp"
#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"
#include "engine/development/ai_training.hpp"
#include "engine/development/rating_sets.hpp"

namespace bt {
namespace {

std::vector<TrainingCandidate> load_candidates(db::Connection& connection, std::int64_t program_id) {
    // The rating block starts at column 2.
    static const std::string sql = fmt::format(
        "SELECT id, position, {} FROM players WHERE program_id = ?1 AND status = 'rostered'", kRatingColumns);
    std::vector<TrainingCandidate> candidates;
    for (const db::Row& row : connection.query(sql, program_id)) {
        // The position comes first because both the reading of the rating block and the overall
        // rating depend on it.
        const Position position = parse_stored_position(row.get<std::string>(1));
        candidates.push_back(
            {row.get<std::int64_t>(0), position, player_ovr(position, read_rating_set(row, 2, position))});
    }
    return candidates;
}

}  // namespace

void run_ai_training(db::Connection& connection, const GameRow& game) {
    for (const db::Row& row : connection.query("SELECT id FROM programs ORDER BY id")) {
        const auto program_id = row.get<std::int64_t>(0);
        if (program_id == game.user_program_id) continue;
        const TrainingSlots slots = load_training_slots(connection, program_id);
        if (slots.slots <= 0) continue;  // nothing to spend
        const std::vector<TrainingChoice> picks = choose_ai_picks(load_candidates(connection, program_id), slots.slots);
        // Without picks there is no use for the multipliers, so their budget and facility reads
        // are skipped.
        if (picks.empty()) continue;
        const GrowthMultipliers multipliers = load_growth_multipliers(connection, program_id, slots.staff_development);
        for (const TrainingChoice& pick : picks) {
            record_training_pick(connection, game, pick.player_id, pick.rating_index, multipliers);
        }
    }
}

}  // namespace bt
