/*
 * Merges a player's batting and pitching totals for the season in progress into one entry per
 * program and appends them to his list. Both kinds of rows pass through one lookup that creates an
 * entry when a program first appears; fip_base and war keep their zeros.
 */
#include "engine/history/career_seasons.hpp"

#include <algorithm>
#include <map>

#include "engine/history/player_labels.hpp"

namespace bt::history {

bool has_season_of(std::span<const CareerSeason> seasons, std::int64_t year) {
    return std::any_of(seasons.begin(), seasons.end(), [&](const CareerSeason& s) { return s.year == year; });
}

void add_running_season(std::vector<CareerSeason>& seasons, std::int64_t year, std::int64_t hs_class,
                        std::vector<ProgramBatting> batting, std::vector<ProgramPitching> pitching) {
    if (has_season_of(seasons, year)) return;
    const std::string class_text(class_label(year, hs_class));
    std::map<std::int64_t, CareerSeason> running;
    const auto entry_of = [&](std::int64_t program_id, std::string& school) -> CareerSeason& {
        auto [it, added] = running.try_emplace(program_id);
        if (added) {
            it->second.year = year;
            it->second.program_id = program_id;
            // The name is moved out only for a new entry, so batting must run before pitching for
            // its school to stay.
            it->second.school = std::move(school);
            it->second.class_text = class_text;
        }
        return it->second;
    };
    for (ProgramBatting& b : batting) entry_of(b.program_id, b.school).batting = b.line;
    for (ProgramPitching& p : pitching) entry_of(p.program_id, p.school).pitching = p.line;
    for (auto& [id, season] : running) seasons.push_back(std::move(season));
}

}  // namespace bt::history
