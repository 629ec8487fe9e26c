#pragma once
// The JSON forms of a program's season stat rows, keys in their fixed order.

#include "app/stats/season_stat_rows.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The entries g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf of a batting line,
// added to `out`.
void write_batting_counts(json::OrderedJson& out, const BattingLine& line);
// The entries g, gs, w, l, sv, outs, h, r, er, bb, so, hr, hbp of a pitching line, added to `out`.
void write_pitching_counts(json::OrderedJson& out, const PitchingLine& line);

// player_id, name, position, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, war.
json::OrderedJson write_batting_line(const BattingStatRow& row);
// player_id, name, position, g, gs, w, l, sv, outs, h, r, er, bb, so, hr, hbp, fip_base, war.
json::OrderedJson write_pitching_line(const PitchingStatRow& row);
// The entries year, program_id, position, g, pa, outs, po, a, e, then oaa and fld measured against
// the league, added to `out`.
void write_fielding_fields(json::OrderedJson& out, const FieldingLine& line);
// player_id, name, then the fielding line's entries.
json::OrderedJson write_fielding_row(const FieldingStatRow& row);

// {"batting": [...], "pitching": [...], "fielding": [...]}.
json::OrderedJson write_player_season_stats(const PlayerSeasonStats& stats);

}  // namespace bt
