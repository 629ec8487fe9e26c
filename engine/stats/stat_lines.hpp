#pragma once
// A player's season totals as every statistics view reads them: batting, pitching, and fielding
// at one position, plus the league context of one year that values them. Counts are whole numbers;
// rates are computed from them where they are shown.

#include <array>
#include <cstdint>

#include "engine/core/enums.hpp"

namespace bt {

// A hitter's totals; g counts the games with a batting line.
struct BattingLine {
    std::uint32_t g = 0;
    std::uint32_t pa = 0;
    std::uint32_t ab = 0;
    std::uint32_t r = 0;
    std::uint32_t h = 0;
    std::uint32_t doubles = 0;
    std::uint32_t triples = 0;
    std::uint32_t hr = 0;
    std::uint32_t rbi = 0;
    std::uint32_t bb = 0;
    std::uint32_t so = 0;
    std::uint32_t hbp = 0;
    std::uint32_t sb = 0;
    std::uint32_t cs = 0;
    std::uint32_t sf = 0;

    bool operator==(const BattingLine&) const = default;
};

// A pitcher's totals: games, starts, decisions, outs recorded (innings = outs / 3) and what he allowed.
struct PitchingLine {
    std::uint32_t g = 0;
    std::uint32_t gs = 0;
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::uint32_t sv = 0;
    std::uint32_t outs = 0;
    std::uint32_t h = 0;
    std::uint32_t r = 0;
    std::uint32_t er = 0;
    std::uint32_t bb = 0;
    std::uint32_t so = 0;
    std::uint32_t hr = 0;
    std::uint32_t hbp = 0;

    bool operator==(const PitchingLine&) const = default;
};

// One player's fielding at one position for one program and year. oaa and fld are plays and runs
// above a 50-rated fielder; the *_above_league values measure them against the league's average per
// out at that position that year (equal to the raw values when that year's league is unknown).
struct FieldingLine {
    Position position = Position::C;
    std::int64_t player_id = 0;
    std::int64_t year = 0;
    std::int64_t program_id = 0;
    std::uint32_t g = 0;
    std::uint32_t pa = 0;
    std::uint32_t outs = 0;
    std::uint32_t po = 0;
    std::uint32_t a = 0;
    std::uint32_t e = 0;
    double oaa = 0.0;
    double fld = 0.0;
    double oaa_above_league = 0.0;
    double fld_above_league = 0.0;

    bool operator==(const FieldingLine&) const = default;
};

inline constexpr std::size_t kPositionCount = kEnumCount<Position>;
using PerPosition = std::array<double, kPositionCount>;

// The league context of one year: runs per plate appearance, runs allowed per nine innings, the
// FIP constant, and the plays and fielding runs per defensive out at each position.
struct LeagueBaselines {
    double runs_per_pa = 0.0;
    double ra9 = 0.0;
    double fip_constant = 0.0;
    PerPosition oaa_per_out{};
    PerPosition fld_per_out{};

    bool operator==(const LeagueBaselines&) const = default;
};

}  // namespace bt
