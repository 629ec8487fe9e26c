/*
 * Checks the sentences that build_outlook_lines writes from a finished SeasonPreview. The
 * preview() helper gives a base that yields the poll sentence alone, and the tests then change the
 * fields behind one further sentence, so a line count of 1 or 2 shows whether that sentence was
 * told. The last test turns on all five sentences and fixes their order.
 */
#include "engine/preview/outlook.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

// Ranked 5th, picked 2nd in the MVC, every unit 50th nationally: the first sentence alone.
SeasonPreview preview() {
    // Fields left unset here, such as war_returning, departures, breakouts and ranked_series, must
    // keep their sentences silent. The tests below rely on that when they expect a single line.
    SeasonPreview p;
    p.poll_rank = 5;
    p.conf_poll_rank = 2;
    p.conference = "MVC";
    // Rank 50 lies between the two limits for naming a unit: good enough not to be a weakness
    // (past 100), not good enough to be a strength (25 or better).
    for (std::size_t u = 0; u < p.units.size(); ++u)
        p.units[u] = PreviewUnit{kUnitLabels[u], 50.0, 50, 3, std::nullopt};
    return p;
}

// Overwrites the national ranks alone, in the order lineup, defense, rotation, bullpen. Labels,
// values and conference ranks stay as preview() set them.
void set_units(SeasonPreview& p, std::array<std::uint32_t, 4> national) {
    for (std::size_t u = 0; u < national.size(); ++u) p.units[u].national = national[u];
}

PreviewPlayerRow departed(const char* name, double war) {
    // The sentence uses the name and the WAR; the other values are filler, and the shared id 1
    // does no harm here.
    return PreviewPlayerRow{1, name, Position::SS, "SR", 60, ".300", war};
}

TEST(Outlook, PollAndConferencePick) {
    // The cases sit on the edges: 25 is the last rank told as a number, while 26 reads the same as
    // no rank. The picks cover the ordinal endings, where 12 and 13 take "th" but 22 takes "nd".
    const struct {
        std::optional<std::uint32_t> rank;
        std::uint32_t conf;
        const char* sentence;
    } cases[] = {
        {5, 2, "No. 5 in the preseason poll, picked 2nd in the MVC."},
        {25, 1, "No. 25 in the preseason poll, picked 1st in the MVC."},
        {26, 12, "Unranked in the preseason poll, picked 12th in the MVC."},
        {std::nullopt, 22, "Unranked in the preseason poll, picked 22nd in the MVC."},
        {1, 13, "No. 1 in the preseason poll, picked 13th in the MVC."},
    };
    for (const auto& c : cases) {
        SeasonPreview p = preview();
        p.poll_rank = c.rank;
        p.conf_poll_rank = c.conf;
        // Comparing the whole vector also proves that no second sentence slipped in.
        EXPECT_EQ(build_outlook_lines(p), std::vector<std::string>{c.sentence}) << c.sentence;
    }
}

TEST(Outlook, UnitsNamedByTheirNationalRanks) {
    // The best unit is named at rank 25 or better and the worst at rank 101 or worse. With {3, 40,
    // 90, 101} both apply and share one sentence, while 100 drops the second half. With {26, 201,
    // 201, 40} the best misses its limit by one, so the worst stands alone. The ending of 111th
    // shows that the rule for teens looks at the last two digits.
    const struct {
        std::array<std::uint32_t, 4> national;
        const char* sentence;  // empty: none
    } cases[] = {
        {{3, 40, 90, 101}, "The lineup ranks 3rd nationally; the bullpen, 101st."},
        {{3, 40, 90, 100}, "The lineup ranks 3rd nationally."},
        {{30, 150, 150, 250}, "The bullpen ranks 250th nationally."},
        {{30, 150, 200, 40}, ""},
        {{26, 201, 201, 40}, "The rotation ranks 201st nationally."},                   // the later of two worst
        {{25, 25, 111, 30}, "The lineup ranks 25th nationally; the rotation, 111th."},  // the earlier of two best
        {{90, 12, 300, 12}, "The defense ranks 12th nationally; the rotation, 300th."},
    };
    for (const auto& c : cases) {
        SeasonPreview p = preview();
        set_units(p, c.national);
        const auto lines = build_outlook_lines(p);
        if (c.sentence[0] == '\0') {
            EXPECT_EQ(lines.size(), 1U);
        } else {
            // A fatal assertion, because lines[1] would be read out of range if the sentence were
            // missing.
            ASSERT_EQ(lines.size(), 2U) << c.sentence;
            EXPECT_EQ(lines[1], c.sentence);
        }
    }
}

