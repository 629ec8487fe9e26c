#include "app/lineup/view_season_lines.hpp"

namespace bt {

ViewSeasonLines load_view_season_lines(db::Connection&, std::int64_t, std::int64_t) { return {}; }

}  // namespace bt
