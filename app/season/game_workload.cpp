/*
 * Keeps the two workload logs current while days are simulated. Finished games append entries
 * under each player's id, and entries that have fallen out of the fitness window are dropped
 * before a day is played. Both logs go through the same template, which needs only a map of entry
 * lists whose entries carry a day.
 */
#include "app/season/game_workload.hpp"

#include <iterator>
#include <vector>

namespace bt {
namespace {

// Each player's entries before `since`; a player left without any leaves the log.
template <typename Log>
void drop_entries_before(std::int32_t since, Log& log) {
    for (auto it = log.begin(); it != log.end();) {
        std::erase_if(it->second, [since](const auto& entry) { return entry.day < since; });
        // erase returns the following entry; advancing an erased iterator would be undefined.
        it = it->second.empty() ? log.erase(it) : std::next(it);
    }
}

}  // namespace

void add_game_workload(const sim::GameResult& result, std::int32_t day, std::int64_t save_seed, std::int64_t game_id,
                       PitchLog& pitch_log, AppearanceLog& appearances) {
    for (const auto* lines : {&result.away_pitching, &result.home_pitching}) {
        for (const sim::PitchingResult& line : *lines) {
            pitch_log[line.player_id].push_back(sim::PitchLogEntry{day, line.pitches});
        }
    }
    for (const auto* lines : {&result.away_batting, &result.home_batting}) {
        for (const sim::GameBattingLine& line : *lines) {
            appearances[line.player_id].push_back(
                sim::draw_appearance_load(day, line.position, line.entered == sim::Entry::Lineup,
                                          static_cast<std::uint64_t>(save_seed), game_id, line.player_id));
        }
    }
}

void drop_stale_workload(std::int32_t day, PitchLog& pitch_log, AppearanceLog& appearances) {
    // For day 10 the window starts at day 4: an entry of day 4 stays, one of day 3 goes.
    drop_entries_before(fitness_since(day), pitch_log);
    drop_entries_before(fitness_since(day), appearances);
}

}  // namespace bt
