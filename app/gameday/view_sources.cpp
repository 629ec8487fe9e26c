#include "app/gameday/view_sources.hpp"

namespace bt {

// Seam: the season stat rows are not read yet; every player shows none.
void add_season_lines(db::Connection&, std::int64_t, std::int64_t, std::map<std::int64_t, ViewPlayer>&) {}

// Seam: the pitch log is not read yet; every pitcher keeps the readiness he was loaded with.
std::vector<sim::Pitcher> pitchers_ready_on(db::Connection&, std::int64_t, std::int32_t,
                                            std::vector<sim::Pitcher> pitchers) {
    return pitchers;
}

}  // namespace bt
