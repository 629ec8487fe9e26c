#pragma once
// One program's player stat lines of one season: every hitter's batting line with his WAR, every
// pitcher's pitching line with his WAR and FIP base, and every fielder's line per position (never
// DH). Read for team statistics, the lineup view, Game Day's team setup and the season preview.

#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/stat_lines.hpp"

namespace bt {

struct BattingStatRow {
    std::int64_t player_id = 0;
    std::string name;      // first name, one space, last name
    std::string position;  // the player's listed position code as stored
    double war = 0.0;
    BattingLine line;  // g counts his batting lines for this program in the season

    bool operator==(const BattingStatRow&) const = default;
};

struct PitchingStatRow {
    std::int64_t player_id = 0;
    std::string name;
    std::string position;
    double fip_base = 0.0;  // the league's FIP constant of the season times his innings (outs / 3)
    double war = 0.0;
    PitchingLine line;

    bool operator==(const PitchingStatRow&) const = default;
};

struct FieldingStatRow {
    std::int64_t player_id = 0;
    std::string name;  // from his batting row
    FieldingLine line;

    bool operator==(const FieldingStatRow&) const = default;
};

struct PlayerSeasonStats {
    std::vector<BattingStatRow> batting;    // plate appearances descending, then player id
    std::vector<PitchingStatRow> pitching;  // outs descending, then player id
    std::vector<FieldingStatRow> fielding;  // position order (C first), then outs descending

    bool operator==(const PlayerSeasonStats&) const = default;
};

// A batting row: id, first and last name, position text, then the fifteen counts; war 0.
template <typename Source>
BattingStatRow map_stat_row(const db::ReadsColumns<Source>& row) {
    return {row.template get<std::int64_t>(0),
            row.template get<std::string>(1) + " " + row.template get<std::string>(2), row.template get<std::string>(3),
            0.0, read_batting_line(row, 4)};
}

// A pitching row: id, first and last name, position text, then g, gs, w, l, sv (NULL as 0), outs,
// h, r, er, bb, so, hr, hbp; war and fip_base 0.
template <typename Source>
PitchingStatRow map_pitching_row(const db::ReadsColumns<Source>& row) {
    return {row.template get<std::int64_t>(0),
            row.template get<std::string>(1) + " " + row.template get<std::string>(2),
            row.template get<std::string>(3),
            0.0,
            0.0,
            read_pitching_line(row, 4)};
}

// Every remaining row of a bound statement as pitching rows, in row order.
std::vector<PitchingStatRow> collect_stat_rows(db::Statement& statement);

// Fills each row's war (and each pitcher's fip_base) against the season's league baselines, and
// lists the batting rows' fielding lines of this program and season, DH left out.
PlayerSeasonStats add_fielding_and_war(db::Connection& connection, std::int64_t program_id, std::int64_t season,
                                       std::vector<BattingStatRow> batting, std::vector<PitchingStatRow> pitching);

// The program's stat lines of the season. An open season is read from the totals kept beside its box
// lines (their sums), its fielding too; an archived one is read from the season archive, which still
// holds every program's totals after the box lines of games without the user's program were pruned.
// Database error on an SQLite failure, damaged-save error "unknown position: {}" on a stored position
// that is no code.
PlayerSeasonStats load_player_season_stats(db::Connection& connection, std::int64_t program_id, std::int64_t season);

}  // namespace bt
