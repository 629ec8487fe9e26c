#pragma once
// The all-time table of the league: one line per program with closed seasons, its record, titles,
// deep runs, conference titles, best season and prestige then and now, in ranking order.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/history/season_rows.hpp"

namespace bt::history {

struct LedgerEntry {
    std::int64_t program_id = 0;
    std::string school;      // from his earliest season row
    std::string conference;  // the conference of his earliest season
    std::uint32_t seasons = 0;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t titles = 0;
    std::uint32_t finals = 0;         // finals or champion
    std::uint32_t omaha = 0;          // cws or deeper
    std::uint32_t tourneys = 0;       // regional or deeper
    std::uint32_t conf_titles = 0;    // first place in the conference standings
    std::uint32_t conf_tourneys = 0;  // conference tournament titles
    Finish best = Finish::None;
    std::int64_t best_year = 0;  // the latest season with the deepest finish
    std::optional<std::int64_t> last_title;
    std::int64_t prestige = 0;  // now; 0 for a program that is gone
    std::int64_t prestige_start = 0;

    bool operator==(const LedgerEntry&) const = default;
};

using RowsByProgram = std::map<std::int64_t, std::vector<HistoryRow>>;

// One entry per program of `rows` (each list never empty), in ascending program id. Sums hold at the
// 32-bit limit.
std::vector<LedgerEntry> build_ledger_entries(const RowsByProgram& rows,
                                              const std::unordered_map<std::int64_t, std::uint32_t>& conf_tourneys,
                                              const std::unordered_map<std::int64_t, std::int64_t>& prestige);

// Titles, finals, cws runs, tournaments and wins, most first, then school in byte order; full ties keep
// their order.
void sort_ledger(std::vector<LedgerEntry>& entries);

}  // namespace bt::history