TEST(Outlook, WarReturningAndTheTopDeparture) {
    // The share is rounded to a whole percent, so 0.645 gives 65 and 0.644 gives 64. The departure
    // must reach 1.5 before rounding: 1.49 would print as 1.5, yet it is not named. The 2.96 case
    // shows the printed value rounded to 3.0.
    const struct {
        double share;
        std::optional<double> top_war;
        const char* sentence;
    } cases[] = {
        {0.645, std::nullopt, "65% of last season's WAR returns."},
        {0.644, std::nullopt, "64% of last season's WAR returns."},
        {1.0, std::nullopt, "100% of last season's WAR returns."},
        {0.0, std::nullopt, "0% of last season's WAR returns."},
        {0.5, 1.5, "50% of last season's WAR returns. Ty Oaks (1.5) does not."},
        {0.5, 2.96, "50% of last season's WAR returns. Ty Oaks (3.0) does not."},
        {0.5, 1.49, "50% of last season's WAR returns."},
    };
    for (const auto& c : cases) {
        SeasonPreview p = preview();
        p.war_returning = c.share;
        // The second departure is there to show that the front of the list alone is named. The
        // list therefore has to arrive with the most WAR first.
        if (c.top_war) p.departures = {departed("Ty Oaks", *c.top_war), departed("Al Bee", 0.2)};
        const auto lines = build_outlook_lines(p);
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines[1], c.sentence);
    }
    SeasonPreview none = preview();
    none.departures = {departed("Ty Oaks", 4.0)};
    EXPECT_EQ(build_outlook_lines(none).size(), 1U);  // no share, no sentence
}

TEST(Outlook, BreakoutAndRankedSeries) {
    SeasonPreview p = preview();
    // Bo Li gains 20 points against Jo Hale's 6 but stands second, so he goes unmentioned. The
    // sentence trusts the order of the list and does not look for the largest gain itself.
    p.breakouts = {BreakoutRow{4, "Jo Hale", Position::CF, 60, 66}, BreakoutRow{5, "Bo Li", Position::C, 40, 60}};
    p.ranked_series = 4;
    EXPECT_EQ(build_outlook_lines(p), (std::vector<std::string>{"No. 5 in the preseason poll, picked 2nd in the MVC.",
                                                                "Jo Hale gained 6 points this offseason, to 66.",
                                                                "4 series against ranked teams."}));
    p.breakouts[0].after = 65;  // only the first breakout is told, and only past five points
    // Four ranked series are worth a sentence and three are not.
    p.ranked_series = 3;
    EXPECT_EQ(build_outlook_lines(p).size(), 1U);
}

TEST(Outlook, AllFiveInOrder) {
    SeasonPreview p = preview();
    // The lineup is best at 1. The worst unit is 4th, far from the limit of 101, so the sentence
    // has no second half.
    set_units(p, {1, 2, 3, 4});
    p.war_returning = 0.8;
    p.breakouts = {BreakoutRow{4, "Jo Hale", Position::CF, 50, 58}};
    p.ranked_series = 7;
    const auto lines = build_outlook_lines(p);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[1], "The lineup ranks 1st nationally.");
    EXPECT_EQ(lines[2], "80% of last season's WAR returns.");
    EXPECT_EQ(lines[3], "Jo Hale gained 8 points this offseason, to 58.");
    EXPECT_EQ(lines[4], "7 series against ranked teams.");
}

}  // namespace
}  // namespace bt
