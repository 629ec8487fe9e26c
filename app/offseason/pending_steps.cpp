#include "app/offseason/pending_steps.hpp"

namespace bt::pending {

void run_ai_training(db::Connection&, const GameRow&) {}
void close_booster_year(db::Connection&, const GameRow&) {}
void evaluate_coaches(db::Connection&, const GameRow&) {}
void close_coaching_vacancies(db::Connection&, const GameRow&) {}
void close_season_finances(db::Connection&, const GameRow&) {}
void run_ai_staff_moves(db::Connection&, const GameRow&) {}
void complete_facility_projects(db::Connection&, std::int64_t) {}

std::optional<std::int64_t> find_user_prior_program(db::Connection&, std::optional<std::int64_t> user_program_id,
                                                    std::int64_t) {
    return user_program_id;
}

}  // namespace bt::pending
