#include "app/gameday/season_links.hpp"

#include "app/lib/error.hpp"

namespace bt {

// Seam: the side builder of season play is not built yet.
GameSides build_game_sides(db::Connection&, const TodaysGame&, std::int64_t, const Pick&) {
    raise(AppError::fixed("not built yet: build_pregame"));
}

// Seam: the day simulation is not built yet.
void play_other_games_of(db::Connection&, std::int32_t) { raise(AppError::fixed("not built yet: simulate_days")); }

// Seam: the game recorder is not built yet; raising keeps the live game as it was.
void record_managed_game(db::Connection&, const TodaysGame&, const sim::GameResult&) {
    raise(AppError::fixed("not built yet: record_game_result"));
}

// Seam: the managed mark of season play is not built yet.
void mark_managed(db::Connection&, std::int64_t, bool) { raise(AppError::fixed("not built yet: mark_game_managed")); }

}  // namespace bt
