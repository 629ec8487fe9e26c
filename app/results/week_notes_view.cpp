/*
 * Gathers what the notes of one week are composed from and writes the finished notes as JSON.
 * load_week_notes reads the programs, the conference abbreviations and the finished regular-season
 * games up to the end of that week, and compose_week_notes turns them into notes.
 */
#include "app/results/week_notes_view.hpp"

#include "app/db/id_name_map.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {

std::vector<WeekNote> load_week_notes(db::Connection& connection, std::int64_t year, std::int32_t week) {
    if (!is_regular_week(week)) return {};
    std::vector<NoteProgram> programs;
    db::Statement programs_stmt = connection.cached("SELECT id, school, conference_id FROM programs ORDER BY school");
    while (programs_stmt.step()) {
        NoteProgram p;
        std::tie(p.id, p.school, p.conference_id) = programs_stmt.as<std::int64_t, std::string, std::int64_t>();
        programs.push_back(std::move(p));
    }
    db::Statement abbrevs_stmt = connection.cached("SELECT id, abbrev FROM conferences");
    const auto abbrevs = collect_id_name_map(abbrevs_stmt);

    db::Statement games_stmt = connection.cached(
        "SELECT day, home_id, away_id, home_runs, away_runs, conference FROM games "
        "WHERE year = ?1 AND stage = 'regular' AND day < ?2 AND home_runs IS NOT NULL ORDER BY day, id");
    // The bound is the first day after the week, with days counted from 0: with seven-day weeks,
    // week 3 gives day < 21, so the week's own games and the earlier ones are both read.
    games_stmt.bind(year, kDaysPerWeek * week);
    std::vector<NoteGame> games;
    while (games_stmt.step()) {
        NoteGame g;
        std::tie(g.day, g.home_id, g.away_id, g.home_runs, g.away_runs, g.conference) =
            games_stmt.as<std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t, bool>();
        games.push_back(g);
    }
    return compose_week_notes(programs, abbrevs, games, week);
}

json::OrderedJson write_week_notes(const std::vector<WeekNote>& notes) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const WeekNote& n : notes) {
        list.push_back(json::OrderedJson{
            {"program_id", n.program_id}, {"school", n.school}, {"label", n.label}, {"title", n.title}});
    }
    return list;
}

}  // namespace bt
