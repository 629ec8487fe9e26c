/*
 * Builds the timeline's JSON by gathering the sources first and then writing one object per year.
 * Stories come from the kept store when it is readable and are otherwise detected from the full
 * set of history rows; both ways end in the same list of TimelineYear. Awards are not part of that
 * list and are joined by year while writing, whereas record stories, naming and final scores are
 * handed to the engine function that builds the years.
 */
#include "app/history/history_timeline.hpp"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/awards/award_entries.hpp"
#include "app/game/naming_store.hpp"
#include "app/history/kept_timeline.hpp"
#include "app/history/season_rows.hpp"
#include "app/stats/season_leaders.hpp"
#include "engine/history/timeline.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// The filter names its columns through the alias a, so it fits a query that gives the awards table
// that alias.
constexpr std::string_view kNationalSingleAwards =
    "a.conference_id IS NULL AND a.kind IN ('player_of_year', 'pitcher_of_year', 'freshman_of_year')";

// Loads the season leaders once and leaves the names to a callback, which looks up a holder by
// player id and program id when season_record_stories asks for one.
history::RecordStories record_stories(db::Connection& connection) {
    const SeasonLeaders leaders = load_season_leaders(connection);
    return history::season_record_stories(
        leaders, [&](std::int64_t player_id, std::int64_t program_id) -> std::optional<history::RecordHolder> {
            // The two tables are joined without a linking condition, each pinned to one id. A row
            // comes back just when both the player and the program exist; if either is missing,
            // the holder is none.
            const auto row = connection.query_optional(
                "SELECT p.first_name || ' ' || p.last_name, g.school FROM players p, programs g WHERE p.id = ?1 AND "
                "g.id = ?2",
                player_id, program_id);
            if (!row) return std::nullopt;
            return history::RecordHolder{row->get<std::string>(0), row->get<std::string>(1)};
        });
}

// The champion's games won and lost in every year's final, counted from its scored games in one
// statement; a year without a scored game of its final has none.
std::map<std::int64_t, history::FinalSeries> final_series_by_year(db::Connection& connection) {
    std::map<std::int64_t, history::FinalSeries> series;
    // A comparison in SQLite is 1 or 0, so SUM counts the games where it holds. A champion that
    // wins 5-3 at home, loses 2-4 away and wins 6-1 at home gets 2 and 1. In a bracket without a
    // champion_id the comparisons of a decided game are NULL, and the sum can be NULL too, which
    // is why both columns are read as optionals.
    for (const auto& row : connection.query(
             "SELECT b.year, SUM((g.home_id = b.champion_id AND g.home_runs > g.away_runs) OR (g.away_id = "
             "b.champion_id AND g.away_runs > g.home_runs)), SUM((g.home_id = b.champion_id AND g.home_runs < "
             "g.away_runs) OR (g.away_id = b.champion_id AND g.away_runs < g.home_runs)) FROM brackets b JOIN games g "
             "ON g.bracket_id = b.id WHERE b.stage = 'final' AND g.home_runs IS NOT NULL GROUP BY b.year")) {
        series[row.get<std::int64_t>(0)] = {row.get<std::optional<std::int64_t>>(1),
                                            row.get<std::optional<std::int64_t>>(2)};
    }
    return series;
}

json::OrderedJson write_story(const history::TimelineStory& story) {
    // Matches the number of keys assigned below; keep the two in step when adding one.
    constexpr std::size_t kMembers = 5;
    json::OrderedJson out = json::object_with_room(kMembers);
    out["label"] = story.label;
    out["title"] = story.title;
    out["detail"] = json::nullable(story.detail);
    out["program_id"] = json::nullable(story.program_id);
    out["player_id"] = json::nullable(story.player_id);
    return out;
}

}  // namespace

json::OrderedJson history_timeline(db::Connection& connection) {
    // With the stories kept, only the rows the years show are read; else every row, to detect them.
    std::optional<history::YearStories> kept = load_kept_stories(connection);
    // Stays empty when nothing is kept. Its latest_names are read in the kept branch further down,
    // so just the rows are moved out of it.
    ShownHistory shown;
    if (kept) shown = load_shown_history(connection);
    const std::vector<history::HistoryRow> rows = kept ? std::move(shown.rows) : load_history_rows(connection);

    std::map<std::int64_t, std::vector<AwardEntry>> awards;
    // The entries are taken by reference from the returned temporary, so each can be moved into
    // its year's list without a copy. Within a year they keep the order they were loaded in.
    for (AwardEntry& entry :
         load_award_entries(connection, {kAwardsTable, kAwardTeamColumns, kNationalSingleAwards}, {})) {
        awards[entry.year].push_back(std::move(entry));
    }
    history::RecordStories records = record_stories(connection);
    const Naming naming = load_naming(connection);

    const std::map<std::int64_t, history::FinalSeries> finals = final_series_by_year(connection);
    // Gives a default FinalSeries for a year missing from the map, so the engine can ask about any
    // year.
    const auto final_of = [&](std::int64_t year) {
        const auto found = finals.find(year);
        return found == finals.end() ? history::FinalSeries{} : found->second;
    };
    // One branch runs per call, so records is moved from once although the move is written twice.
    // The kept branch also needs latest_names, as its rows are not the whole history.
    const auto years =
        kept ? history::assemble_timeline_years(rows, *kept, shown.latest_names, std::move(records), naming, final_of)
             : history::build_timeline_years(rows, std::move(records), naming, final_of);

    // Counts the keys written for each year, from year to stories.
    constexpr std::size_t kYearMembers = 9;
    json::OrderedJson answer = json::array_with_room(years.size());
    for (const history::TimelineYear& year : years) {
        json::OrderedJson out = json::object_with_room(kYearMembers);
        out["year"] = year.year;
        out["champion"] = write_team_line(year.champion);
        out["runner_up"] = write_team_line(year.runner_up);
        out["final_series"] = json::nullable(year.final_series);
        json::OrderedJson omaha = json::array_with_room(year.omaha.size());
        for (const history::TeamLine& line : year.omaha) omaha.push_back(write_team_line(line));
        out["omaha"] = std::move(omaha);
        out["rpi_top"] = write_team_line(year.rpi_top);
        out["preseason_top"] = write_team_line(year.preseason_top);
        // A year without national awards gets an empty array, not null.
        const auto found = awards.find(year.year);
        out["awards"] = found == awards.end() ? json::OrderedJson::array() : write_award_entries(found->second);
        json::OrderedJson stories = json::array_with_room(year.stories.size());
        for (const history::TimelineStory& story : year.stories) stories.push_back(write_story(story));
        out["stories"] = std::move(stories);
        answer.push_back(std::move(out));
    }
    return answer;
}

}  // namespace bt
