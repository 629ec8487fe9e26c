#include "app/awards/backfill.hpp"

namespace bt {

// Seams: each does nothing until awards and Mount Rushmore land.

void backfill_history(db::Connection&) {}

void backfill_rushmore(db::Connection&) {}

}  // namespace bt
