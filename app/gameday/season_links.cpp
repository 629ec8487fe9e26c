#include "app/gameday/season_links.hpp"

#include "app/lib/error.hpp"
#include "app/season/record_game.hpp"

namespace bt {

// Seam: the side builder of season play is not built yet.
GameSides build_game_sides(db::Connection&, const TodaysGame&, std::int64_t, const Pick&) {
    raise(AppError::fixed("not built yet: build_pregame"));
}

// Seam: the day simulation is not built yet.
void play_other_games_of(db::Connection&, std::int32_t) { raise(AppError::fixed("not built yet: simulate_days")); }

void record_managed_game(db::Connection& connection, const TodaysGame& today, const sim::GameResult& result) {
    record_game_result(connection, DayGame{today.stage, today.id, today.home_id, today.away_id, today.managed}, result,
                       true);
}

// Seam: the managed mark of season play is not built yet.
void mark_managed(db::Connection&, std::int64_t, bool) { raise(AppError::fixed("not built yet: mark_game_managed")); }

}  // namespace bt
