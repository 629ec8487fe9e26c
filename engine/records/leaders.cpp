/*
 * Builds career lines from season lines and ranks lines into leader tables. Careers are gathered
 * in a map by player, each started empty and then fed every season in turn. For ranking,
 * rank_leaders runs all lines through a fresh EntryRanking per chosen catalogue entry, which turns
 * each value into an integer key where smaller is better, keeps the best places, and hands them
 * back sorted and ranked. Names are looked up only after that, for the lines that made a table.
 */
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
    // Summed in 64 bits so that the overflow can be seen: 4294967290 + 10 is held at 4294967295
    // instead of wrapping to 4.
    const std::uint64_t sum = std::uint64_t{a} + b;
    return sum > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(sum);
}

void add_batting(BattingLine& to, const BattingLine& from) {
    // A career line starts with empty counters and gets its totals only through this list, so a
    // counter left out of it would never accumulate.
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

// Best first: the largest key, or the smallest when lower is better.
std::int64_t ranking_key_of(const StatEntry& entry, double value) {
    const std::int64_t key = total_order_key(value);
    // Complementing reverses the order without the overflow that negating the smallest integer
    // would cause: keys 5 and 9 become -6 and -10, so the larger value sorts first.
    return entry.lower_better ? key : ~key;
}

// Ranking order: the key, then player id, first year and program id; lines equal in all of these keep
// the order they came in.
bool ranks_before(const PlacedLine& a, const PlacedLine& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.player_id != b.player_id) return a.player_id < b.player_id;
    if (a.first_year != b.first_year) return a.first_year < b.first_year;
    if (a.program_id != b.program_id) return a.program_id < b.program_id;
    // The arrival index leaves no two lines of a ranking equal, so the heap and the unstable
    // std::sort give the same order on every run.
    return a.index < b.index;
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
    // Seasons may come in any order. For 2025 with program 7 and 2025 with program 3, program 7
    // stays whichever is added first, and an earlier season never replaces it.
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
        // Starting a career counts nothing, so the first season must also go through the add
        // below, and is not counted twice.
        if (found == careers.end()) found = careers.emplace(season.player_id, start_career_line(season)).first;
        add_to_career_line(found->second, season);
    }
    std::vector<LeaderLine> lines;
    lines.reserve(careers.size());
    for (auto& [id, line] : careers) lines.push_back(std::move(line));
    return lines;
}

std::size_t StatChoice::limit() const { return code ? std::numeric_limits<std::size_t>::max() : kLeadersPerTable; }

void EntryRanking::add(const LeaderLine& line) {
    // With no places the list would count as full while empty, and reading its front below would
    // be undefined.
    if (places_ == 0) return;
    const auto value = evaluate_stat(*entry_, line);
    if (!value) return;
    const PlacedLine placed{ranking_key_of(*entry_, *value),
                            *value,
                            line.player_id,
                            line.program_id,
                            line.first_year,
                            line.last_year,
                            line.batting.pa,
                            line.pitching.outs,
                            seen_++,
                            0};
    if (lines_.size() < places_) {
        lines_.push_back(placed);
        // Until the places are filled, lines are just appended. The heap is built once, when the
        // last place is taken, with ranks_before as its less-than, so the front is the worst line
        // held. With three places and keys 2, 5 and 9, the front is 9: a 7 replaces it, a 12 is
        // turned away.
        if (lines_.size() == places_) std::make_heap(lines_.begin(), lines_.end(), ranks_before);
        return;
    }
    // Full: the line takes the place of the last held when it ranks before it.
    if (!ranks_before(placed, lines_.front())) return;
    // pop_heap moves the worst line to the back, where it is overwritten; push_heap then restores
    // the heap, which the next call relies on.
    std::pop_heap(lines_.begin(), lines_.end(), ranks_before);
    lines_.back() = placed;
    std::push_heap(lines_.begin(), lines_.end(), ranks_before);
}

std::vector<PlacedLine> EntryRanking::take_ranked() {
    std::vector<PlacedLine> ranked = std::move(lines_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    lines_.clear();
    std::sort(ranked.begin(), ranked.end(), ranks_before);
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        // Copying the previous rank carries it through a tie of any length, and the next distinct
        // key takes its own place number.
        const bool tied = place > 0 && ranked[place].key == ranked[place - 1].key;
        ranked[place].rank = tied ? ranked[place - 1].rank : place + 1;
    }
    return ranked;
}

namespace {

// The entry's table over its ranked lines: a line without an identity gets no row but keeps its place, so
// the ranks after it leave a gap.
LeaderTable leader_table(const StatEntry& entry, std::span<const PlacedLine> ranked, const IdentityLookup& identity) {
    LeaderTable table{entry.stat, entry.title, entry.format, {}};
    table.rows.reserve(ranked.size());
    for (const PlacedLine& line : ranked) {
        std::optional<LeaderIdentity> who = identity(line.player_id, line.program_id);
        // The cut to the best places came earlier, so a dropped line is not replaced: ten places
        // with one unnamed line give nine rows.
        if (!who) continue;
        table.rows.push_back({line.rank, line.pa, line.outs, line.player_id, std::move(who->name), who->position,
                              line.program_id, std::move(who->school), years_text(line.first_year, line.last_year),
                              line.value});
    }
    return table;
}

}  // namespace

LeaderTables rank_leaders(std::span<const LeaderLine> lines, const StatChoice& choice, const IdentityLookup& identity) {
    // Each (player, program) is looked up once over all the tables.
    std::map<std::pair<std::int64_t, std::int64_t>, std::optional<LeaderIdentity>> known;
    // A pair without an identity is remembered as well, so it is not asked for again. The result
    // is returned as a copy, which lets leader_table move the strings out of it without emptying
    // the cached entry.
    const IdentityLookup once = [&](std::int64_t player_id, std::int64_t program_id) {
        const auto pair = std::pair(player_id, program_id);
        auto found = known.find(pair);
        if (found == known.end()) found = known.emplace(pair, identity(player_id, program_id)).first;
        return found->second;
    };
    LeaderTables tables;
    for (const StatEntry& entry : stat_catalogue()) {
        if (!choice.takes(entry)) continue;
        EntryRanking ranking(entry, choice.limit());
        for (const LeaderLine& line : lines) ranking.add(line);
        const std::vector<PlacedLine> ranked = ranking.take_ranked();
        (entry.pitching ? tables.pitching : tables.batting).push_back(leader_table(entry, ranked, once));
    }
    return tables;
}

std::string years_text(std::int64_t first_year, std::int64_t last_year) {
    if (first_year == last_year) return fmt::format("{}", first_year);
    // The second remainder keeps a negative year within 0 to 99: -1 gives 99. The two-digit
    // padding turns 2003 into 03.
    const std::int64_t last_two = ((last_year % 100) + 100) % 100;
    return fmt::format("{}\u2013{:02}", first_year, last_two);
}

}  // namespace bt::records
