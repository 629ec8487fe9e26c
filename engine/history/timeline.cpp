/*
 * Builds the timeline's entries from history rows, detected stories and record stories.
 * build_timeline_years turns the rows into seasons, has their stories detected and the program
 * names collected, and hands everything to assemble_timeline_years. There each year of the story
 * map becomes one entry, taken from the last year back, so the story map and not the rows decides
 * which years appear. Within an entry the detected stories must be in place before the record
 * stories are inserted among them.
 */
#include "engine/history/timeline.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <string_view>

#include "engine/history/headline.hpp"

namespace bt::history {
namespace {

// A TimelineStory carries its label but not its kind, so the leading stories are told by comparing
// texts with what story_label gives for their kinds.
bool leads_the_year(std::string_view label) {
    return label == story_label(StoryKind::NationalChampion) || label == story_label(StoryKind::WireToWire) ||
           label == story_label(StoryKind::PreseasonNumberOne);
}

// Returns the first match in the order of the rows, so when several match, the caller's sort
// decides which one is shown.
template <typename Condition>
std::optional<TeamLine> first_line(const std::vector<const HistoryRow*>& rows, Condition condition) {
    for (const HistoryRow* row : rows) {
        if (condition(*row)) return team_line(*row);
    }
    return std::nullopt;
}

}  // namespace

// The won count alone decides whether there is a text: won 2 with lost absent gives "2-0", while
// an absent won gives none whatever lost holds.
std::optional<std::string> final_series_text(const FinalSeries& series) {
    if (!series.won) return std::nullopt;
    return fmt::format("{}-{}", *series.won, series.lost.value_or(0));
}

void insert_record_stories(std::vector<TimelineStory>& stories, std::vector<TimelineStory> records) {
    // The search stops at the first story that does not lead, which counts on the leading stories
    // standing at the front as detection lists them. When every story leads, or there is none, the
    // records land at the end.
    const auto at =
        std::find_if(stories.begin(), stories.end(), [](const TimelineStory& s) { return !leads_the_year(s.label); });
    stories.insert(at, std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
}

ProgramNames latest_program_names(std::span<const HistoryRow> rows) {
    struct Latest {
        std::int32_t year = 0;  // the season the names were taken from
        ProgramName name;
    };
    std::map<std::int64_t, Latest> latest;
    for (const HistoryRow& row : rows) {
        const auto [it, added] = latest.try_emplace(row.program_id, Latest{row.year, {row.school, row.conference}});
        // On equal years the later row wins, so the row order matters only if a program has two
        // rows for its latest year.
        if (!added && row.year >= it->second.year) it->second = {row.year, {row.school, row.conference}};
    }
    ProgramNames names;
    for (auto& [id, entry] : latest) names.emplace_hint(names.end(), id, std::move(entry.name));
    return names;
}

std::vector<TimelineYear> assemble_timeline_years(std::span<const HistoryRow> rows, const YearStories& stories,
                                                  const ProgramNames& names, RecordStories records,
                                                  const Naming& naming, const FinalSeriesLookup& final_series) {
    std::map<std::int64_t, std::vector<const HistoryRow*>> years;
    for (const HistoryRow& row : rows) {
        if (stories.contains(row.year)) years[row.year].push_back(&row);
    }

    std::vector<TimelineYear> timeline;
    timeline.reserve(stories.size());
    for (auto it = stories.rbegin(); it != stories.rend(); ++it) {
        std::vector<const HistoryRow*> year_rows;
        // Each year is visited once, so its list can be moved out. A year with a key in the story
        // map but no rows still gets an entry.
        if (const auto found = years.find(it->first); found != years.end()) year_rows = std::move(found->second);
        std::stable_sort(year_rows.begin(), year_rows.end(),
                         [](const HistoryRow* a, const HistoryRow* b) { return a->program_id < b->program_id; });
        TimelineYear entry;
        entry.year = it->first;

        std::vector<const HistoryRow*> omaha;
        for (const HistoryRow* row : year_rows) {
            if (row->finish >= Finish::Cws) omaha.push_back(row);
        }
        // The rows are already in program id order, and the stable sort keeps that order between
        // programs of equal finish and equal rank.
        std::stable_sort(omaha.begin(), omaha.end(), [](const HistoryRow* a, const HistoryRow* b) {
            if (a->finish != b->finish) return a->finish > b->finish;
            return rpi_rank_or_missing(a->rpi_rank) < rpi_rank_or_missing(b->rpi_rank);
        });
        for (const HistoryRow* row : omaha) entry.omaha.push_back(team_line(*row));

        entry.champion = first_line(year_rows, [](const HistoryRow& r) { return r.finish == Finish::Champion; });
        if (entry.champion) entry.final_series = final_series_text(final_series(entry.year));

        for (const Story& story : it->second) {
            // A program without a name still gets its headline, written with an empty school and
            // conference.
            const auto name = names.find(story_program(story));
            const std::string_view school = name == names.end() ? std::string_view() : name->second.school;
            const std::string_view conference = name == names.end() ? std::string_view() : name->second.conference;
            Headline headline = story_headline(story, entry.year, school, conference, naming);
            entry.stories.push_back({story_program(story), std::nullopt, std::move(headline.title), std::nullopt,
                                     std::move(headline.label)});
        }
        if (const auto record = records.find(entry.year); record != records.end()) {
            insert_record_stories(entry.stories, std::move(record->second));
        }

        entry.runner_up = first_line(year_rows, [](const HistoryRow& r) { return r.finish == Finish::Finals; });
        entry.rpi_top = first_line(year_rows, [](const HistoryRow& r) { return r.rpi_rank == 1U; });
        entry.preseason_top = first_line(year_rows, [](const HistoryRow& r) { return r.preseason_rank == 1U; });
        timeline.push_back(std::move(entry));
    }
    return timeline;
}

std::vector<TimelineYear> build_timeline_years(std::span<const HistoryRow> rows, RecordStories records,
                                               const Naming& naming, const FinalSeriesLookup& final_series) {
    std::vector<StorySeason> seasons;
    seasons.reserve(rows.size());
    for (const HistoryRow& row : rows) seasons.push_back(story_season(row));
    return assemble_timeline_years(rows, detect_stories_by_year(seasons), latest_program_names(rows),
                                   std::move(records), naming, final_series);
}

}  // namespace bt::history
