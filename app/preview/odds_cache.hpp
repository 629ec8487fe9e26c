#pragma once
// The standings odds with their cache: during the regular season the opening line (every game open,
// stored at played -1) and the current line (stored at the league-wide count of finished
// regular-season games) are projected once each and read back until that count changes.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/preview/odds.hpp"

namespace bt {

// The `played` of the opening line.
inline constexpr std::int64_t kOpeningLine = -1;

// The cached line of (year, played); empty when none is stored.
OddsMap load_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played);

// In one transaction: drops every row of earlier years and every current line of `year` (its opening
// line stays), then stores `line` under (year, played).
void store_cached_odds(db::Connection& connection, std::int64_t year, std::int64_t played, const OddsMap& line);

// The odds of every program in ascending program id: in preseason projected afresh with no opening
// line and nothing stored; in the regular season from the cache, projecting and storing a missing
// line; none in any other phase.
std::optional<std::vector<OddsRow>> standings_odds(db::Connection& connection);

}  // namespace bt
