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
#include "app/history/season_rows.hpp"
#include "app/stats/season_leaders.hpp"
#include "engine/history/timeline.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

constexpr std::string_view kNationalSingleAwards =
    "a.conference_id IS NULL AND a.kind IN ('player_of_year', 'pitcher_of_year', 'freshman_of_year')";

history::RecordStories record_stories(db::Connection& connection) {
    const SeasonLeaders leaders = load_season_leaders(connection);
    return history::season_record_stories(
        leaders, [&](std::int64_t player_id, std::int64_t program_id) -> std::optional<history::RecordHolder> {
            const auto row = connection.query_optional(
                "SELECT p.first_name || ' ' || p.last_name, g.school FROM players p, programs g WHERE p.id = ?1 AND "
                "g.id = ?2",
                player_id, program_id);
            if (!row) return std::nullopt;
            return history::RecordHolder{row->get<std::string>(0), row->get<std::string>(1)};
        });
}

history::FinalSeries final_series(db::Connection& connection, std::int64_t year) {
    const auto row = connection.query_one(
        "SELECT SUM((g.home_id = b.champion_id AND g.home_runs > g.away_runs) OR (g.away_id = b.champion_id AND "
        "g.away_runs > g.home_runs)), SUM((g.home_id = b.champion_id AND g.home_runs < g.away_runs) OR "
        "(g.away_id = b.champion_id AND g.away_runs < g.home_runs)) FROM games g JOIN brackets b ON "
        "b.id = g.bracket_id WHERE b.year = ?1 AND b.stage = 'final' AND g.home_runs IS NOT NULL",
        year);
    return {row.get<std::optional<std::int64_t>>(0), row.get<std::optional<std::int64_t>>(1)};
}

json::OrderedJson write_story(const history::TimelineStory& story) {
    json::OrderedJson out = json::OrderedJson::object();
    out["label"] = story.label;
    out["title"] = story.title;
    out["detail"] = json::nullable(story.detail);
    out["program_id"] = json::nullable(story.program_id);
    out["player_id"] = json::nullable(story.player_id);
    return out;
}

}  // namespace

json::OrderedJson history_timeline(db::Connection& connection) {
    const std::vector<history::HistoryRow> rows = load_history_rows(connection);

    std::map<std::int64_t, std::vector<AwardEntry>> awards;
    for (AwardEntry& entry :
         load_award_entries(connection, {kAwardsTable, kAwardTeamColumns, kNationalSingleAwards}, {})) {
        awards[entry.year].push_back(std::move(entry));
    }
    history::RecordStories records = record_stories(connection);
    const Naming naming = load_naming(connection);

    const auto years = history::build_timeline_years(rows, std::move(records), naming,
                                                     [&](std::int64_t year) { return final_series(connection, year); });

    json::OrderedJson answer = json::OrderedJson::array();
    for (const history::TimelineYear& year : years) {
        json::OrderedJson out = json::OrderedJson::object();
        out["year"] = year.year;
        out["champion"] = write_team_line(year.champion);
        out["runner_up"] = write_team_line(year.runner_up);
        out["final_series"] = json::nullable(year.final_series);
        json::OrderedJson omaha = json::OrderedJson::array();
        for (const history::TeamLine& line : year.omaha) omaha.push_back(write_team_line(line));
        out["omaha"] = std::move(omaha);
        out["rpi_top"] = write_team_line(year.rpi_top);
        out["preseason_top"] = write_team_line(year.preseason_top);
        const auto found = awards.find(year.year);
        out["awards"] = found == awards.end() ? json::OrderedJson::array() : write_award_entries(found->second);
        json::OrderedJson stories = json::OrderedJson::array();
        for (const history::TimelineStory& story : year.stories) stories.push_back(write_story(story));
        out["stories"] = std::move(stories);
        answer.push_back(std::move(out));
    }
    return answer;
}

}  // namespace bt
