/*
 * Checks how history rows become the timeline's years, newest first, each with its champion,
 * runner-up, final result, cws teams, poll leaders and stories. Building from all rows is tested
 * directly, and then against assembling the same years from fewer rows plus stories and names
 * found beforehand. Record stories come in from outside by year and are slotted in among the
 * detected ones. The final's result is fetched through a callback, which lets the tests see for
 * which years it is asked.
 */
#include "engine/history/timeline.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

// The conference follows from the program number, so programs 1 and 4 share one. Fields that
// matter to a single test are changed on the row afterwards.
HistoryRow row(std::int64_t program, std::int32_t year, Finish finish, std::optional<std::uint32_t> rpi) {
    return {.program_id = program,
            .school = "School " + std::to_string(program),
            .conference = "C" + std::to_string(program % 3),
            .conference_id = program % 3,
            .year = year,
            .w = 30,
            .l = 25,
            .conf_w = 15,
            .conf_l = 12,
            .conf_rank = 2,
            .rpi_rank = rpi,
            .finish = finish,
            .prestige_before = 50,
            .prestige_after = 50,
            .preseason_rank = std::nullopt};
}

std::vector<std::int64_t> ids(const std::vector<TeamLine>& lines) {
    std::vector<std::int64_t> out;
    for (const TeamLine& l : lines) out.push_back(l.program_id);
    return out;
}

// For timelines in which no final should be counted: being called is itself the failure, and the
// empty result merely lets the test run on.
FinalSeriesLookup no_final_asked() {
    return [](std::int64_t year) -> FinalSeries {
        ADD_FAILURE() << "final asked for " << year;
        return {};
    };
}

TEST(FinalSeriesText, WonDashLostOrNothing) {
    EXPECT_EQ(final_series_text({2, 1}), "2-1");
    EXPECT_EQ(final_series_text({2, 0}), "2-0");
    // A missing count for the loser reads as 0, but with both missing there is no text at all.
    EXPECT_EQ(final_series_text({2, std::nullopt}), "2-0");
    EXPECT_EQ(final_series_text({std::nullopt, std::nullopt}), std::nullopt);
}

TEST(HistoryTimeline, NoRowsNoYears) {
    RecordStories records;
    // Rows decide which years exist. A record story alone must not bring up a year.
    records[2030].push_back({1, 2, "t", "d", "Record book"});
    EXPECT_TRUE(build_timeline_years({}, records, default_naming(), no_final_asked()).empty());
}

TEST(HistoryTimeline, ChampionRunnerUpOmahaAndTheTops) {
    // The rows are out of order within 2031, so champion, runner-up and leaders have to be found
    // by their fields and not by position.
    std::vector<HistoryRow> rows{
        row(6, 2031, Finish::Cws, std::nullopt), row(5, 2031, Finish::Cws, 7),  row(4, 2031, Finish::Finals, 2),
        row(3, 2031, Finish::Champion, 9),       row(2, 2031, Finish::Cws, 3),  row(1, 2031, Finish::Regional, 1),
        row(1, 2030, Finish::Finals, 1),         row(2, 2030, Finish::None, 2),
    };
    rows[4].preseason_rank = 1;
    std::vector<std::int64_t> asked;
    const auto timeline = build_timeline_years(rows, {}, default_naming(), [&](std::int64_t year) {
        asked.push_back(year);
        return FinalSeries{2, 1};
    });
    ASSERT_EQ(timeline.size(), 2U);
    const TimelineYear& y2031 = timeline[0];
    EXPECT_EQ(y2031.year, 2031);
    EXPECT_EQ(y2031.champion, team_line(rows[3]));
    EXPECT_EQ(y2031.runner_up, team_line(rows[2]));
    EXPECT_EQ(y2031.final_series, "2-1");
    // Deepest finish first, then by RPI: champion 3, finalist 4, then 2 at rank 3, 5 at rank 7,
    // and 6 last because it has no rank.
    EXPECT_EQ(ids(y2031.omaha), (std::vector<std::int64_t>{3, 4, 2, 5, 6}));
    EXPECT_EQ(y2031.rpi_top, team_line(rows[5]));
    EXPECT_EQ(y2031.preseason_top, team_line(rows[4]));

    // No champion: no final series, and the final is never counted; the finalist is still named.
    const TimelineYear& y2030 = timeline[1];
    EXPECT_EQ(y2030.champion, std::nullopt);
    EXPECT_EQ(y2030.final_series, std::nullopt);
    EXPECT_EQ(y2030.runner_up, team_line(rows[6]));
    EXPECT_EQ(y2030.preseason_top, std::nullopt);
    // The callback ran once, for the year with a champion.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{2031}));
}

