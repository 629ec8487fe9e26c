#include "engine/records/stat_catalogue.hpp"

#include <array>

namespace bt::records {
namespace {

// Counters are added and multiplied in 64 bits, which holds any sum of a few 32-bit counters, so a
// damaged or enormous total never wraps around into a small one.
using Count = std::uint64_t;

constexpr double kCareerSample = 300.0;
constexpr double kPaPerGame = 2.0;
constexpr double kOutsPerGame = 3.0;

double ratio(Count numerator, Count denominator) {
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

std::optional<double> present(bool exists, double value) {
    return exists ? std::optional<double>(value) : std::nullopt;
}

Count obp_denominator(const BattingLine& b) { return Count{b.ab} + b.bb + b.hbp + b.sf; }
double obp(const BattingLine& b) { return ratio(Count{b.h} + b.bb + b.hbp, obp_denominator(b)); }
double slg(const BattingLine& b) {
    return ratio(Count{b.h} + b.doubles + 2 * Count{b.triples} + 3 * Count{b.hr}, b.ab);
}

// Per nine innings: 27 times the count over the outs.
double per_nine(Count count, Count outs) { return ratio(27 * count, outs); }

std::optional<double> batting_war(const LeaderLine& l) { return present(l.batting.pa > 0, l.value.war); }
std::optional<double> fielding_runs(const LeaderLine& l) {
    return present(l.batting.pa > 0 && l.value.fielding_runs != 0.0, l.value.fielding_runs);
}
std::optional<double> pitching_war(const LeaderLine& l) { return present(l.pitching.outs > 0, l.value.war); }
std::optional<double> iso(const LeaderLine& l) {
    const BattingLine& b = l.batting;
    return present(b.ab > 0, ratio(Count{b.doubles} + 2 * Count{b.triples} + 3 * Count{b.hr}, b.ab));
}
std::optional<double> babip(const LeaderLine& l) {
    const BattingLine& b = l.batting;
    const Count chances = Count{b.ab} + b.sf;
    const Count not_in_play = Count{b.so} + b.hr;
    if (chances <= not_in_play) return std::nullopt;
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
std::optional<double> strikeouts_per_walk(const LeaderLine& l) {
    return present(l.pitching.outs > 0 && l.pitching.bb > 0, ratio(l.pitching.so, l.pitching.bb));
}
std::optional<double> average(const LeaderLine& l) {
    return present(l.batting.ab > 0, ratio(l.batting.h, l.batting.ab));
}
std::optional<double> on_base(const LeaderLine& l) { return present(obp_denominator(l.batting) > 0, obp(l.batting)); }
std::optional<double> slugging(const LeaderLine& l) { return present(l.batting.ab > 0, slg(l.batting)); }
std::optional<double> ops(const LeaderLine& l) {
    return present(l.batting.ab > 0 && obp_denominator(l.batting) > 0, obp(l.batting) + slg(l.batting));
}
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
    const double bracket = static_cast<double>(counted) - 2.0 * static_cast<double>(p.so) + l.fip_base;
    return 3.0 * bracket / static_cast<double>(p.outs);
}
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

constexpr bool kBatting = false;
constexpr bool kPitching = true;
constexpr bool kRate = true;
constexpr bool kTotal = false;
constexpr bool kLower = true;
constexpr bool kHigher = false;

// clang-format off
constexpr std::array<StatEntry, 28> kCatalogue{{
    {"WAR", "Wins above replacement", "dec1", kBatting, kTotal, kHigher, batting_war},
    {"Fld", "Fielding runs above average", "dec1", kBatting, kTotal, kHigher, fielding_runs},
    {"WAR", "Wins above replacement", "dec1", kPitching, kTotal, kHigher, pitching_war},
    {"ISO", "Isolated power (SLG minus AVG)", "avg", kBatting, kRate, kHigher, iso},
    {"BABIP", "Batting average on balls in play", "avg", kBatting, kRate, kHigher, babip},
    {"BB%", "Walks / plate appearances", "pct", kBatting, kRate, kHigher, walk_rate},
    {"K%", "Strikeouts / plate appearances (lower is better)", "pct", kBatting, kRate, kLower, strikeout_rate},
    {"HR/9", "Home runs allowed per nine innings", "era", kPitching, kRate, kLower, hr_per_nine},
    {"K/BB", "Strikeouts / walks (zero walks excluded)", "era", kPitching, kRate, kHigher, strikeouts_per_walk},
    {"AVG", "Batting average", "avg", kBatting, kRate, kHigher, average},
    {"OBP", "On-base pct", "avg", kBatting, kRate, kHigher, on_base},
    {"SLG", "Slugging pct", "avg", kBatting, kRate, kHigher, slugging},
    {"OPS", "On-base plus slugging", "avg", kBatting, kRate, kHigher, ops},
    {"HR", "Home runs", "count", kBatting, kTotal, kHigher, batting_count<&BattingLine::hr>},
    {"RBI", "Runs batted in", "count", kBatting, kTotal, kHigher, batting_count<&BattingLine::rbi>},
    {"H", "Hits", "count", kBatting, kTotal, kHigher, batting_count<&BattingLine::h>},
    {"R", "Runs", "count", kBatting, kTotal, kHigher, batting_count<&BattingLine::r>},
    {"2B", "Doubles", "count", kBatting, kTotal, kHigher, batting_count<&BattingLine::doubles>},
    {"SB", "Stolen bases", "count", kBatting, kTotal, kHigher, batting_count<&BattingLine::sb>},
    {"ERA", "Earned run average", "era", kPitching, kRate, kLower, era},
    {"FIP", "Fielding independent pitching", "era", kPitching, kRate, kLower, fip},
    {"WHIP", "Walks plus hits per inning", "era", kPitching, kRate, kLower, whip},
    {"K/9", "Strikeouts per nine", "dec1", kPitching, kRate, kHigher, strikeouts_per_nine},
    {"BB/9", "Walks per nine", "dec1", kPitching, kRate, kLower, walks_per_nine},
    {"SO", "Strikeouts", "count", kPitching, kTotal, kHigher, pitching_count<&PitchingLine::so>},
    {"W", "Wins", "count", kPitching, kTotal, kHigher, pitching_count<&PitchingLine::w>},
    {"SV", "Saves", "count", kPitching, kTotal, kHigher, pitching_count<&PitchingLine::sv>},
    {"IP", "Innings pitched", "ip", kPitching, kTotal, kHigher, pitching_count<&PitchingLine::outs>},
}};
// clang-format on

}  // namespace

std::span<const StatEntry> stat_catalogue() { return kCatalogue; }

const StatEntry* find_stat_entry(std::string_view code, bool pitching) {
    for (const StatEntry& entry : kCatalogue) {
        if (entry.stat == code && entry.pitching == pitching) return &entry;
    }
    return nullptr;
}

std::optional<double> evaluate_stat(const StatEntry& entry, const LeaderLine& line) {
    if (entry.rate) {
        const bool sample = entry.pitching ? static_cast<double>(line.pitching.outs) >= line.outs_needed
                                           : static_cast<double>(line.batting.pa) >= line.pa_needed;
        if (!sample) return std::nullopt;
    }
    return entry.value(line);
}

Thresholds season_thresholds(std::uint64_t team_games) {
    const double games = static_cast<double>(team_games == 0 ? 1 : team_games);
    return {kPaPerGame * games, kOutsPerGame * games};
}

Thresholds career_thresholds() { return {kCareerSample, kCareerSample}; }

}  // namespace bt::records
