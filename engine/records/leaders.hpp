#pragma once
// The ranked tables of the records book over a list of candidate lines: careers merged from season
// lines, each catalogue entry's qualified lines sorted and ranked (equal values share a rank: 1, 2,
// 2, 4), and each row named. The application reads the season lines with their values and
// thresholds; everything from there on is here.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/records/stat_catalogue.hpp"

namespace bt::records {

// One career line per player, in ascending player id, from his season lines: every counter,
// fip_base and value field summed (counters held at the 32-bit limit), first_year the earliest and
// last_year the latest season, the program that of the latest season (of the larger program id when
// he played for two that year), and the career thresholds.
std::vector<LeaderLine> merge_career_lines(std::span<const LeaderLine> seasons);

// A career line's start from his first season line: nothing counted yet, that season's years and
// program, the career thresholds.
LeaderLine start_career_line(const LeaderLine& season);

// Adds one season line to a career line, as merge_career_lines adds each in turn.
void add_to_career_line(LeaderLine& career, const LeaderLine& season);

// Where a line sorts in an entry's ranking, the best first: smaller keys rank higher. None when the line
// has no value for the entry (or falls short of a rate's sample).
std::optional<std::int64_t> ranking_key(const StatEntry& entry, const LeaderLine& line);

inline constexpr std::size_t kLeadersPerTable = 10;

// What to rank: every entry with its ten best places, or the one entry with this code and side with
// every place.
struct StatChoice {
    std::optional<std::string> code;  // none: every entry
    bool pitching = false;

    static StatChoice all() { return {}; }
    static StatChoice one(std::string code, bool pitching) { return {std::move(code), pitching}; }
    // How many places each table holds at most.
    std::size_t limit() const;
    // Whether the entry is one of those chosen.
    bool takes(const StatEntry& entry) const { return !code || (entry.stat == *code && entry.pitching == pitching); }
    // Whether the whole ranking of one entry is asked for.
    bool whole() const { return code.has_value(); }
};

// Who a line belongs to.
struct LeaderIdentity {
    std::string name;  // first name, one space, last name
    Position position = Position::DH;
    std::string school;
};

// Names a (player, program) pair; none when the player or program row is missing. rank_leaders asks at
// most once per pair.
using IdentityLookup = std::function<std::optional<LeaderIdentity>(std::int64_t player_id, std::int64_t program_id)>;

struct LeaderRow {
    std::uint64_t rank = 0;
    std::uint32_t pa = 0;
    std::uint32_t outs = 0;
    std::int64_t player_id = 0;
    std::string name;
    Position position = Position::DH;
    std::int64_t program_id = 0;
    std::string school;
    std::string years;
    double value = 0.0;

    bool operator==(const LeaderRow&) const = default;
};

struct LeaderTable {
    std::string_view stat;
    std::string_view title;
    std::string_view format;
    std::vector<LeaderRow> rows;

    bool operator==(const LeaderTable&) const = default;
};

struct LeaderTables {
    std::vector<LeaderTable> batting;
    std::vector<LeaderTable> pitching;

    bool operator==(const LeaderTables&) const = default;
};

// A line an entry places, as its row shows it, with where it sorts.
struct PlacedLine {
    std::int64_t key = 0;  // the value's place in the total order, best first
    double value = 0.0;
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t first_year = 0;
    std::int64_t last_year = 0;
    std::uint32_t pa = 0;
    std::uint32_t outs = 0;
    std::size_t index = 0;   // the order it came in, the last tie-break
    std::uint64_t rank = 0;  // set once ranked
};

// One entry's ranking, gathered a line at a time (a whole ranking's lines need not all be held at once):
// the lines it places, put in ranking order when asked. Candidates sort by value (best first, in the
// total order of doubles), then player id, first year and program id, then the order they came in; equal
// values share the rank of the first of them (1, 2, 2, 4). A ranking of its first `places` only ever holds
// that many lines: the best of those seen so far.
class EntryRanking {
public:
    explicit EntryRanking(const StatEntry& entry, std::size_t places = std::numeric_limits<std::size_t>::max())
        : entry_(&entry), places_(places) {}

    const StatEntry& entry() const { return *entry_; }
    // Adds the line when the entry has a value for it and it may still be among the first places.
    void add(const LeaderLine& line);
    // The lines held so far, in no particular order.
    const std::vector<PlacedLine>& lines() const { return lines_; }
    // The lines held in ranking order, ranked; the ranking is left empty.
    std::vector<PlacedLine> take_ranked();

private:
    const StatEntry* entry_;
    std::size_t places_;
    std::size_t seen_ = 0;           // the lines placed so far, held or not
    std::vector<PlacedLine> lines_;  // a heap with the last of them on top once `places_` are held
};

// The tables of the chosen entries over these lines, each side's in catalogue order, each ranked as
// EntryRanking ranks.
LeaderTables rank_leaders(std::span<const LeaderLine> lines, const StatChoice& choice, const IdentityLookup& identity);

// "2027" for one season; "2024–27" (an en dash, the last year's final two digits) for several.
std::string years_text(std::int64_t first_year, std::int64_t last_year);

}  // namespace bt::records
