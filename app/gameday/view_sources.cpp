/*
 * Gives the Game Day view two things from the save: season rows for players already in its map,
 * and readiness for a list of pitchers. The functions share no state; each loads its source on the
 * given connection and applies it to the caller's data.
 */
#include "app/gameday/view_sources.hpp"

#include "app/lineup/fatigue_logs.hpp"
#include "app/stats/season_stat_rows.hpp"
#include "app/stats/stat_row_json.hpp"

namespace bt {

void add_season_lines(db::Connection& connection, std::int64_t program_id, std::int64_t year,
                      std::map<std::int64_t, ViewPlayer>& players) {
    const PlayerSeasonStats stats = load_player_season_stats(connection, program_id, year);
    for (const BattingStatRow& row : stats.batting) {
        // A row whose player has no entry is skipped, so the map never grows here.
        if (const auto entry = players.find(row.player_id); entry != players.end()) {
            entry->second.batting = write_batting_line(row);
        }
    }
    for (const PitchingStatRow& row : stats.pitching) {
        if (const auto entry = players.find(row.player_id); entry != players.end()) {
            entry->second.pitching = write_pitching_line(row);
        }
    }
}

std::vector<sim::Pitcher> pitchers_ready_on(db::Connection& connection, std::int64_t year, std::int32_t day,
                                            std::vector<sim::Pitcher> pitchers) {
    // For day 20 this passes 14, the first of the six days before the game.
    const PitchLog log = load_pitch_counts(connection, year, day - 6);
    return compute_pitcher_readiness(pitchers, log, day);
}

}  // namespace bt
