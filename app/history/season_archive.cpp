#include "app/history/season_archive.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "app/stats/season_totals.hpp"

namespace bt {
namespace {

// The year's kept player totals, which hold the sums of its box lines as the archive files them (a
// pitcher who never batted has zeros in the batting columns, a batter who never pitched in the pitching
// ones, as the table's defaults would give).
constexpr std::string_view kArchiveSeasons =
    "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, "
    "hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp) SELECT player_id, "
    "year, program_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, "
    "p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp FROM player_season_totals WHERE year = ?1 AND "
    "(g > 0 OR p_g > 0)";

constexpr std::string_view kArchiveFielding =
    "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, po, a, e, oaa, fld) SELECT "
    "player_id, year, program_id, position, lines, pa, fo, po, a, e, oaa, fld FROM player_position_totals "
    "WHERE year = ?1 AND lines > 0";

constexpr std::string_view kPruneTemplate =
    "DELETE FROM {} WHERE game_id IN (SELECT id FROM games WHERE year = ?1 AND home_id IS NOT ?2 "
    "AND away_id IS NOT ?2)";

// The tables pruned, in order; fixed names, never input.
constexpr std::string_view kBoxLineTables[] = {"batting_lines", "pitching_lines"};

}  // namespace

void archive_player_seasons(db::Connection& connection, std::int64_t year) {
    connection.execute(kArchiveSeasons, year);
    connection.execute(kArchiveFielding, year);
}

void prune_ai_box_lines(db::Connection& connection, std::int64_t year, std::optional<std::int64_t> user_program) {
    for (const std::string_view table : kBoxLineTables) {
        connection.execute(fmt::format(fmt::runtime(kPruneTemplate), table), year, user_program);
    }
    recount_season_totals(connection, year);
}

}  // namespace bt
