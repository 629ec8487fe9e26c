/*
 * Checks the exact wording of season headlines, from single ordinals up to whole titles.
 * story_headline picks a label and a sentence by the kind of story, fills in the program,
 * conference and series names it is given, and writes streaks through the ordinal functions. The
 * champion story has several possible sentences, so there the order of the rules matters as well.
 */
#include "engine/history/headline.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bt::history {
namespace {

// Previous title years are written relative to this one; the text "since 2035" depends on it.
constexpr std::int64_t kYear = 2040;

// Replaces both series names with different texts, so a headline that used the wrong one of the
// two would fail.
Naming naming() {
    Naming n = default_naming();
    n.series = "Sunbelt Series";
    n.series_trip = "Sunbelt";
    return n;
}

TEST(OrdinalWord, WordsToTenthThenDigitsWithSuffix) {
    const struct {
        std::uint32_t n;
        // Words cover just second through tenth, so 1 gives "1st". Numbers ending in 11, 12 or 13
        // take "th" even above 100, where the last digit alone would give "111st".
        const char* word;
    } cases[] = {
        {2, "second"},  {3, "third"},   {10, "tenth"}, {11, "11th"}, {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},  {23, "23rd"}, {101, "101st"},
        {111, "111th"}, {112, "112th"}, {1, "1st"},    {0, "0th"},   {4294967295U, "4294967295th"},
    };
    for (const auto& c : cases) EXPECT_EQ(ordinal_word(c.n), c.word) << c.n;
}

// Every ordinal from 1st to 100th as the headlines write it, words and digits: "an" before those
// spoken with a vowel (eighth, eleventh, eighteenth and the eighties), "a" before the rest.
TEST(OrdinalWithArticle, AnWhereTheSpokenNumberBeginsWithAVowel) {
    const std::set<std::uint32_t> vowel{8, 11, 18, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89};
    for (std::uint32_t n = 1; n <= 100; ++n) {
        const std::string article = vowel.contains(n) ? "an " : "a ";
        // The number itself comes from ordinal_word, so this loop tests the article alone.
        EXPECT_EQ(ordinal_with_article(n), article + ordinal_word(n)) << n;
    }
    const struct {
        std::uint32_t n;
        const char* text;
    } beyond[] = {
        {0, "a 0th"},
        {108, "a 108th"},
        {111, "a 111th"},
        {118, "a 118th"},
        {180, "a 180th"},
        {800, "an 800th"},
        {899, "an 899th"},
        {1100, "a 1100th"},
        {8000, "an 8000th"},
        {11000, "an 11000th"},
        {18500, "an 18500th"},
        {80000, "an 80000th"},
        {801000, "an 801000th"},
        {1000000, "a 1000000th"},
        {8000000, "an 8000000th"},
        {4294967295U, "a 4294967295th"},
    };
    for (const auto& c : beyond) EXPECT_EQ(ordinal_with_article(c.n), c.text) << c.n;
}

TEST(StoryHeadline, NationalChampionTakesTheFirstRuleThatApplies) {
    // The fields after the program are total titles, titles in a row, titles within five seasons
    // and the year of the previous title. A streak of three or more is tried before a repeat, and
    // a repeat before three in five. "First since" needs a gap of at least five years: a title
    // four years back falls through to the plain count.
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
        {{1, 8, 8, 5, kYear - 1}, "Rowan wins an eighth straight national title"},
        {{1, 11, 11, 5, kYear - 1}, "Rowan wins an 11th straight national title"},
        {{1, 18, 18, 5, kYear - 1}, "Rowan wins an 18th straight national title"},
        {{1, 21, 21, 5, kYear - 1}, "Rowan wins a 21st straight national title"},
        {{1, 4, 1, 3, kYear - 2}, "Rowan wins its third title in five seasons"},
    };
    for (const auto& c : cases) {
        const Headline h = story_headline(c.story, kYear, "Rowan", "SEC", naming());
        EXPECT_EQ(h.label, "National champion");
        EXPECT_EQ(h.title, c.title);
    }
}

TEST(StoryHeadline, EveryOtherKind) {
    // Finish::Conference and Finish::None both read as missing the tournament. Reaching the Cws
    // uses the short series_trip name, while the championship return uses the full series name.
    // Lengths such as 9 seasons stay in digits, and prestige is printed with its sign and without
    // separators.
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
        {story::ConferenceRun{1, 8}, "Conference run", "Rowan wins an eighth straight SEC title"},
        {story::ConferenceRun{1, 11}, "Conference run", "Rowan wins an 11th straight SEC title"},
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
    // Empty names are inserted as they are, which leaves the leading space and the double space
    // before "title"; the story still gets its headline.
    EXPECT_EQ(story_headline(story::ConferenceRun{9, 3}, kYear, "", "", naming()).title,
              " wins a third straight  title");
}

}  // namespace
}  // namespace bt::history
