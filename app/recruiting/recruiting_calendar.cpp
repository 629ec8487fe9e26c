/*
 * Guards that return quietly when an action is allowed and raise a fixed error otherwise.
 */
#include "app/recruiting/recruiting_calendar.hpp"

namespace bt {

void require_pitching_week(const GameRow& game, std::int64_t recruiting_week) {
    if (game.phase != Phase::Recruiting || recruiting_week < 1 || recruiting_week > kPitchingWeeks) {
        raise(AppError::fixed("recruiting weeks are over"));
    }
}

void require_class_recruit(db::Connection& connection, std::int64_t recruit_id, std::int64_t year) {
    // One query covers an unknown id, another class and a player without stars, so all three get
    // the same refusal.
    if (!connection.query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM players WHERE id = ?1 AND hs_class = ?2 AND stars IS NOT NULL)", recruit_id,
            year)) {
        raise(AppError::fixed(kNotAClassRecruit));
    }
}

}  // namespace bt
