#pragma once
// Stored award and finalist rows as the interface shows them: the player, his school and colours, a
// stat line and six figures from the season he won it in, valued against that year's league.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "app/db/value.hpp"
#include "engine/awards/award_entry.hpp"

namespace bt {

// Which rows to read: the table with its alias `a`, its two team columns and its filter, each one of
// the constant fragments below; `parameters` are bound to the filter's ?1, ?2.
struct AwardRowSource {
    std::string_view table;
    std::string_view team_columns;
    std::string_view filter;
};

inline constexpr std::string_view kAwardsTable = "awards a";
inline constexpr std::string_view kFinalistsTable = "award_finalists a";
inline constexpr std::string_view kAwardTeamColumns = "a.team, a.slot";
inline constexpr std::string_view kFinalistTeamColumns = "1, NULL";
inline constexpr std::string_view kYearFilter = "a.year = ?1";
inline constexpr std::string_view kProgramFilter = "a.program_id = ?1";
inline constexpr std::string_view kCeremonyFilter = "a.year = ?1 AND (a.conference_id IS NULL OR a.conference_id = ?2)";

// The entries by year, national before conference awards, conferences by name, then in stored order.
// A kind text that names no kind, or a position text that is no code, is the damaged-save error.
std::vector<AwardEntry> load_award_entries(db::Connection& connection, const AwardRowSource& source,
                                           std::span<const db::Value> parameters);

}  // namespace bt
