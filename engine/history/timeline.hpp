#pragma once
// The history timeline: the league's story told year by year, newest first. For every closed season
// it names the national champion and the runner-up with the score of the final series, the programs
// that reached the cws stage, the No. 1 of the RPI and of the preseason poll, and the year's stories
// with their record breaks. The year's national award winners are the application's to attach.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/history/record_stories.hpp"
#include "engine/history/season_rows.hpp"
#include "engine/history/timeline_story.hpp"
#include "engine/universe/universe.hpp"

namespace bt::history {

// The games the champion won and lost in the year's final, as counted from the stored scores; either
// sum is absent when the final has no scored game.
struct FinalSeries {
    std::optional<std::int64_t> won;
    std::optional<std::int64_t> lost;
};

// Counts the final of a year; asked only for a year that has a champion.
using FinalSeriesLookup = std::function<FinalSeries(std::int64_t year)>;

struct TimelineYear {
    std::int64_t year = 0;
    std::optional<TeamLine> champion;
    std::optional<TeamLine> runner_up;
    std::optional<std::string> final_series;  // "{won}-{lost}"
    std::vector<TeamLine> omaha;              // the cws programs: champion, finalist, then by RPI rank
    std::optional<TeamLine> rpi_top;
    std::optional<TeamLine> preseason_top;
    std::vector<TimelineStory> stories;

    bool operator==(const TimelineYear&) const = default;
};

// "{won}-{lost}" (an absent loss count as 0), or none when no game of the final has been won or lost.
std::optional<std::string> final_series_text(const FinalSeries& series);

// Puts a year's record stories after the leading stories labelled "National champion", "Wire to
// wire" or "Preseason No. 1", in their own order.
void insert_record_stories(std::vector<TimelineStory>& stories, std::vector<TimelineStory> records);

// A program's school and conference abbreviation, as its headlines name it.
struct ProgramName {
    std::string school;
    std::string conference;

    bool operator==(const ProgramName&) const = default;
};
using ProgramNames = std::map<std::int64_t, ProgramName>;

// Each program's names as of its latest season among the rows.
ProgramNames latest_program_names(std::span<const HistoryRow> rows);

// One TimelineYear for every year of `stories` (each year's stories, from `detect_stories_by_year`),
// newest first. `rows` need hold only the rows the years show: those of the cws stage or deeper, and
// those first in the RPI or in the preseason poll; any other row is passed over. The rows may come in
// any order; a year's rows are taken by program id. `names` name the programs of the stories. Record
// stories of a year not in `stories` are never shown.
std::vector<TimelineYear> assemble_timeline_years(std::span<const HistoryRow> rows, const YearStories& stories,
                                                  const ProgramNames& names, RecordStories records,
                                                  const Naming& naming, const FinalSeriesLookup& final_series);

// One TimelineYear for every year with at least one history row, newest first, its stories detected
// from every row. The rows may come in any order; a year's rows are taken by program id. Record stories
// of a year without rows are never shown.
std::vector<TimelineYear> build_timeline_years(std::span<const HistoryRow> rows, RecordStories records,
                                               const Naming& naming, const FinalSeriesLookup& final_series);

}  // namespace bt::history
