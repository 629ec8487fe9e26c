#pragma once
// The records book's catalogue of 28 statistics, the candidate line every value is computed on, and
// the samples a rate statistic needs before a line is listed.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/stats/stat_lines.hpp"
#include "engine/stats/war.hpp"

namespace bt::records {

// One candidate line: a player's season with one program, or his career summed over seasons.
struct LeaderLine {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;  // for a career, the program of his latest season
    std::int64_t first_year = 0;
    std::int64_t last_year = 0;
    BattingLine batting;
    PitchingLine pitching;
    double fip_base = 0.0;  // innings times the season's league FIP constant, summed over seasons
    PlayerValue value;
    double pa_needed = 0.0;  // the sample a rate statistic needs
    double outs_needed = 0.0;

    bool operator==(const LeaderLine&) const = default;
};

// One counter of a line: of its batting line or of its pitching line.
struct LineCounter {
    std::uint32_t BattingLine::*batting = nullptr;
    std::uint32_t PitchingLine::*pitching = nullptr;

    std::uint32_t of(const LeaderLine& line) const;
};

struct StatEntry {
    std::string_view stat;    // the short code; with `pitching` it names the entry
    std::string_view title;   // the long label
    std::string_view format;  // the display class: "dec1", "avg", "pct", "era", "count" or "ip"
    bool pitching = false;    // ranks pitching lines (else batting lines)
    bool rate = false;        // lists only lines with a qualifying sample
    bool lower_better = false;
    std::optional<double> (*value)(const LeaderLine&) = nullptr;  // none: the line is not listed
    // The counter a line needs for the entry to have a value for it: a rate's sample counter (plate
    // appearances or outs) at the sample's size, any other above zero. A reader of many lines passes over
    // the others before reading the rest of them.
    LineCounter gate;
    // Whether the entry reads the line's PlayerValue (its wins and runs above replacement); a reader for
    // an entry that does not may leave the value unworked.
    bool valued = false;
};

// The 28 entries in their fixed order.
std::span<const StatEntry> stat_catalogue();

// The first entry whose code equals `code` byte for byte and whose side is `pitching`; none otherwise.
const StatEntry* find_stat_entry(std::string_view code, bool pitching);

// The entry's value on the line: none when a rate entry's sample falls short of the line's threshold
// or the line has no value for it.
std::optional<double> evaluate_stat(const StatEntry& entry, const LeaderLine& line);

struct Thresholds {
    double pa_needed = 0.0;
    double outs_needed = 0.0;
};

// A season line's sample: two plate appearances and one inning for each finished game its program
// played that year (at least one game counted).
Thresholds season_thresholds(std::uint64_t team_games);

// A career line's sample, whatever the number of seasons: 300 plate appearances or 300 outs.
Thresholds career_thresholds();

// The least an entry's gate counter must reach for the entry to have a value for a line whose sample is
// at least `sample`: a line whose counter falls short has none.
std::uint32_t gate_minimum(const StatEntry& entry, const Thresholds& sample);

}  // namespace bt::records
