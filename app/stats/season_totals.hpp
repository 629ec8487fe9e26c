#pragma once
// The season totals kept beside the box lines, so a year's team, league and player sums are read from
// a few rows instead of every line: each program's batting and pitching sums of a year
// (program_season_totals; `games`: the games it has batting lines in; `p_lines`, `p_starts`: its
// pitching lines, those of starters), the league's fielding sums of each position a line lists
// (position_season_totals), each player's season with each program as the season archive sums it
// (player_season_totals) and his fielding there at each position (player_position_totals). They count
// the lines of games that have a score.
//
// Whoever writes or removes lines keeps them, in the same transaction: storing games adds what their
// lines add (summed in memory and written once for a batch of games), and removing lines recounts
// their year. Lines written or changed any other way (by hand) are counted by recounting their year.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/db/connection.hpp"
#include "app/stats/stat_lines.hpp"
#include "engine/core/enums.hpp"
#include "engine/sim/result.hpp"

namespace bt {

struct ProgramSeasonTotals {
    std::int64_t games = 0, pa = 0, ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, hbp = 0, sf = 0,
                 sb = 0, cs = 0, po = 0, a = 0, e = 0;
    std::int64_t p_lines = 0, p_starts = 0, p_outs = 0, p_h = 0, p_r = 0, p_er = 0, p_bb = 0, p_so = 0, p_hr = 0,
                 p_hbp = 0;
};

struct PositionSeasonTotals {
    std::int64_t lines = 0, pa = 0, fo = 0, oaa = 0, fld = 0;  // oaa and fld in thousandths, as the lines keep them
};

// A player's season with one program: his batting lines (`g` their count) and pitching lines (`g`
// their count, `gs` the starts), summed as the season archive sums them.
struct PlayerSeasonTotals {
    BattingLine batting;
    PitchingLine pitching;
};

// A player's fielding at one position with one program: `lines` his lines there, the other sums as
// the lines keep them (oaa and fld in thousandths).
struct PlayerPositionTotals {
    std::int64_t lines = 0, pa = 0, fo = 0, po = 0, a = 0, e = 0, oaa = 0, fld = 0;
};

// A player with one program, and at one position there.
struct PlayerKey {
    std::int64_t program_id = 0, player_id = 0;
    bool operator==(const PlayerKey&) const = default;
};
struct PlayerPositionKey {
    std::int64_t program_id = 0, player_id = 0;
    Position position = Position::C;
    bool operator==(const PlayerPositionKey&) const = default;
};
struct PlayerKeyHash {
    std::size_t operator()(const PlayerKey& key) const;
    std::size_t operator()(const PlayerPositionKey& key) const;
};

// What the games of one year stored in a batch add to its totals. A season's batch holds every player
// of the league, so the players are found by hashing, once for each line.
struct SeasonTotalsBatch {
    std::int64_t year = 0;
    std::map<std::int64_t, ProgramSeasonTotals> programs;                // by program id
    std::map<std::string, PositionSeasonTotals, std::less<>> positions;  // by position text
    std::unordered_map<PlayerKey, PlayerSeasonTotals, PlayerKeyHash> players = {};
    std::unordered_map<PlayerPositionKey, PlayerPositionTotals, PlayerKeyHash> player_positions = {};
};

// Adds one side of a game: the program's batting lines (a game of its when it has any) and pitching
// lines (the first one the start), as they are stored.
void add_side_to_totals(SeasonTotalsBatch& batch, std::int64_t program_id,
                        const std::vector<sim::GameBattingLine>& batting,
                        const std::vector<sim::PitchingResult>& pitching);

// Adds the batch to the kept totals and empties it.
void store_season_totals(db::Connection& connection, SeasonTotalsBatch& batch);

// Sets the year's totals to the sums of its lines: a kept program or position row whose lines are gone
// is left with zeros, a player's is removed.
void recount_season_totals(db::Connection& connection, std::int64_t year);

// The year's player seasons from the kept totals (of one program, when given) in (player, program)
// order: what load_season_stat_totals sums from the open year's box lines.
std::vector<SeasonStatRow> load_player_season_totals(db::Connection& connection, std::int64_t year,
                                                     std::optional<std::int64_t> program = std::nullopt);

// The year's fielding lines from the kept totals (of one program, when given), by lines from most, then
// position text: what read_fielding_lines reads from the open year's box lines.
std::vector<FieldingLine> load_player_position_totals(db::Connection& connection, std::int64_t year,
                                                      std::optional<std::int64_t> program = std::nullopt);

}  // namespace bt
