#include "app/history/season_archive.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "app/stats/box_line_sums.hpp"
#include "app/stats/season_totals.hpp"

namespace bt {
namespace {

const std::string kArchiveBatting = fmt::format(
    "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, r, h, doubles, triples, hr, "
    "rbi, bb, so, hbp, sb, cs, sf) SELECT b.player_id, ?1, b.program_id, {} FROM batting_lines b "
    "JOIN games g ON g.id = b.game_id WHERE g.year = ?1 GROUP BY b.player_id, b.program_id",
    kBattingSums);

// Adds the pitchers without batting lines and fills the pitching columns of the rows written above.
const std::string kArchivePitching = fmt::format(
    "INSERT INTO player_seasons (player_id, year, program_id, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, "
    "p_er, p_bb, p_so, p_hr, p_hbp) SELECT l.player_id, ?1, l.program_id, {} "
    "FROM pitching_lines l JOIN games g ON g.id = l.game_id WHERE g.year = ?1 GROUP BY l.player_id, l.program_id "
    "ON CONFLICT (player_id, year, program_id) DO UPDATE SET p_g = excluded.p_g, p_gs = excluded.p_gs, "
    "p_w = excluded.p_w, p_l = excluded.p_l, p_sv = excluded.p_sv, p_outs = excluded.p_outs, p_h = excluded.p_h, "
    "p_r = excluded.p_r, p_er = excluded.p_er, p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr, "
    "p_hbp = excluded.p_hbp",
    kPitchingSums);

const std::string kArchiveFielding = fmt::format(
    "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, po, a, e, oaa, "
    "fld) SELECT b.player_id, ?1, b.program_id, b.position, {} FROM batting_lines b JOIN games g ON "
    "g.id = b.game_id WHERE g.year = ?1 AND b.position != '' GROUP BY b.player_id, b.program_id, "
    "b.position",
    kFieldingSums);

constexpr std::string_view kPruneTemplate =
    "DELETE FROM {} WHERE game_id IN (SELECT id FROM games WHERE year = ?1 AND home_id IS NOT ?2 "
    "AND away_id IS NOT ?2)";

// The tables pruned, in order; fixed names, never input.
constexpr std::string_view kBoxLineTables[] = {"batting_lines", "pitching_lines"};

}  // namespace

void archive_player_seasons(db::Connection& connection, std::int64_t year) {
    connection.execute(kArchiveBatting, year);
    connection.execute(kArchivePitching, year);
    connection.execute(kArchiveFielding, year);
}

void prune_ai_box_lines(db::Connection& connection, std::int64_t year, std::optional<std::int64_t> user_program) {
    for (const std::string_view table : kBoxLineTables) {
        connection.execute(fmt::format(fmt::runtime(kPruneTemplate), table), year, user_program);
    }
    recount_season_totals(connection, year);
}

}  // namespace bt
