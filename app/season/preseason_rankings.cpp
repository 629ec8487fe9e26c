#include "app/season/season_start.hpp"

namespace bt {

// Seam: does nothing until the roster loaders that rate every program land.
void rank_preseason(db::Connection&) {}

}  // namespace bt
