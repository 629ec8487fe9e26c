/*
 * Joins a player's batting and pitching rows into one entry per game through a map keyed by day
 * and game id, whose order becomes the order of the log.
 */
#include "engine/history/game_log.hpp"

#include <map>
#include <utility>

#include "engine/schedule/calendar.hpp"

namespace bt::history {

std::vector<GameLogEntry> build_game_log(std::vector<BattedGame> batted, std::vector<PitchedGame> pitched) {
    std::map<std::pair<std::int32_t, std::int64_t>, GameLogEntry> entries;
    const auto entry_of = [&](LoggedGame& game) -> GameLogEntry& {
        const auto key = std::pair(game.day, game.game_id);
        auto it = entries.find(key);
        if (it == entries.end()) {
            const std::int32_t week = week_number(game.day);
            const std::string_view weekday = weekday_name(game.day);
            // The game details come from the first row seen, which is the batting row when he did
            // both; a later pitching row adds only its line.
            it = entries.emplace(key, GameLogEntry{std::move(game), week, weekday, std::nullopt, std::nullopt}).first;
        }
        return it->second;
    };
    for (BattedGame& b : batted) entry_of(b.game).batting = std::move(b.batting);
    for (PitchedGame& p : pitched) entry_of(p.game).pitching = std::move(p.pitching);
    std::vector<GameLogEntry> log;
    log.reserve(entries.size());
    for (auto& [key, entry] : entries) log.push_back(std::move(entry));
    return log;
}

}  // namespace bt::history
