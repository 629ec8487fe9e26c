/*
 * Turns one candidate line into the value of a statistic, or into nothing when the line does not
 * qualify. A constant table ties each code and side to a stateless function over the line and to
 * the counter that gates it. A caller looks up an entry, has the line's thresholds filled from the
 * season or career helper, and evaluates; a rate entry checks the sample first, and the value
 * function still guards its own denominator. The gate minimum lets a caller discard a line on one
 * counter before working out the rest.
 */
#include "engine/records/stat_catalogue.hpp"

#include <array>
#include <cmath>

namespace bt::records {
namespace {

// Counters are added and multiplied in 64 bits, which holds any sum of a few 32-bit counters, so a
// damaged or enormous total never wraps around into a small one.
using Count = std::uint64_t;

// One number serves both sides: 300 plate appearances for batting, and 300 outs, which is 100
// innings, for pitching.
constexpr double kCareerSample = 300.0;
constexpr double kPaPerGame = 2.0;
constexpr double kOutsPerGame = 3.0;

// Callers may form the ratio before its guard is looked at, so the division is done on doubles: a
// zero denominator then gives an infinity or NaN that can be dropped, where an integer division
// would be undefined.
double ratio(Count numerator, Count denominator) {
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

// Both arguments are evaluated before the call, so the value may be meaningless when the flag is
// false; it is discarded here.
std::optional<double> present(bool exists, double value) {
    return exists ? std::optional<double>(value) : std::nullopt;
}

// Widening the first operand makes the whole sum run in 64 bits; the plain 32-bit counters would
// be added in 32 bits and could wrap.
Count obp_denominator(const BattingLine& b) { return Count{b.ab} + b.bb + b.hbp + b.sf; }
double obp(const BattingLine& b) { return ratio(Count{b.h} + b.bb + b.hbp, obp_denominator(b)); }
// Hits count every hit once, so a double adds one more base, a triple two and a home run three.
// Ten hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases, .425 over 40
// at-bats.
double slg(const BattingLine& b) {
    return ratio(Count{b.h} + b.doubles + 2 * Count{b.triples} + 3 * Count{b.hr}, b.ab);
}

// Per nine innings: 27 times the count over the outs.
double per_nine(Count count, Count outs) { return ratio(27 * count, outs); }

// The batting and pitching entries read the same war field and differ only in their guard, so a
// line with both plate appearances and outs shows one figure on both sides. Zero and negative
// values are kept.
std::optional<double> batting_war(const LeaderLine& l) { return present(l.batting.pa > 0, l.value.war); }
// A value of exactly zero counts as no value, while a negative one is still listed.
std::optional<double> fielding_runs(const LeaderLine& l) {
    return present(l.batting.pa > 0 && l.value.fielding_runs != 0.0, l.value.fielding_runs);
}
std::optional<double> pitching_war(const LeaderLine& l) { return present(l.pitching.outs > 0, l.value.war); }
// Counts only the bases beyond the first, which equals slugging less average without subtracting
// two rounded quotients: 2 doubles, 1 triple and 1 home run in 40 at-bats give 7 / 40 = .175.
std::optional<double> iso(const LeaderLine& l) {
    const BattingLine& b = l.batting;
    return present(b.ab > 0, ratio(Count{b.doubles} + 2 * Count{b.triples} + 3 * Count{b.hr}, b.ab));
}
std::optional<double> babip(const LeaderLine& l) {
    const BattingLine& b = l.batting;
    const Count chances = Count{b.ab} + b.sf;
    const Count not_in_play = Count{b.so} + b.hr;
    // The counts are unsigned, so this test must come before the subtraction below, which would
    // otherwise wrap. Four at-bats with four strikeouts leave nothing in play and give no value.
    if (chances <= not_in_play) return std::nullopt;
    // Holds the hits at zero when a line has fewer hits than home runs, again to keep the unsigned
    // subtraction from wrapping.
    const Count in_play_hits = b.h > b.hr ? Count{b.h} - b.hr : 0;
    return ratio(in_play_hits, chances - not_in_play);
}
std::optional<double> walk_rate(const LeaderLine& l) {
    return present(l.batting.pa > 0, ratio(l.batting.bb, l.batting.pa));
}
std::optional<double> strikeout_rate(const LeaderLine& l) {
    return present(l.batting.pa > 0, ratio(l.batting.so, l.batting.pa));
}
std::optional<double> hr_per_nine(const LeaderLine& l) {
    return present(l.pitching.outs > 0, per_nine(l.pitching.hr, l.pitching.outs));
}
// A line with outs but no walks has no value, which keeps an infinite ratio out of the ranking.
std::optional<double> strikeouts_per_walk(const LeaderLine& l) {
    return present(l.pitching.outs > 0 && l.pitching.bb > 0, ratio(l.pitching.so, l.pitching.bb));
}
std::optional<double> average(const LeaderLine& l) {
    return present(l.batting.ab > 0, ratio(l.batting.h, l.batting.ab));
}
std::optional<double> on_base(const LeaderLine& l) { return present(obp_denominator(l.batting) > 0, obp(l.batting)); }
std::optional<double> slugging(const LeaderLine& l) { return present(l.batting.ab > 0, slg(l.batting)); }
// A line with walks but no at-bats has an on-base value yet no value here, because the slugging
// half would divide by zero.
std::optional<double> ops(const LeaderLine& l) {
    return present(l.batting.ab > 0 && obp_denominator(l.batting) > 0, obp(l.batting) + slg(l.batting));
}
// The counter is a template argument so that each instantiation is a plain function whose address
// fits the entry's function pointer. A zero count gives no value.
template <std::uint32_t BattingLine::*Counter>
std::optional<double> batting_count(const LeaderLine& l) {
    const std::uint32_t n = l.batting.*Counter;
    return present(n > 0, n);
}
template <std::uint32_t PitchingLine::*Counter>
std::optional<double> pitching_count(const LeaderLine& l) {
    const std::uint32_t n = l.pitching.*Counter;
    return present(n > 0, n);
}
std::optional<double> era(const LeaderLine& l) {
    return present(l.pitching.outs > 0, per_nine(l.pitching.er, l.pitching.outs));
}
// The counted part (13 hr + 3 (bb + hbp)) is whole; the strikeouts come off as a real number, so the
// bracket may go below zero before the league constant is added.
std::optional<double> fip(const LeaderLine& l) {
    const PitchingLine& p = l.pitching;
    if (p.outs == 0) return std::nullopt;
    const Count counted = 13 * Count{p.hr} + 3 * (Count{p.bb} + p.hbp);
    // The base already holds innings times the constant, so the final 3 / outs turns it back into
    // an innings-weighted mean constant. With 27 outs, 1 home run, 2 walks, 9 strikeouts and a
    // base of 27, the bracket is 19 - 18 + 27 = 28 and the result 84 / 27, about 3.11.
    const double bracket = static_cast<double>(counted) - 2.0 * static_cast<double>(p.so) + l.fip_base;
    return 3.0 * bracket / static_cast<double>(p.outs);
}
// Outs are thirds of an inning, hence the factor 3: eight hits and walks in 18 outs give 24 / 18,
// about 1.33.
std::optional<double> whip(const LeaderLine& l) {
    const PitchingLine& p = l.pitching;
    return present(p.outs > 0, ratio(3 * (Count{p.h} + p.bb), p.outs));
}
std::optional<double> strikeouts_per_nine(const LeaderLine& l) {
    return present(l.pitching.outs > 0, per_nine(l.pitching.so, l.pitching.outs));
}
std::optional<double> walks_per_nine(const LeaderLine& l) {
    return present(l.pitching.outs > 0, per_nine(l.pitching.bb, l.pitching.outs));
}

// Each helper sets one pointer and leaves the other null; reading a counter relies on exactly one
// being set.
constexpr LineCounter batting(std::uint32_t BattingLine::*counter) { return {counter, nullptr}; }
constexpr LineCounter pitching(std::uint32_t PitchingLine::*counter) { return {nullptr, counter}; }
constexpr LineCounter kPa = batting(&BattingLine::pa);
constexpr LineCounter kOuts = pitching(&PitchingLine::outs);

// These names label the positional bools in the table rows, so their values must keep matching the
// meaning of the entry's pitching, rate, lower_better and valued fields.
constexpr bool kBatting = false;
constexpr bool kPitching = true;
constexpr bool kRate = true;
constexpr bool kTotal = false;
constexpr bool kLower = true;
constexpr bool kHigher = false;
constexpr bool kValued = true;

// A total of one counter, gated by that counter.
template <std::uint32_t BattingLine::*Counter>
constexpr StatEntry batting_total(std::string_view stat, std::string_view title, std::string_view format) {
    return {stat, title, format, kBatting, kTotal, kHigher, batting_count<Counter>, batting(Counter)};
}
template <std::uint32_t PitchingLine::*Counter>
constexpr StatEntry pitching_total(std::string_view stat, std::string_view title, std::string_view format) {
    return {stat, title, format, kPitching, kTotal, kHigher, pitching_count<Counter>, pitching(Counter)};
}

// clang-format off
constexpr std::array<StatEntry, 28> kCatalogue{{
    {"WAR", "Wins above replacement", "dec1", kBatting, kTotal, kHigher, batting_war, kPa, kValued},
    {"Fld", "Fielding runs above average", "dec1", kBatting, kTotal, kHigher, fielding_runs, kPa, kValued},
    {"WAR", "Wins above replacement", "dec1", kPitching, kTotal, kHigher, pitching_war, kOuts, kValued},
    {"ISO", "Isolated power (SLG minus AVG)", "avg", kBatting, kRate, kHigher, iso, kPa},
    {"BABIP", "Batting average on balls in play", "avg", kBatting, kRate, kHigher, babip, kPa},
    {"BB%", "Walks / plate appearances", "pct", kBatting, kRate, kHigher, walk_rate, kPa},
    {"K%", "Strikeouts / plate appearances (lower is better)", "pct", kBatting, kRate, kLower, strikeout_rate, kPa},
    {"HR/9", "Home runs allowed per nine innings", "era", kPitching, kRate, kLower, hr_per_nine, kOuts},
    {"K/BB", "Strikeouts / walks (zero walks excluded)", "era", kPitching, kRate, kHigher, strikeouts_per_walk, kOuts},
    {"AVG", "Batting average", "avg", kBatting, kRate, kHigher, average, kPa},
    {"OBP", "On-base pct", "avg", kBatting, kRate, kHigher, on_base, kPa},
    {"SLG", "Slugging pct", "avg", kBatting, kRate, kHigher, slugging, kPa},
    {"OPS", "On-base plus slugging", "avg", kBatting, kRate, kHigher, ops, kPa},
    batting_total<&BattingLine::hr>("HR", "Home runs", "count"),
    batting_total<&BattingLine::rbi>("RBI", "Runs batted in", "count"),
    batting_total<&BattingLine::h>("H", "Hits", "count"),
    batting_total<&BattingLine::r>("R", "Runs", "count"),
    batting_total<&BattingLine::doubles>("2B", "Doubles", "count"),
    batting_total<&BattingLine::sb>("SB", "Stolen bases", "count"),
    {"ERA", "Earned run average", "era", kPitching, kRate, kLower, era, kOuts},
    {"FIP", "Fielding independent pitching", "era", kPitching, kRate, kLower, fip, kOuts},
    {"WHIP", "Walks plus hits per inning", "era", kPitching, kRate, kLower, whip, kOuts},
    {"K/9", "Strikeouts per nine", "dec1", kPitching, kRate, kHigher, strikeouts_per_nine, kOuts},
    {"BB/9", "Walks per nine", "dec1", kPitching, kRate, kLower, walks_per_nine, kOuts},
    pitching_total<&PitchingLine::so>("SO", "Strikeouts", "count"),
    pitching_total<&PitchingLine::w>("W", "Wins", "count"),
    pitching_total<&PitchingLine::sv>("SV", "Saves", "count"),
    pitching_total<&PitchingLine::outs>("IP", "Innings pitched", "ip"),
}};
// clang-format on

}  // namespace

std::span<const StatEntry> stat_catalogue() { return kCatalogue; }

// The side is part of the key because a code can occur on both: "WAR" gives the first row for
// batting and the third for pitching. The pointer refers to the static table and stays valid for
// the whole run.
const StatEntry* find_stat_entry(std::string_view code, bool pitching) {
    for (const StatEntry& entry : kCatalogue) {
        if (entry.stat == code && entry.pitching == pitching) return &entry;
    }
    return nullptr;
}

std::optional<double> evaluate_stat(const StatEntry& entry, const LeaderLine& line) {
    if (entry.rate) {
        // The thresholds come from the line itself, and reaching one exactly is enough. At the
        // default threshold of zero every line passes, and only the value function's own guard
        // remains.
        const bool sample = entry.pitching ? static_cast<double>(line.pitching.outs) >= line.outs_needed
                                           : static_cast<double>(line.batting.pa) >= line.pa_needed;
        if (!sample) return std::nullopt;
    }
    return entry.value(line);
}

Thresholds season_thresholds(std::uint64_t team_games) {
    // Counting zero games as one keeps the thresholds at 2 plate appearances and 3 outs at least;
    // 12 games ask for 24 and 36.
    const double games = static_cast<double>(team_games == 0 ? 1 : team_games);
    return {kPaPerGame * games, kOutsPerGame * games};
}

Thresholds career_thresholds() { return {kCareerSample, kCareerSample}; }

// Without a batting pointer the pitching pointer must be set, since reading through a null member
// pointer is undefined.
std::uint32_t LineCounter::of(const LeaderLine& line) const {
    return batting != nullptr ? line.batting.*batting : line.pitching.*pitching;
}

std::uint32_t gate_minimum(const StatEntry& entry, const Thresholds& sample) {
    if (!entry.rate) return 1;
    // Rounding up gives the least whole count that meets a fractional sample: 2.5 becomes 3.
    // Reaching it is necessary but not sufficient, as a pitcher without walks still has no
    // strikeouts per walk.
    return static_cast<std::uint32_t>(std::ceil(entry.pitching ? sample.outs_needed : sample.pa_needed));
}

}  // namespace bt::records
