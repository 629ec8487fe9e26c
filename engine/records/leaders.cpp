#include "engine/records/leaders.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/total_order.hpp"

namespace bt::records {
namespace {

std::uint32_t add_held(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t sum = std::uint64_t{a} + b;
    return sum > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(sum);
}

void add_batting(BattingLine& to, const BattingLine& from) {
    for (auto counter :
         {&BattingLine::g, &BattingLine::pa, &BattingLine::ab, &BattingLine::r, &BattingLine::h, &BattingLine::doubles,
          &BattingLine::triples, &BattingLine::hr, &BattingLine::rbi, &BattingLine::bb, &BattingLine::so,
          &BattingLine::hbp, &BattingLine::sb, &BattingLine::cs, &BattingLine::sf}) {
        to.*counter = add_held(to.*counter, from.*counter);
    }
}

void add_pitching(PitchingLine& to, const PitchingLine& from) {
    for (auto counter : {&PitchingLine::g, &PitchingLine::gs, &PitchingLine::w, &PitchingLine::l, &PitchingLine::sv,
                         &PitchingLine::outs, &PitchingLine::h, &PitchingLine::r, &PitchingLine::er, &PitchingLine::bb,
                         &PitchingLine::so, &PitchingLine::hr, &PitchingLine::hbp}) {
        to.*counter = add_held(to.*counter, from.*counter);
    }
}

void add_value(PlayerValue& to, const PlayerValue& from) {
    to.batting_runs += from.batting_runs;
    to.fielding_runs += from.fielding_runs;
    to.positional_runs += from.positional_runs;
    to.pitching_runs += from.pitching_runs;
    to.replacement_runs += from.replacement_runs;
    to.war += from.war;
}

struct Candidate {
    const LeaderLine* line;
    double value;
    std::int64_t key;   // the value's place in the total order, best first
    std::size_t index;  // the line's place in the list, the last tie-break
};

// Best first: the largest key, or the smallest when lower is better.
std::int64_t ranking_key_of(const StatEntry& entry, double value) {
    const std::int64_t key = total_order_key(value);
    return entry.lower_better ? key : ~key;
}

// Ranking order: the key, then player id, first year and program id; lines equal in all of these keep
// their order in the list.
bool ranks_before(const Candidate& a, const Candidate& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.line->player_id != b.line->player_id) return a.line->player_id < b.line->player_id;
    if (a.line->first_year != b.line->first_year) return a.line->first_year < b.line->first_year;
    if (a.line->program_id != b.line->program_id) return a.line->program_id < b.line->program_id;
    return a.index < b.index;
}

// The entry's first `places` candidates in ranking order: only those are put in order, so a table of
// ten over thousands of lines costs little more than valuing them.
std::vector<Candidate> ranked_candidates(const StatEntry& entry, std::span<const LeaderLine> lines,
                                         std::size_t places) {
    std::vector<Candidate> candidates;
    candidates.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto value = evaluate_stat(entry, lines[i]);
        if (!value) continue;
        candidates.push_back({&lines[i], *value, ranking_key_of(entry, *value), i});
    }
    if (places < candidates.size()) {
        const auto last = candidates.begin() + static_cast<std::ptrdiff_t>(places);
        std::partial_sort(candidates.begin(), last, candidates.end(), ranks_before);
        candidates.erase(last, candidates.end());
    } else {
        std::sort(candidates.begin(), candidates.end(), ranks_before);
    }
    return candidates;
}

}  // namespace

LeaderLine start_career_line(const LeaderLine& season) {
    const Thresholds career = career_thresholds();
    LeaderLine line;
    line.player_id = season.player_id;
    line.program_id = season.program_id;
    line.first_year = season.first_year;
    line.last_year = season.last_year;
    line.pa_needed = career.pa_needed;
    line.outs_needed = career.outs_needed;
    return line;
}

void add_to_career_line(LeaderLine& line, const LeaderLine& season) {
    add_batting(line.batting, season.batting);
    add_pitching(line.pitching, season.pitching);
    line.fip_base += season.fip_base;
    add_value(line.value, season.value);
    line.first_year = std::min(line.first_year, season.first_year);
    if (season.last_year > line.last_year ||
        (season.last_year == line.last_year && season.program_id > line.program_id)) {
        line.last_year = season.last_year;
        line.program_id = season.program_id;
    }
}

std::optional<std::int64_t> ranking_key(const StatEntry& entry, const LeaderLine& line) {
    const auto value = evaluate_stat(entry, line);
    if (!value) return std::nullopt;
    return ranking_key_of(entry, *value);
}

std::vector<LeaderLine> merge_career_lines(std::span<const LeaderLine> seasons) {
    std::map<std::int64_t, LeaderLine> careers;
    for (const LeaderLine& season : seasons) {
        auto found = careers.find(season.player_id);
        if (found == careers.end()) found = careers.emplace(season.player_id, start_career_line(season)).first;
        add_to_career_line(found->second, season);
    }
    std::vector<LeaderLine> lines;
    lines.reserve(careers.size());
    for (auto& [id, line] : careers) lines.push_back(std::move(line));
    return lines;
}

std::size_t StatChoice::limit() const {
    if (!code) return kLeadersPerTable;
    return places.value_or(std::numeric_limits<std::size_t>::max());
}

LeaderTables rank_leaders(std::span<const LeaderLine> lines, const StatChoice& choice, const IdentityLookup& identity) {
    const std::size_t limit = choice.limit();
    std::map<std::pair<std::int64_t, std::int64_t>, std::optional<LeaderIdentity>> known;
    LeaderTables tables;
    for (const StatEntry& entry : stat_catalogue()) {
        if (choice.code && (entry.stat != *choice.code || entry.pitching != choice.pitching)) continue;
        LeaderTable table{entry.stat, entry.title, entry.format, {}};
        const std::vector<Candidate> candidates = ranked_candidates(entry, lines, limit);
        std::uint64_t rank = 0;
        for (std::size_t place = 0; place < candidates.size(); ++place) {
            const Candidate& c = candidates[place];
            if (place == 0 || c.key != candidates[place - 1].key) rank = place + 1;
            const auto pair = std::pair(c.line->player_id, c.line->program_id);
            auto found = known.find(pair);
            if (found == known.end()) found = known.emplace(pair, identity(pair.first, pair.second)).first;
            if (!found->second) continue;
            const LeaderIdentity& who = *found->second;
            table.rows.push_back({rank, c.line->batting.pa, c.line->pitching.outs, c.line->player_id, who.name,
                                  who.position, c.line->program_id, who.school,
                                  years_text(c.line->first_year, c.line->last_year), c.value});
        }
        (entry.pitching ? tables.pitching : tables.batting).push_back(std::move(table));
    }
    return tables;
}

std::string years_text(std::int64_t first_year, std::int64_t last_year) {
    if (first_year == last_year) return fmt::format("{}", first_year);
    const std::int64_t last_two = ((last_year % 100) + 100) % 100;
    return fmt::format("{}\u2013{:02}", first_year, last_two);
}

}  // namespace bt::records
