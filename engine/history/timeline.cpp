#include "engine/history/timeline.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <string_view>

#include "engine/history/headline.hpp"

namespace bt::history {
namespace {

struct ProgramName {
    std::int32_t year = 0;  // the season the names were taken from
    std::string school;
    std::string conference;
};

// Each program's school and conference as of its latest season.
std::map<std::int64_t, ProgramName> program_names(std::span<const HistoryRow> rows) {
    std::map<std::int64_t, ProgramName> names;
    for (const HistoryRow& row : rows) {
        const auto [it, added] = names.try_emplace(row.program_id, ProgramName{row.year, row.school, row.conference});
        if (!added && row.year >= it->second.year) it->second = {row.year, row.school, row.conference};
    }
    return names;
}

bool leads_the_year(std::string_view label) {
    return label == story_label(StoryKind::NationalChampion) || label == story_label(StoryKind::WireToWire) ||
           label == story_label(StoryKind::PreseasonNumberOne);
}

template <typename Condition>
std::optional<TeamLine> first_line(const std::vector<const HistoryRow*>& rows, Condition condition) {
    for (const HistoryRow* row : rows) {
        if (condition(*row)) return team_line(*row);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> final_series_text(const FinalSeries& series) {
    if (!series.won) return std::nullopt;
    return fmt::format("{}-{}", *series.won, series.lost.value_or(0));
}

void insert_record_stories(std::vector<TimelineStory>& stories, std::vector<TimelineStory> records) {
    const auto at =
        std::find_if(stories.begin(), stories.end(), [](const TimelineStory& s) { return !leads_the_year(s.label); });
    stories.insert(at, std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

std::vector<TimelineYear> build_timeline_years(std::span<const HistoryRow> rows, RecordStories records,
                                               const Naming& naming, const FinalSeriesLookup& final_series) {
    std::vector<StorySeason> seasons;
    seasons.reserve(rows.size());
    std::map<std::int64_t, std::vector<const HistoryRow*>> years;
    for (const HistoryRow& row : rows) {
        seasons.push_back(story_season(row));
        years[row.year].push_back(&row);
    }
    const auto names = program_names(rows);
    const SeasonHistories histories = index_story_seasons(seasons);

    std::vector<TimelineYear> timeline;
    for (auto it = years.rbegin(); it != years.rend(); ++it) {
        std::vector<const HistoryRow*>& year_rows = it->second;
        std::stable_sort(year_rows.begin(), year_rows.end(),
                         [](const HistoryRow* a, const HistoryRow* b) { return a->program_id < b->program_id; });
        TimelineYear entry;
        entry.year = it->first;

        std::vector<const HistoryRow*> omaha;
        for (const HistoryRow* row : year_rows) {
            if (row->finish >= Finish::Cws) omaha.push_back(row);
        }
        std::stable_sort(omaha.begin(), omaha.end(), [](const HistoryRow* a, const HistoryRow* b) {
            if (a->finish != b->finish) return a->finish > b->finish;
            return rpi_rank_or_missing(a->rpi_rank) < rpi_rank_or_missing(b->rpi_rank);
        });
        for (const HistoryRow* row : omaha) entry.omaha.push_back(team_line(*row));

        entry.champion = first_line(year_rows, [](const HistoryRow& r) { return r.finish == Finish::Champion; });
        if (entry.champion) entry.final_series = final_series_text(final_series(entry.year));

        for (const Story& story : detect_year_stories(histories, static_cast<std::int32_t>(entry.year))) {
            const auto name = names.find(story_program(story));
            const std::string_view school = name == names.end() ? std::string_view() : name->second.school;
            const std::string_view conference = name == names.end() ? std::string_view() : name->second.conference;
            Headline headline = story_headline(story, entry.year, school, conference, naming);
            entry.stories.push_back({story_program(story), std::nullopt, std::move(headline.title), std::nullopt,
                                     std::move(headline.label)});
        }
        if (const auto found = records.find(entry.year); found != records.end()) {
            insert_record_stories(entry.stories, std::move(found->second));
        }

        entry.runner_up = first_line(year_rows, [](const HistoryRow& r) { return r.finish == Finish::Finals; });
        entry.rpi_top = first_line(year_rows, [](const HistoryRow& r) { return r.rpi_rank == 1U; });
        entry.preseason_top = first_line(year_rows, [](const HistoryRow& r) { return r.preseason_rank == 1U; });
        timeline.push_back(std::move(entry));
    }
    return timeline;
}

}  // namespace bt::history
