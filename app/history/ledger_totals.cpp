/*
 * Reads the ledger's sums with one query and turns each row into a LedgerEntry, in program id
 * order. Stored numbers are 64-bit, so counts and the best finish pass through helpers that force
 * them into the range of their narrower types. Sorting for display is left to the caller.
 */
#include "app/history/ledger_totals.hpp"

#include <algorithm>
#include <limits>

namespace bt {
namespace {

// The kept sums with the program's school and prestige, the conference and prestige of its first season
// and its kept count of conference tournament titles. CROSS JOIN keeps the sums the outer loop: each of
// the others is one look-up by key.
constexpr std::string_view kLedgerTotals =
    "SELECT t.program_id, p.school, c.abbrev, t.seasons, t.w, t.l, t.titles, t.finals, t.omaha, t.tourneys, "
    "t.conf_titles, t.best, t.best_year, t.last_title, p.prestige, f.prestige_before, COALESCE(n.titles, 0) "
    "FROM program_ledger_totals t CROSS JOIN programs p ON p.id = t.program_id CROSS JOIN seasons f ON "
    "f.program_id = t.program_id AND f.year = t.first_year CROSS JOIN conferences c ON c.id = "
    "COALESCE(f.conference_id, p.conference_id) LEFT JOIN conference_title_counts n ON n.program_id = "
    "t.program_id ORDER BY t.program_id";

// Clamps before the cast, which would otherwise wrap: -3 becomes 0 instead of a huge count, and
// 5000000000 becomes 4294967295.
std::uint32_t count_u32(std::int64_t value) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

// Limits the stored depth to the values from 0 to Finish::Champion, so a number past the
// champion's reads as Champion and a negative one as the lowest finish. This relies on Champion
// being the last value of the enum.
Finish finish_at_depth(std::int64_t depth) {
    return static_cast<Finish>(std::clamp<std::int64_t>(depth, 0, static_cast<std::int64_t>(Finish::Champion)));
}

}  // namespace

std::vector<history::LedgerEntry> load_ledger_entries(db::Connection& connection) {
    std::vector<history::LedgerEntry> entries;
    for (const auto& row : connection.query(kLedgerTotals)) {
        // The indexes follow the column order of kLedgerTotals, so a column added in the middle of
        // the select shifts those after it.
        history::LedgerEntry entry;
        entry.program_id = row.get<std::int64_t>(0);
        entry.school = row.get<std::string>(1);
        entry.conference = row.get<std::string>(2);
        entry.seasons = count_u32(row.get<std::int64_t>(3));
        entry.w = count_u32(row.get<std::int64_t>(4));
        entry.l = count_u32(row.get<std::int64_t>(5));
        entry.titles = count_u32(row.get<std::int64_t>(6));
        entry.finals = count_u32(row.get<std::int64_t>(7));
        entry.omaha = count_u32(row.get<std::int64_t>(8));
        entry.tourneys = count_u32(row.get<std::int64_t>(9));
        entry.conf_titles = count_u32(row.get<std::int64_t>(10));
        entry.best = finish_at_depth(row.get<std::int64_t>(11));
        entry.best_year = row.get<std::int64_t>(12);
        // Stays empty for a program that has never won the title, which the ledger writes as null.
        entry.last_title = row.get<std::optional<std::int64_t>>(13);
        entry.prestige = row.get<std::int64_t>(14);
        // The prestige before the program's first closed season, against the current one in the
        // line above.
        entry.prestige_start = row.get<std::int64_t>(15);
        // Comes from the left-joined title counts, so a program without a row there still has an
        // entry, with 0.
        entry.conf_tourneys = count_u32(row.get<std::int64_t>(16));
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace bt
