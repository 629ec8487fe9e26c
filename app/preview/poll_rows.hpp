#pragma once
// The frozen preseason ranking of a year read back as the poll.

#include <cstdint>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/preview/poll.hpp"

namespace bt {

// The poll of `year` in rank order; empty for a year without a ranking.
std::vector<PollRow> load_poll_rows(db::Connection& connection, std::int64_t year);

}  // namespace bt
