#pragma once
// How a season's totals are summed from its box lines (batting_lines b, pitching_lines l). The readers
// of the open year's lines use these sums, and the totals kept beside the lines
// (app/stats/season_totals.hpp), which the season archive files, hold the same, so a season reads the
// same before and after it is archived.

#include <string_view>

namespace bt {

// g (the lines), pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf.
inline constexpr std::string_view kBattingSums =
    "COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), SUM(b.doubles), SUM(b.triples), SUM(b.hr), SUM(b.rbi), "
    "SUM(b.bb), SUM(b.so), SUM(b.hbp), SUM(b.sb), SUM(b.cs), SUM(b.sf)";

// g (the lines), gs (lines as the starter), w, l, sv (a line without a decision counts in none),
// outs, h, r, er, bb, so, hr, hbp.
inline constexpr std::string_view kPitchingSums =
    "COUNT(*), SUM(l.seq = 0), SUM(l.decision IS 'W'), SUM(l.decision IS 'L'), SUM(l.decision IS 'S'), "
    "SUM(l.outs), SUM(l.h), SUM(l.r), SUM(l.er), SUM(l.bb), SUM(l.so), SUM(l.hr), SUM(l.hbp)";

// Per position: g (the lines), pa, outs (the defensive outs), po, a, e, oaa, fld.
inline constexpr std::string_view kFieldingSums =
    "COUNT(*), SUM(b.pa), SUM(b.fo), SUM(b.po), SUM(b.a), SUM(b.e), SUM(b.oaa), SUM(b.fld)";

}  // namespace bt
