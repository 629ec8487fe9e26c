/*
 * Loads a program's season statistics once and files each row, already written as JSON, under its
 * player's id.
 */
#include "app/lineup/view_season_lines.hpp"

#include "app/stats/season_stat_rows.hpp"
#include "app/stats/stat_row_json.hpp"

namespace bt {

ViewSeasonLines load_view_season_lines(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    const PlayerSeasonStats stats = load_player_season_stats(connection, program_id, year);
    ViewSeasonLines out;
    // Batting and pitching hold one line per player, and emplace would keep the first of two;
    // fielding appends, so a player can have several.
    for (const BattingStatRow& row : stats.batting) out.batting.emplace(row.player_id, write_batting_line(row));
    for (const PitchingStatRow& row : stats.pitching) out.pitching.emplace(row.player_id, write_pitching_line(row));
    // The loader's order (position, then outs) carries over into each player's list.
    for (const FieldingStatRow& row : stats.fielding) out.fielding[row.player_id].push_back(write_fielding_row(row));
    return out;
}

}  // namespace bt
