#pragma once
// Wins above replacement: a year's league baselines from its league totals, and a player-season's
// batting, fielding, positional, pitching and replacement runs against them, turned into wins.
// Pure arithmetic; every division has its zero guard.

#include <cstdint>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/stats/stat_lines.hpp"

namespace bt {

// Fielding at one position, of one player or of the whole league in a year.
struct FieldingStint {
    double oaa = 0.0;
    double fld = 0.0;
    std::uint32_t pa = 0;
    std::uint32_t outs = 0;
    Position position = Position::C;
};

// The batting counts that carry run values.
struct BattingCounts {
    std::uint32_t pa = 0;
    std::uint32_t ab = 0;
    std::uint32_t h = 0;
    std::uint32_t doubles = 0;
    std::uint32_t triples = 0;
    std::uint32_t hr = 0;
    std::uint32_t bb = 0;
    std::uint32_t hbp = 0;
    std::uint32_t sb = 0;
    std::uint32_t cs = 0;
};

// The pitching counts that carry run values (what the pitcher allowed).
struct PitchingCounts {
    std::uint32_t g = 0;
    std::uint32_t gs = 0;
    std::uint32_t outs = 0;
    std::uint32_t r = 0;
    std::uint32_t er = 0;
    std::uint32_t hr = 0;
    std::uint32_t bb = 0;
    std::uint32_t hbp = 0;
    std::uint32_t so = 0;
};

// A year's league sums and its fielding stints, one per position played.
struct LeagueTotals {
    BattingCounts batting;
    PitchingCounts pitching;
    std::vector<FieldingStint> stints;
};

// One player-season: the positions he played for this program this year, his batting and pitching
// counts, and his listed position (used for the positional value when he has no stints).
struct WarInput {
    std::vector<FieldingStint> stints;
    BattingCounts batting;
    PitchingCounts pitching;
    Position position = Position::DH;
};

struct PlayerValue {
    double batting_runs = 0.0;
    double fielding_runs = 0.0;
    double positional_runs = 0.0;
    double pitching_runs = 0.0;
    double replacement_runs = 0.0;
    double war = 0.0;

    bool operator==(const PlayerValue&) const = default;
};

BattingCounts batting_counts(const BattingLine& line);
PitchingCounts pitching_counts(const PitchingLine& line);

// Runs a league with this many runs allowed per nine innings trades for one win: at least 1.
double runs_per_win(double ra9);

LeagueBaselines compute_league_baselines(const LeagueTotals& totals);

PlayerValue compute_player_war(const LeagueBaselines& league, const WarInput& player);

// A pitcher's share of the league's FIP constant: his innings (outs / 3) times the constant. Summed
// over seasons it weights each season's constant by that season's innings.
inline double fip_base(std::uint32_t outs, double fip_constant) { return outs * fip_constant / 3.0; }

}  // namespace bt
