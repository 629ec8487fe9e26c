#pragma once
// The season totals kept beside the box lines (program_season_totals, position_season_totals), so a
// year's team and league sums are read from a few hundred rows instead of every line: each program's
// batting and pitching sums of a year (`games`: the games it has batting lines in; `p_lines`,
// `p_starts`: its pitching lines, those of starters) and the league's fielding sums of each position a
// line lists. They count the lines of games that have a score.
//
// Whoever writes or removes lines keeps them, in the same transaction: storing games adds what their
// lines add (summed in memory and written once for a batch of games), and removing lines recounts
// their year. Lines written or changed any other way (by hand) are counted by recounting their year.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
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

// What the games of one year stored in a batch add to its totals.
struct SeasonTotalsBatch {
    std::int64_t year = 0;
    std::map<std::int64_t, ProgramSeasonTotals> programs;                // by program id
    std::map<std::string, PositionSeasonTotals, std::less<>> positions;  // by position text
};

// Adds one side of a game: the program's batting lines (a game of its when it has any) and pitching
// lines (the first one the start), as they are stored.
void add_side_to_totals(SeasonTotalsBatch& batch, std::int64_t program_id,
                        const std::vector<sim::GameBattingLine>& batting,
                        const std::vector<sim::PitchingResult>& pitching);

// Adds the batch to the kept totals and empties it.
void store_season_totals(db::Connection& connection, SeasonTotalsBatch& batch);

// Sets the year's totals to the sums of its lines: a kept row whose lines are gone is left with zeros.
void recount_season_totals(db::Connection& connection, std::int64_t year);

}  // namespace bt
