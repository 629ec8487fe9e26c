#include "app/season/season_start.hpp"

namespace bt {

// Seams: each does nothing until the season's schedule and preseason rankings land.

void generate_schedule(db::Connection&) {}

void rank_preseason(db::Connection&) {}

}  // namespace bt
