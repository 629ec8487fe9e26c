#include "app/recruiting/recruiting_cycle.hpp"

namespace bt {

// Seams: each does nothing until the recruiting cycle lands.

void start_recruiting_class(db::Connection&, std::int64_t, std::int64_t) {}

void end_recruiting_week_for_all(db::Connection&) {}

void run_signing_wave(db::Connection&, const std::optional<std::vector<std::int64_t>>&, bool) {}

void rank_recruits(db::Connection&, std::int64_t, std::int64_t) {}

}  // namespace bt