TEST(HistoryTimeline, StoriesCarryHeadlinesWithRecordBreaksAfterTheLeadingOnes) {
    // 2031: program 1 wins it all from No. 30 as the preseason No. 1 (champion, wire to wire, long
    // shot, best record); 2030: program 2 is a long shot at the cws stage and nobody wins.
    std::vector<HistoryRow> rows{row(1, 2030, Finish::None, 80), row(2, 2030, Finish::Cws, 40),
                                 row(1, 2031, Finish::Champion, 30), row(2, 2031, Finish::None, 80)};
    rows[2].preseason_rank = 1;
    // 50 wins against the other program's 30 give program 1 the best record, the last label
    // expected for 2031.
    rows[2].w = 50;
    rows[2].school = "Rowan";  // the latest season's name is the one shown
    // The two stories differ in holder and text, so the checks below also show that their given
    // order is kept.
    RecordStories records;
    const TimelineStory hr{1, 10, "A sets the season home run record with 30", "Rowan \u00b7 old mark 29, 2029",
                           "Record book"};
    const TimelineStory sb{1, 11, "B sets the season stolen base record with 60", "Rowan \u00b7 old mark 59, 2028",
                           "Record book"};
    records[2031] = {hr, sb};
    records[2030] = {hr};
    records[2029] = {sb};  // a year without rows is never shown
    const auto timeline =
        build_timeline_years(rows, records, default_naming(), [](std::int64_t) { return FinalSeries{}; });
    ASSERT_EQ(timeline.size(), 2U);

    std::vector<std::string> labels_2031;
    for (const TimelineStory& s : timeline[0].stories) labels_2031.push_back(s.label);
    // The record stories stand after the title and the wire to wire story, which lead a year, and
    // before the long shot, which does not.
    EXPECT_EQ(labels_2031, (std::vector<std::string>{"National champion", "Wire to wire", "Record book", "Record book",
                                                     "Long shot", "Best record"}));
    EXPECT_EQ(timeline[0].stories[0],
              (TimelineStory{1, std::nullopt, "Rowan wins the national title", std::nullopt, "National champion"}));
    EXPECT_EQ(timeline[0].stories[2], hr);
    EXPECT_EQ(timeline[0].stories[3], sb);
    EXPECT_EQ(timeline[0].final_series, std::nullopt);  // the final has no scored game

    // A year whose first story is a long shot gets its record stories first.
    ASSERT_GE(timeline[1].stories.size(), 2U);
    EXPECT_EQ(timeline[1].stories[0], hr);
    EXPECT_EQ(timeline[1].stories[1].label, "Long shot");
}

// Beside its stories, a year needs only the rows it shows: those of the cws stage or deeper and the first
// in the RPI or the preseason poll, given in any order; a year that shows none is still listed.
TEST(HistoryTimeline, AYearNeedsOnlyTheRowsItShowsBesideItsStories) {
    std::vector<HistoryRow> rows{
        row(1, 2030, Finish::Champion, 4), row(2, 2030, Finish::Regional, 1), row(3, 2030, Finish::Cws, 12),
        row(4, 2030, Finish::None, 30),    row(1, 2031, Finish::Finals, 2),   row(2, 2031, Finish::Champion, 1),
        row(3, 2031, Finish::Super, 9),    row(4, 2031, Finish::Cws, 40),     row(1, 2032, Finish::None, 3),
        row(2, 2032, Finish::Regional, 5), row(4, 2032, Finish::None, 50)};
    rows[3].preseason_rank = 1;   // shown nowhere else
    rows[5].preseason_rank = 1;   // also the champion
    rows[10].school = "Renamed";  // the latest season's name heads the stories
    // Stories need every season, because streaks and gaps also run through years in which a
    // program is not shown. The shorter list below serves just for the lines of each year.
    std::vector<StorySeason> seasons;
    for (const HistoryRow& r : rows) seasons.push_back(story_season(r));
    std::vector<HistoryRow> shown;
    // Walks backwards so that the shown rows arrive in another order than the full ones.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->finish >= Finish::Cws || it->rpi_rank == 1U || it->preseason_rank == 1U) shown.push_back(*it);
    }
    RecordStories records;
    records[2031].push_back({4, 9, "t", "d", "Record book"});
    // The winner's count depends on the year, 2 for 2030 and 3 for 2031, so a result attached to
    // the wrong year would be noticed.
    const auto finals = [](std::int64_t year) { return FinalSeries{year - 2028, 1}; };

    // The names come from all rows: the renamed program's 2032 row is not among the shown ones,
    // and taking the names from those would head its stories with the old name.
    const auto assembled = assemble_timeline_years(shown, detect_stories_by_year(seasons), latest_program_names(rows),
                                                   records, default_naming(), finals);
    EXPECT_EQ(assembled, build_timeline_years(rows, records, default_naming(), finals));
    ASSERT_EQ(assembled.size(), 3U);
    // No row of 2032 is shown, yet the year is there: it comes from the stories by year and not
    // from the shown rows.
    EXPECT_EQ(assembled[0].year, 2032);
    EXPECT_TRUE(assembled[0].omaha.empty());
}

TEST(InsertRecordStories, AfterTheLeadingLabelsOrAtTheEnd) {
    const TimelineStory record{1, 2, "r", "d", "Record book"};
    const auto labels = [](const std::vector<TimelineStory>& stories) {
        std::vector<std::string> out;
        for (const auto& s : stories) out.push_back(s.label);
        return out;
    };
    // Both labels are leading ones, so the search for a place runs to the end and the record is
    // appended.
    std::vector<TimelineStory> all_leading{{1, {}, "t", {}, "National champion"}, {1, {}, "t", {}, "Preseason No. 1"}};
    insert_record_stories(all_leading, {record});
    EXPECT_EQ(labels(all_leading), (std::vector<std::string>{"National champion", "Preseason No. 1", "Record book"}));
    std::vector<TimelineStory> none;
    // An empty list has no leading story to pass; both records go in, and equal ones are not
    // merged.
    insert_record_stories(none, {record, record});
    EXPECT_EQ(none.size(), 2U);
}

}  // namespace
}  // namespace bt::history
