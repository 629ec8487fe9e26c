/*
 * Condenses season rows into one summary per year for a single conference. Matching rows are
 * grouped by year as pointers into the caller's span, and each group is then searched for the
 * regular season winner, the tournament champion and the deepest finisher.
 */
#include "app/history/conference_history.hpp"

#include <algorithm>
#include <functional>

namespace bt::history {

std::vector<ConferenceYear> build_conference_years(std::span<const HistoryRow> rows, std::int64_t conference_id,
                                                   const std::map<std::int64_t, std::int64_t>& champions) {
    // The descending key order makes the loop below yield the newest year first without a sort.
    std::map<std::int64_t, std::vector<const HistoryRow*>, std::greater<>> years;
    for (const HistoryRow& row : rows) {
        if (row.conference_id == conference_id) years[row.year].push_back(&row);
    }

    std::vector<ConferenceYear> answer;
    answer.reserve(years.size());
    for (const auto& [year, members] : years) {
        ConferenceYear entry;
        entry.year = year;
        const auto first_with = [&](auto&& test) -> std::optional<TeamLine> {
            // The first match in load order wins, so two members sharing rank 1 give the earlier
            // row.
            const auto it = std::find_if(members.begin(), members.end(), [&](const HistoryRow* r) { return test(*r); });
            if (it == members.end()) return std::nullopt;
            return team_line(**it);
        };
        entry.regular = first_with([](const HistoryRow& r) { return r.conf_rank == 1; });
        // The field stays empty when the year has no champion on file, or when that program has no
        // row in this conference that year.
        if (const auto champion = champions.find(year); champion != champions.end()) {
            entry.tournament = first_with([&](const HistoryRow& r) { return r.program_id == champion->second; });
        }
        const HistoryRow* deepest = nullptr;
        for (const HistoryRow* row : members) {
            if (row->finish < Finish::Regional) continue;
            ++entry.bids;
            // The <= hands a full tie to the later row. With equal finishes, ranks 12 then 30 keep
            // the first row, while 12 then 12 move on to the second.
            if (deepest == nullptr || row->finish > deepest->finish ||
                (row->finish == deepest->finish &&
                 rpi_rank_or_missing(row->rpi_rank) <= rpi_rank_or_missing(deepest->rpi_rank))) {
                deepest = row;
            }
        }
        if (deepest != nullptr) entry.deepest = team_line(*deepest);
        answer.push_back(std::move(entry));
    }
    return answer;
}

}  // namespace bt::history
