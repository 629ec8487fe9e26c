#include "engine/history/headline.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

constexpr std::int64_t kYear = 2040;

Naming naming() {
    Naming n = default_naming();
    n.series = "Sunbelt Series";
    n.series_trip = "Sunbelt";
    return n;
}

TEST(OrdinalWord, WordsToTenthThenDigitsWithSuffix) {
    const struct {
        std::uint32_t n;
        const char* word;
    } cases[] = {
        {2, "second"},  {3, "third"},   {10, "tenth"}, {11, "11th"}, {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},  {23, "23rd"}, {101, "101st"},
        {111, "111th"}, {112, "112th"}, {1, "1st"},    {0, "0th"},   {4294967295U, "4294967295th"},
    };
    for (const auto& c : cases) EXPECT_EQ(ordinal_word(c.n), c.word) << c.n;
}

TEST(StoryHeadline, NationalChampionTakesTheFirstRuleThatApplies) {
    const struct {
        story::NationalChampion story;
        const char* title;
    } cases[] = {
        {{1, 1, 1, 1, std::nullopt}, "Rowan wins the national title"},
        {{1, 2, 1, 2, kYear - 3}, "Rowan wins its second national title"},
        {{1, 2, 1, 1, kYear - 5}, "Rowan wins its second title, first since 2035"},
        {{1, 2, 1, 2, kYear - 4}, "Rowan wins its second national title"},
        {{1, 3, 2, 3, kYear - 1}, "Rowan repeats as national champion"},  // back to back beats three in five
        {{1, 3, 3, 3, kYear - 1}, "Rowan wins a third straight national title"},
        {{1, 11, 11, 5, kYear - 1}, "Rowan wins a 11th straight national title"},
        {{1, 4, 1, 3, kYear - 2}, "Rowan wins its third title in five seasons"},
    };
    for (const auto& c : cases) {
        const Headline h = story_headline(c.story, kYear, "Rowan", "SEC", naming());
        EXPECT_EQ(h.label, "National champion");
        EXPECT_EQ(h.title, c.title);
    }
}

TEST(StoryHeadline, EveryOtherKind) {
    const struct {
        Story story;
        const char* label;
        const char* title;
    } cases[] = {
        {story::WireToWire{1}, "Wire to wire", "Preseason No. 1 Rowan finishes the job"},
        {story::PreseasonNumberOne{1, Finish::Regional}, "Preseason No. 1", "Rowan goes out in the regionals"},
        {story::PreseasonNumberOne{1, Finish::Conference}, "Preseason No. 1", "Rowan misses the tournament"},
        {story::PreseasonNumberOne{1, Finish::None}, "Preseason No. 1", "Rowan misses the tournament"},
        {story::LongShot{1, 41, Finish::Cws}, "Long shot", "Rowan reaches Sunbelt from No. 41 in the RPI"},
        {story::LongShot{1, 41, Finish::Finals}, "Long shot", "Rowan reaches the finals from No. 41 in the RPI"},
        {story::LongShot{1, 41, Finish::Champion}, "Long shot", "Rowan wins it all from No. 41 in the RPI"},
        {story::ChampionshipReturn{1, 9}, "Championship return",
         "Rowan reaches the Sunbelt Series for the first time in 9 seasons"},
        {story::DroughtOver{1, 12}, "Drought over", "Rowan makes the tournament for the first time in 12 seasons"},
        {story::ConferenceRun{1, 4}, "Conference run", "Rowan wins a fourth straight SEC title"},
        {story::StreakOver{1, 8}, "Streak over", "Rowan misses the tournament after 8 straight trips"},
        {story::BestRecord{1, 48, 9}, "Best record", "Rowan goes 48-9"},
        {story::OnTheRise{1, 44, 52}, "On the rise", "Rowan climbs from 44 to 52 prestige"},
        {story::OnTheRise{1, -3, 1234567}, "On the rise", "Rowan climbs from -3 to 1234567 prestige"},
    };
    for (const auto& c : cases) {
        const Headline h = story_headline(c.story, kYear, "Rowan", "SEC", naming());
        EXPECT_EQ(h.label, c.label) << c.title;
        EXPECT_EQ(h.title, c.title);
    }
}

TEST(StoryHeadline, AMissingProgramGetsEmptyTexts) {
    EXPECT_EQ(story_headline(story::ConferenceRun{9, 3}, kYear, "", "", naming()).title,
              " wins a third straight  title");
}

}  // namespace
}  // namespace bt::history
