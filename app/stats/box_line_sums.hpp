#pragma once
// How a season's totals are summed from its box lines (batting_lines b, pitching_lines l). The season
// archive and the readers of the open year use these same sums, so a season reads the same before
// and after it is archived.

#include <fmt/format.h>

#include <string>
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

// The ids of a program's games of a year, for `b.game_id IN (...)`: found through the games' indexes by
// program, so a reader of one program's lines reads the lines of its own games only (a program's lines
// are always in its games). `program` and `year` are the parameters' names, such as "?1".
inline std::string program_games_of_year(std::string_view program, std::string_view year) {
    return fmt::format(
        "SELECT id FROM games WHERE home_id = {0} AND year = {1} UNION ALL "
        "SELECT id FROM games WHERE away_id = {0} AND year = {1}",
        program, year);
}

}  // namespace bt
