/*
 * Checks which stories a league's seasons give for one year, and in what order. A test fills a
 * League with plain seasons, changes the few fields its rule looks at, runs the detection and
 * picks out one kind of story to compare. Most rules are tested on both sides of their threshold,
 * and ties show which program comes first. The last test goes another way: it compares stories
 * found from shortened pasts with those found from full ones, over random leagues.
 */
#include "engine/history/story.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace bt::history {
namespace {

// The year the stories are about in most tests; earlier seasons are written as offsets from it, so
// that gaps and streaks can be read off directly.
constexpr std::int32_t kStoryYear = 2040;

// A league's seasons; a season left as built is an ordinary one: no finish, second in its
// conference, 30-25, RPI 50, unranked in the poll, prestige unchanged.
struct League {
    std::vector<StorySeason> seasons;

    // The returned reference points into the vector, and a later add may move the elements. Finish
    // changing one season before adding the next, or fetch it again with at().
    StorySeason& add(std::int64_t program, std::int32_t year, Finish finish = Finish::None) {
        seasons.push_back({.rpi_rank = 50,
                           .preseason_rank = std::nullopt,
                           .program_id = program,
                           .prestige_before = 50,
                           .prestige_after = 50,
                           .year = year,
                           .w = 30,
                           .l = 25,
                           .conf_rank = 2,
                           .finish = finish});
        return seasons.back();
    }
    // Seasons of `program` in each year from `first` to `last`, all with `finish`.
    void run(std::int64_t program, std::int32_t first, std::int32_t last, Finish finish) {
        // Both ends are included: from kStoryYear - 12 to kStoryYear - 1 makes twelve seasons.
        for (std::int32_t y = first; y <= last; ++y) add(program, y, finish);
    }
    // The season must have been added before, since the search result is dereferenced without a
    // check for the end.
    StorySeason& at(std::int64_t program, std::int32_t year) {
        return *std::find_if(seasons.begin(), seasons.end(),
                             [&](const StorySeason& s) { return s.program_id == program && s.year == year; });
    }
    std::vector<Story> stories(std::int32_t year = kStoryYear) const { return detect_history_stories(seasons, year); }
};

// Keeps the stories' own order, so a comparison with an expected list also checks how stories of
// one kind are sorted.
template <typename Kind>
std::vector<Kind> of_kind(const std::vector<Story>& stories) {
    std::vector<Kind> out;
    for (const Story& s : stories) {
        if (const auto* k = std::get_if<Kind>(&s)) out.push_back(*k);
    }
    return out;
}

TEST(HistoryStories, AYearWithoutSeasonsHasNoStories) {
    League league;
    // Titles in the years on either side must not leak into the year asked for.
    league.add(1, kStoryYear - 1, Finish::Champion);
    league.add(1, kStoryYear + 1, Finish::Champion);
    EXPECT_TRUE(league.stories().empty());
    EXPECT_TRUE(detect_history_stories({}, kStoryYear).empty());
}

// A return or a drought is measured over seasons that came before. In a league's first year there
// are none, so even the champion has been away for zero seasons.
TEST(HistoryStories, TheFirstSeasonHasNoReturnsOrDroughts) {
    League league;
    league.add(1, kStoryYear, Finish::Champion);
    league.add(2, kStoryYear, Finish::Regional);
    const auto stories = league.stories();
    EXPECT_TRUE(of_kind<story::ChampionshipReturn>(stories).empty());
    EXPECT_TRUE(of_kind<story::DroughtOver>(stories).empty());
}

// After the program id, the expected numbers are all titles, straight titles, titles in the five
// years ending now, and the year of the previous title. A title four years ago falls inside those
// five years and gives 2 recent ones; a title five years ago falls outside and gives 1, although
// both make 2 titles in all.
TEST(HistoryStories, NationalChampionCountsTitlesStreakAndRecentOnes) {
    const struct {
        const char* name;
        std::vector<std::int32_t> earlier_titles;  // years before kStoryYear (all other years: no finish)
        bool gap_before;                           // no season at all in kStoryYear - 1
        story::NationalChampion expected;
    } cases[] = {
        {"first title", {}, false, {1, 1, 1, 1, std::nullopt}},
        {"three straight", {kStoryYear - 2, kStoryYear - 1}, false, {1, 3, 3, 3, kStoryYear - 1}},
        {"five years apart", {kStoryYear - 5}, false, {1, 2, 1, 1, kStoryYear - 5}},
        {"four years apart", {kStoryYear - 4}, false, {1, 2, 1, 2, kStoryYear - 4}},
        {"a missing year breaks the streak", {kStoryYear - 2}, true, {1, 2, 1, 2, kStoryYear - 2}},
    };
    for (const auto& c : cases) {
        League league;
        for (std::int32_t y = kStoryYear - 8; y < kStoryYear; ++y) {
            // Leaves a hole in the years instead of a season without a title. With titles at
            // kStoryYear - 2 and now, the streak must be 1: neighbouring rows are not enough, the
            // years have to follow each other.
            if (c.gap_before && y == kStoryYear - 1) continue;
            const bool won = std::find(c.earlier_titles.begin(), c.earlier_titles.end(), y) != c.earlier_titles.end();
            league.add(1, y, won ? Finish::Champion : Finish::None);
        }
        league.add(1, kStoryYear, Finish::Champion);
        league.add(2, kStoryYear, Finish::Finals);
        const auto stories = league.stories();
        ASSERT_FALSE(stories.empty()) << c.name;
        // The title is compared with the first story of the list, so this also checks that nothing
        // is placed before it.
        EXPECT_EQ(stories.front(), Story(c.expected)) << c.name;
    }
}

// A preseason No. 1 gives a story at the two extremes: winning it all, or going no further than a
// regional. The three finishes between them give none.
TEST(HistoryStories, OnlyTheFirstPreseasonNumberOneIsLookedAt) {
    const struct {
        Finish finish;
        std::optional<Story> expected;
    } cases[] = {
        {Finish::Champion, story::WireToWire{3}},
        {Finish::Finals, std::nullopt},
        {Finish::Cws, std::nullopt},
        {Finish::Super, std::nullopt},
        {Finish::Regional, story::PreseasonNumberOne{3, Finish::Regional}},
        {Finish::Conference, story::PreseasonNumberOne{3, Finish::Conference}},
        {Finish::None, story::PreseasonNumberOne{3, Finish::None}},
    };
    for (const auto& c : cases) {
        League league;
        league.add(3, kStoryYear, c.finish).preseason_rank = 1;
        // With no finish, this program would have a PreseasonNumberOne story of its own if it were
        // looked at, and the comparison with a single story would fail.
        league.add(5, kStoryYear, Finish::None).preseason_rank = 1;  // a second No. 1 is never looked at
        league.add(2, kStoryYear, Finish::None).preseason_rank = 2;
        const auto stories = league.stories();
        std::vector<Story> found;
        for (const Story& s : stories) {
            const auto kind = story_kind(s);
            if (kind == StoryKind::WireToWire || kind == StoryKind::PreseasonNumberOne) found.push_back(s);
        }
        if (c.expected) {
            EXPECT_EQ(found, std::vector<Story>{*c.expected}) << to_text(c.finish);
        } else {
            EXPECT_TRUE(found.empty()) << to_text(c.finish);
        }
    }
}

// Rank 25 just misses and 26 just qualifies. A super regional is not deep enough even from rank
// 90, and a program without a rank is left out. The deeper finish comes first, so the champion
// leads although its id is not the lowest.
TEST(HistoryStories, LongShotsNeedRankTwentySixAndTheCwsStage) {
    League league;
    league.add(1, kStoryYear, Finish::Cws).rpi_rank = 25;
    league.add(2, kStoryYear, Finish::Cws).rpi_rank = 26;
    league.add(3, kStoryYear, Finish::Champion).rpi_rank = 40;
    league.add(4, kStoryYear, Finish::Finals).rpi_rank = 40;
    league.add(5, kStoryYear, Finish::Super).rpi_rank = 90;
    league.add(6, kStoryYear, Finish::Cws).rpi_rank = std::nullopt;
    const std::vector<story::LongShot> expected{
        {3, 40, Finish::Champion}, {4, 40, Finish::Finals}, {2, 26, Finish::Cws}};
    EXPECT_EQ(of_kind<story::LongShot>(league.stories()), expected);
}

TEST(HistoryStories, ChampionshipReturnNeedsEightSeasonsAway) {
    League league;
    league.run(1, kStoryYear - 12, kStoryYear - 1, Finish::None);
    // The seasons away are those strictly between the two trips: from kStoryYear - 8 to kStoryYear
    // - 1 there are 8. One year later for program 2 leaves 7, one too few.
    league.at(1, kStoryYear - 9).finish = Finish::Cws;  // eight seasons in between
    league.add(1, kStoryYear, Finish::Cws);
    league.run(2, kStoryYear - 12, kStoryYear - 1, Finish::None);
    league.at(2, kStoryYear - 8).finish = Finish::Finals;  // seven
    league.add(2, kStoryYear, Finish::Cws);
    EXPECT_EQ(of_kind<story::ChampionshipReturn>(league.stories()), (std::vector<story::ChampionshipReturn>{{1, 8}}));
}

TEST(HistoryStories, ReturnsAndDroughtsTakeTheThreeLongestGaps) {
    // The league began 20 years ago; program 5 began with a trip to the cws stage, program 2 went to
    // a regional 12 years ago.
    League league;
    // Programs without an earlier trip are counted from the league's first year, which gives 20.
    // Program 5 made its trip in that very year, so 19 seasons lie between. Equal gaps are ordered
    // by program id.
    for (std::int64_t p = 1; p <= 5; ++p) league.run(p, kStoryYear - 20, kStoryYear - 1, Finish::None);
    league.at(5, kStoryYear - 20).finish = Finish::Cws;
    league.at(2, kStoryYear - 12).finish = Finish::Regional;
    league.add(1, kStoryYear, Finish::Cws);       // return 20, drought 20
    league.add(2, kStoryYear, Finish::Cws);       // return 20, drought 11
    league.add(3, kStoryYear, Finish::Regional);  // drought 20
    league.add(4, kStoryYear, Finish::Regional);  // drought 20
    league.add(5, kStoryYear, Finish::Cws);       // return 19, drought 19
    const auto stories = league.stories();
    EXPECT_EQ(of_kind<story::ChampionshipReturn>(stories),
              (std::vector<story::ChampionshipReturn>{{1, 20}, {2, 20}, {5, 19}}));
    // The three longest droughts are those of 1, 3 and 4; program 1 has a return story, and no
    // fourth candidate moves up in its place.
    EXPECT_EQ(of_kind<story::DroughtOver>(stories), (std::vector<story::DroughtOver>{{3, 20}, {4, 20}}));
}

TEST(HistoryStories, AReturnLeftOutOfTheThreeCanStillEndADrought) {
    League league;
    for (std::int64_t p = 1; p <= 4; ++p) {
        league.run(p, kStoryYear - 20, kStoryYear - 1, Finish::None);
        league.add(p, kStoryYear, Finish::Cws);
    }
    // A regional two years ago ends the drought count at 1 but does not count as a trip to the cws
    // stage, so these three keep returns of 20 seasons and fill the three places.
    for (std::int64_t p = 1; p <= 3; ++p) league.at(p, kStoryYear - 2).finish = Finish::Regional;  // no drought
    // Program 4 is 12 seasons away on both counts. It finds no place among the returns, and
    // because it has no return story its drought may be told.
    league.at(4, kStoryYear - 13).finish = Finish::Cws;                                            // 12 seasons away
    const auto stories = league.stories();
    EXPECT_EQ(of_kind<story::ChampionshipReturn>(stories),
              (std::vector<story::ChampionshipReturn>{{1, 20}, {2, 20}, {3, 20}}));
    EXPECT_EQ(of_kind<story::DroughtOver>(stories), (std::vector<story::DroughtOver>{{4, 12}}));
}

// A conference run needs three straight first places, this year's included. A tournament streak
// needs eight trips up to last year and a finish below a regional now; going out in the conference
// tournament counts as missing it.
TEST(HistoryStories, RunsOfConferenceTitlesAndEndedTournamentStreaks) {
    const struct {
        const char* name;
        std::int32_t firsts;   // straight first places ending in kStoryYear
        std::int32_t trips;    // straight tournament trips ending in kStoryYear - 1
        Finish finish;         // kStoryYear's finish
        std::uint32_t run;     // the conference run expected (0: none)
        std::uint32_t streak;  // the ended streak expected (0: none)
    } cases[] = {
        {"three firsts", 3, 0, Finish::None, 3, 0},
        {"two firsts", 2, 0, Finish::None, 0, 0},
        {"eight trips then out in the conference", 0, 8, Finish::Conference, 0, 8},
        {"seven trips", 0, 7, Finish::None, 0, 0},
        {"eight trips then a regional", 0, 8, Finish::Regional, 0, 0},
    };
    for (const auto& c : cases) {
        League league;
        for (std::int32_t k = 1; k <= 12; ++k) {
            StorySeason& s = league.add(1, kStoryYear - k, k <= c.trips ? Finish::Regional : Finish::None);
            // Strictly less, because this year's first place is set separately below: for 3
            // firsts, k = 1 and 2 are marked here and kStoryYear makes the third.
            if (k < c.firsts) s.conf_rank = 1;
        }
        StorySeason& now = league.add(1, kStoryYear, c.finish);
        if (c.firsts > 0) now.conf_rank = 1;
        const auto stories = league.stories();
        const auto runs = of_kind<story::ConferenceRun>(stories);
        const auto streaks = of_kind<story::StreakOver>(stories);
        // Zero in the table stands for an empty list, so the same comparison also checks that no
        // story appears.
        const auto expected_runs =
            c.run ? std::vector<story::ConferenceRun>{{1, c.run}} : std::vector<story::ConferenceRun>{};
        const auto expected_streaks =
            c.streak ? std::vector<story::StreakOver>{{1, c.streak}} : std::vector<story::StreakOver>{};
        EXPECT_EQ(runs, expected_runs) << c.name;
        EXPECT_EQ(streaks, expected_streaks) << c.name;
    }
}

// 30-15 and 40-20 are both two thirds, so the 40 wins decide. Programs 2 and 3 are then equal in
// everything, and the one with the lower id, also added first, is named.
TEST(HistoryStories, BestRecordByPercentageThenWins) {
    League league;
    StorySeason& a = league.add(1, kStoryYear);
    a.w = 30, a.l = 15;
    StorySeason& b = league.add(2, kStoryYear);
    b.w = 40, b.l = 20;
    StorySeason& c = league.add(3, kStoryYear);
    c.w = 40, c.l = 20;
    EXPECT_EQ(of_kind<story::BestRecord>(league.stories()), (std::vector<story::BestRecord>{{2, 40, 20}}));

    League empty;
    StorySeason& none = empty.add(1, kStoryYear);
    // At 0-0 there is no percentage to compute, so a year without games names no best record.
    none.w = 0, none.l = 0;
    EXPECT_TRUE(of_kind<story::BestRecord>(empty.stories()).empty());
}

TEST(HistoryStories, OnTheRiseNeedsAGainOfFive) {
    League league;
    StorySeason& four = league.add(1, kStoryYear);
    four.prestige_after = four.prestige_before + 4;
    EXPECT_TRUE(of_kind<story::OnTheRise>(league.stories()).empty());
    StorySeason& five = league.add(2, kStoryYear);
    // Programs 2 and 3 both gain 5. One story is given, and it goes to program 2: the higher
    // prestige of program 3 does not break the tie.
    five.prestige_before = 40, five.prestige_after = 45;
    StorySeason& tie = league.add(3, kStoryYear);
    tie.prestige_before = 60, tie.prestige_after = 65;
    EXPECT_EQ(of_kind<story::OnTheRise>(league.stories()), (std::vector<story::OnTheRise>{{2, 40, 45}}));

    // Gains beyond the 64-bit range are compared exactly.
    StorySeason& huge = league.add(4, kStoryYear);
    huge.prestige_before = std::numeric_limits<std::int64_t>::min();
    // The gain is 2^64 - 1, too large for a signed 64-bit number. A subtraction that wrapped round
    // would turn it into -1 and lose to the gains of 5.
    huge.prestige_after = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(of_kind<story::OnTheRise>(league.stories()).at(0).program_id, 4);
}

TEST(HistoryStories, KindsComeInOrderWhateverTheInputOrder) {
    League league;
    league.run(1, kStoryYear - 3, kStoryYear - 1, Finish::None);
    // Together with this year's first place these three make a conference run of four.
    for (auto& s : league.seasons) s.conf_rank = 1;
    StorySeason& champion = league.add(1, kStoryYear, Finish::Champion);
    // One season meets several rules at once, so the order of kinds is seen without a second
    // program. Rank 30 makes the title a long shot, and prestige rises from 50 to 70.
    champion.conf_rank = 1, champion.rpi_rank = 30, champion.preseason_rank = 1, champion.w = 50, champion.l = 10;
    champion.prestige_after = 70;
    const auto stories = league.stories();
    std::vector<StoryKind> kinds;
    for (const Story& s : stories) kinds.push_back(story_kind(s));
    EXPECT_EQ(kinds, (std::vector<StoryKind>{StoryKind::NationalChampion, StoryKind::WireToWire, StoryKind::LongShot,
                                             StoryKind::ConferenceRun, StoryKind::BestRecord, StoryKind::OnTheRise}));

    // The same seasons backwards must give equal stories, so detection cannot depend on its
    // callers sorting them.
    League reversed = league;
    std::reverse(reversed.seasons.begin(), reversed.seasons.end());
    EXPECT_EQ(reversed.stories(), stories);
}

TEST(HistoryStories, YearsAtTheEdgeOfTheRangeDoNotOverflow) {
    // Four years before kFirst + 1 would lie below the 32-bit range, so the window of recent
    // titles must not be found by a plain subtraction. Both titles are inside it and follow each
    // other.
    constexpr std::int32_t kFirst = std::numeric_limits<std::int32_t>::min();
    League league;
    league.add(1, kFirst, Finish::Champion);
    league.add(1, kFirst + 1, Finish::Champion);
    const auto stories = league.stories(kFirst + 1);
    ASSERT_FALSE(stories.empty());
    EXPECT_EQ(stories.front(), Story(story::NationalChampion{1, 2, 2, 2, kFirst}));

    League late;
    late.add(1, std::numeric_limits<std::int32_t>::min(), Finish::Cws);
    late.add(2, std::numeric_limits<std::int32_t>::max(), Finish::Cws);
    // Program 2 has no earlier season, so its gap runs from the league's first year: highest minus
    // lowest is 2^32 - 1, which fits an unsigned 32-bit number but not a signed one.
    EXPECT_EQ(of_kind<story::ChampionshipReturn>(late.stories(std::numeric_limits<std::int32_t>::max())),
              (std::vector<story::ChampionshipReturn>{{2, std::numeric_limits<std::uint32_t>::max()}}));
}

// Random leagues whose programs keep their strength for years, so that runs, streaks and droughts come
// long, with years missing here and there: for every year, each program's past cut where it first goes
// back far enough gives the stories of the whole past, and most pasts are cut well short of it.
TEST(HistoryStories, APastCutWhereItIsCompleteGivesTheStoriesOfTheWholePast) {
    constexpr std::int32_t kFirst = 2000;
    constexpr std::int32_t kLast = 2079;
    constexpr std::int64_t kPrograms = 16;
    std::size_t read = 0;
    std::size_t whole = 0;
    // Fixed seeds make a failure repeatable. The generator's numbers are set by the C++ standard,
    // and taking a remainder avoids the library's distributions, whose results may differ between
    // platforms.
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        std::mt19937 random(seed);
        const auto below = [&](std::uint32_t n) { return random() % n; };
        League league;
        for (std::int64_t program = 1; program <= kPrograms; ++program) {
            std::uint32_t strength = below(7);
            for (std::int32_t year = kFirst; year <= kLast; ++year) {
                // Strength is drawn anew in about one year of ten and otherwise kept, which makes
                // the long runs. One year in 25 is then skipped, so that streaks also meet holes.
                if (below(10) == 0) strength = below(7);
                if (below(25) == 0) continue;
                // The draw runs from 0 to strength, so a weak program stays at shallow finishes
                // for years and only strength 6 can reach the deepest.
                const auto finish = static_cast<Finish>(std::min<std::uint32_t>(6, below(strength + 1)));
                StorySeason& season = league.add(program, year, finish);
                season.conf_rank = strength >= 5 && below(3) != 0 ? 1 : 2 + below(4);
            }
        }
        // Newest first, as the save reads a program's past.
        std::vector<StorySeason> newest_first = league.seasons;
        // Grouping by program first lets the loop below find each past as one unbroken range.
        std::stable_sort(newest_first.begin(), newest_first.end(), [](const StorySeason& a, const StorySeason& b) {
            return a.program_id != b.program_id ? a.program_id < b.program_id : a.year > b.year;
        });
        for (std::int32_t year = kFirst; year <= kLast; ++year) {
            std::vector<StorySeason> cut;
            for (auto from = newest_first.begin(); from != newest_first.end();) {
                const auto to = std::find_if(from, newest_first.end(),
                                             [&](const StorySeason& s) { return s.program_id != from->program_id; });
                // As years fall within the range, this is the newest season not after the year. If
                // it is an older one, the program did not play that year and adds nothing to the
                // cut.
                const auto at = std::find_if(from, to, [&](const StorySeason& s) { return s.year <= year; });
                if (at != to && at->year == year) {
                    // The past starts with the year's own season and grows one older season at a
                    // time until it is judged complete or runs out.
                    auto end = at + 1;
                    while (end != to && !story_past_complete(std::span(at, end))) ++end;
                    cut.insert(cut.end(), at, end);
                    read += static_cast<std::size_t>(end - at);
                    whole += static_cast<std::size_t>(to - at);
                }
                from = to;
            }
            SeasonHistories histories = index_story_seasons(cut);
            // The cut pasts may no longer hold the league's first season, and the index built from
            // them would start too late. Gaps of programs without an earlier trip are counted from
            // that year, so it is taken from all the seasons.
            histories.earliest =
                std::min_element(league.seasons.begin(), league.seasons.end(),
                                 [](const StorySeason& a, const StorySeason& b) { return a.year < b.year; })
                    ->year;
            EXPECT_EQ(detect_year_stories(histories, year), league.stories(year)) << "seed " << seed << ", " << year;
        }
    }
    // Equal stories alone would also be found if nothing were ever cut. This demands that less
    // than a quarter of the available seasons was read.
    EXPECT_LT(read * 4, whole) << "the pasts read stop well before their first seasons";
}

}  // namespace
}  // namespace bt::history
