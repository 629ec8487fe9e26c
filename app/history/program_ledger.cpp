/*
 * Condenses each program's season rows into one line of the all-time table and ranks the lines.
 * build_ledger_entries walks the programs, has ledger_entry total their rows, and adds conference
 * tournament titles and present prestige from two lookup maps. sort_ledger is a separate step, so
 * entries stay in program id order until it is called.
 */
#include "app/history/program_ledger.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace bt::history {
namespace {

// Adds in 64 bits, where two 32-bit values cannot overflow, then caps the result: 4294967295 + 1
// stays 4294967295 instead of wrapping to 0.
std::uint32_t saturating_add(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t sum = std::uint64_t{a} + b;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

// Takes the rows by value because it sorts them, and needs at least one, since front() is read.
// The caller skips empty lists.
LedgerEntry ledger_entry(std::int64_t program_id, std::vector<HistoryRow> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const HistoryRow& a, const HistoryRow& b) { return a.year < b.year; });
    const HistoryRow& first = rows.front();
    LedgerEntry entry;
    entry.program_id = program_id;
    entry.school = first.school;
    entry.conference = first.conference;
    entry.prestige_start = first.prestige_before;
    entry.seasons =
        static_cast<std::uint32_t>(std::min<std::size_t>(rows.size(), std::numeric_limits<std::uint32_t>::max()));
    entry.best = first.finish;
    entry.best_year = first.year;
    for (const HistoryRow& row : rows) {
        entry.w = saturating_add(entry.w, row.w);
        entry.l = saturating_add(entry.l, row.l);
        // These counts nest, relying on Finish running from shallow to deep: a champion adds one
        // to titles, finals, omaha and tourneys alike.
        entry.titles += row.finish == Finish::Champion ? 1 : 0;
        entry.finals += row.finish >= Finish::Finals ? 1 : 0;
        entry.omaha += row.finish >= Finish::Cws ? 1 : 0;
        entry.tourneys += row.finish >= Finish::Regional ? 1 : 0;
        entry.conf_titles += row.conf_rank == 1 ? 1 : 0;
        // With rows in year order, >= lets a later equal finish replace an earlier one: Cws in
        // 2032 and again in 2035 gives best_year 2035.
        if (row.finish >= entry.best) {
            entry.best = row.finish;
            entry.best_year = row.year;
        }
        if (row.finish == Finish::Champion) entry.last_title = row.year;
    }
    return entry;
}

}  // namespace

std::vector<LedgerEntry> build_ledger_entries(const RowsByProgram& rows,
                                              const std::unordered_map<std::int64_t, std::uint32_t>& conf_tourneys,
                                              const std::unordered_map<std::int64_t, std::int64_t>& prestige) {
    std::vector<LedgerEntry> entries;
    entries.reserve(rows.size());
    for (const auto& [program_id, program_rows] : rows) {
        if (program_rows.empty()) continue;
        LedgerEntry entry = ledger_entry(program_id, program_rows);
        // A program missing from either map keeps the entry's default of 0.
        if (const auto it = conf_tourneys.find(program_id); it != conf_tourneys.end()) entry.conf_tourneys = it->second;
        if (const auto it = prestige.find(program_id); it != prestige.end()) entry.prestige = it->second;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void sort_ledger(std::vector<LedgerEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const LedgerEntry& a, const LedgerEntry& b) {
        // Takes the entry by reference because std::tie holds references to its fields; a copy
        // would be gone before the comparison. Fields compare left to right, so one title with 200
        // wins ranks above no title with 900.
        const auto ranked = [](const LedgerEntry& e) { return std::tie(e.titles, e.finals, e.omaha, e.tourneys, e.w); };
        if (ranked(a) != ranked(b)) return ranked(a) > ranked(b);
        return a.school < b.school;
    });
}

}  // namespace bt::history
