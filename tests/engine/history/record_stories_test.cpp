#include "engine/history/record_stories.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

// Leaders of one category from (year, value) pairs; the player is 100 + the year's offset from 2030.
std::vector<SeasonLeader> leaders(std::initializer_list<std::pair<std::int64_t, std::int64_t>> marks) {
    std::vector<SeasonLeader> out;
    for (const auto& [year, value] : marks) out.push_back({year, 100 + year - 2030, 7, value});
    return out;
}

std::vector<std::pair<std::int64_t, std::int64_t>> years_and_old_marks(const std::vector<RecordBreak>& breaks) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const RecordBreak& b : breaks) out.emplace_back(b.leader.year, b.old_year);
    return out;
}

TEST(RecordBreaks, TheFirstThreeSeasonsOnlySetTheMark) {
    EXPECT_TRUE(find_record_breaks(leaders({{2030, 18}, {2031, 22}, {2032, 30}})).empty());
    // 18, 22, 22: the mark is 22, held by the second season; an equal fourth breaks nothing.
    EXPECT_TRUE(find_record_breaks(leaders({{2030, 18}, {2031, 22}, {2032, 22}, {2033, 22}})).empty());
    const auto breaks = find_record_breaks(leaders({{2033, 23}, {2031, 22}, {2030, 18}, {2032, 22}}));
    ASSERT_EQ(breaks.size(), 1U);
    EXPECT_EQ(breaks[0], (RecordBreak{{2033, 103, 7, 23}, 2031, 22}));
}

TEST(RecordBreaks, SuccessiveBreaksCarryTheLastMark) {
    const auto breaks = find_record_breaks(leaders({{2030, 10}, {2031, 11}, {2032, 12}, {2033, 13}, {2034, 14}}));
    EXPECT_EQ(years_and_old_marks(breaks),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{2033, 2032}, {2034, 2033}}));
    EXPECT_EQ(breaks[1].old_value, 13);
}

TEST(RecordBreaks, AYearWithoutAPositiveLeaderTakesNoPart) {
    // 2031 has no positive value: 2030, 2032 and 2033 set the mark and 2034 is the first to count.
    const auto breaks = find_record_breaks(leaders({{2030, 5}, {2031, 0}, {2032, 6}, {2033, 7}, {2034, 8}}));
    EXPECT_EQ(years_and_old_marks(breaks), (std::vector<std::pair<std::int64_t, std::int64_t>>{{2034, 2033}}));
}

TEST(SeasonRecordStories, TitlesDetailsAndCategoryOrder) {
    std::array<std::vector<SeasonLeader>, kRecordCategories.size()> by_category;
    by_category[0] = leaders({{2030, 18}, {2031, 22}, {2032, 22}, {2033, 23}});  // home runs
    by_category[2] = leaders({{2030, 60}, {2031, 61}, {2032, 62}, {2033, 70}});  // RBI
    by_category[7] = leaders({{2030, 9}, {2031, 10}, {2032, 11}});               // saves: three seasons only
    const auto stories = season_record_stories(by_category, [](std::int64_t, std::int64_t program) {
        return std::optional<RecordHolder>({"Ezra Vance", program == 7 ? "Rowan" : "?"});
    });
    ASSERT_EQ(stories.size(), 1U);
    const std::vector<TimelineStory> expected{
        {7, 103, "Ezra Vance sets the season home run record with 23", "Rowan \u00b7 old mark 22, 2031", "Record book"},
        {7, 103, "Ezra Vance sets the season RBI record with 70", "Rowan \u00b7 old mark 62, 2032", "Record book"},
    };
    EXPECT_EQ(stories.at(2033), expected);
}

TEST(SeasonRecordStories, ABreakWhoseHolderIsMissingIsLeftOut) {
    std::array<std::vector<SeasonLeader>, kRecordCategories.size()> by_category;
    by_category[1] = leaders({{2030, 80}, {2031, 81}, {2032, 82}, {2033, 90}, {2034, 95}});
    const auto stories = season_record_stories(by_category, [](std::int64_t player, std::int64_t) {
        if (player == 103) return std::optional<RecordHolder>();  // his row is gone
        return std::optional<RecordHolder>({"Ezra Vance", "Rowan"});
    });
    ASSERT_EQ(stories.size(), 1U);
    // The missing holder's mark still stood: the next story names it as the old mark.
    EXPECT_EQ(stories.at(2034).at(0).detail, "Rowan \u00b7 old mark 90, 2033");
}

}  // namespace
}  // namespace bt::history
