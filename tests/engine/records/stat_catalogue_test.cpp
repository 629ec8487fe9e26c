/*
 * Checks the catalogue of leaderboard statistics: which entries each side has, what value each
 * gives for a season or career line, and when a line gets no value at all. The tests fill a
 * LeaderLine with counters, sample needs and a player value, look an entry up by code and side,
 * and pass both to evaluate_stat, whose empty result means that the line is not listed. Expected
 * values are worked out by hand from the same counters. A last randomized test ties the results to
 * the gate minimum and the valued mark of each entry.
 */
#include "engine/records/stat_catalogue.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace bt::records {
namespace {

// A season line that every rate entry qualifies with.
LeaderLine qualified() {
    LeaderLine line;
    // With both needs at zero no line is too small a sample, so a missing value in these tests
    // comes from the entry's own rules.
    line.pa_needed = 0.0;
    line.outs_needed = 0.0;
    return line;
}

// Looks up and evaluates in one step, for lines that must have a value. A missing value is
// reported here and then becomes -1.0, a number that no test expects, so the caller's comparison
// fails as well.
double value_of(std::string_view code, bool pitching, const LeaderLine& line) {
    const StatEntry* entry = find_stat_entry(code, pitching);
    EXPECT_NE(entry, nullptr) << code;
    const auto value = evaluate_stat(*entry, line);
    EXPECT_TRUE(value.has_value()) << code;
    return value.value_or(-1.0);
}

// Tells only whether the line gets a value. The code must exist on the given side, because the
// entry found is used directly.
bool listed(std::string_view code, bool pitching, const LeaderLine& line) {
    return evaluate_stat(*find_stat_entry(code, pitching), line).has_value();
}

TEST(StatCatalogue, EachSideInItsOrder) {
    std::vector<std::string> batting;
    std::vector<std::string> pitching;
    // Splitting by side keeps the catalogue's relative order within each list, so the test does
    // not depend on how the two sides are interleaved.
    for (const StatEntry& e : stat_catalogue()) (e.pitching ? pitching : batting).emplace_back(e.stat);
    EXPECT_EQ(batting, (std::vector<std::string>{"WAR", "Fld", "ISO", "BABIP", "BB%", "K%", "AVG", "OBP", "SLG", "OPS",
                                                 "HR", "RBI", "H", "R", "2B", "SB"}));
    EXPECT_EQ(pitching, (std::vector<std::string>{"WAR", "HR/9", "K/BB", "ERA", "FIP", "WHIP", "K/9", "BB/9", "SO", "W",
                                                  "SV", "IP"}));
}

TEST(StatCatalogue, FindsAnEntryByExactCodeAndSide) {
    // The lookup is case-sensitive and keeps to the side asked for: ERA exists only for pitching
    // and AVG only for batting. WAR exists on both sides as two separate entries, so a code alone
    // does not identify an entry.
    EXPECT_EQ(find_stat_entry("avg", false), nullptr);
    EXPECT_EQ(find_stat_entry("ERA", false), nullptr);
    EXPECT_EQ(find_stat_entry("AVG", true), nullptr);
    const StatEntry* batting_war = find_stat_entry("WAR", false);
    const StatEntry* pitching_war = find_stat_entry("WAR", true);
    ASSERT_NE(batting_war, nullptr);
    ASSERT_NE(pitching_war, nullptr);
    EXPECT_NE(batting_war, pitching_war);
    EXPECT_TRUE(pitching_war->pitching);
    const StatEntry* k = find_stat_entry("K%", false);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->lower_better);
    EXPECT_EQ(k->format, "pct");
}

TEST(StatCatalogue, BattingValues) {
    LeaderLine line = qualified();
    line.batting = {.g = 50,
                    .pa = 200,
                    .ab = 170,
                    .r = 30,
                    .h = 51,
                    .doubles = 10,
                    .triples = 2,
                    .hr = 6,
                    .rbi = 33,
                    .bb = 20,
                    .so = 40,
                    .hbp = 5,
                    .sb = 9,
                    .cs = 2,
                    .sf = 5};
    line.value.war = 2.5;
    line.value.fielding_runs = -3.25;
    // Times on base over at-bats, walks, hit batsmen and sacrifice flies: 76 / 200 = 0.38.
    const double obp = (51.0 + 20 + 5) / (170.0 + 20 + 5 + 5);
    // Total bases: each hit counts once, then a double adds one more, a triple two and a home run
    // three, so 51 + 10 + 4 + 18 = 83. ISO below leaves out the 51 and keeps the 32 extra bases.
    const double slg = (51.0 + 10 + 4 + 18) / 170.0;
    const struct {
        const char* code;
        double value;
    } cases[] = {
        {"WAR", 2.5},
        {"Fld", -3.25},  // negative fielding runs are listed
        {"ISO", (10.0 + 4 + 18) / 170.0},
        {"BABIP", (51.0 - 6) / (170.0 + 5 - 40 - 6)},
        {"BB%", 20.0 / 200.0},
        {"K%", 40.0 / 200.0},
        {"AVG", 51.0 / 170.0},
        {"OBP", obp},
        {"SLG", slg},
        {"OPS", obp + slg},
        {"HR", 6},
        {"RBI", 33},
        {"H", 51},
        {"R", 30},
        {"2B", 10},
        {"SB", 9},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(value_of(c.code, false, line), c.value) << c.code;
}

TEST(StatCatalogue, PitchingValues) {
    LeaderLine line = qualified();
    line.pitching = {.g = 15,
                     .gs = 15,
                     .w = 9,
                     .l = 3,
                     .sv = 1,
                     .outs = 270,
                     .h = 80,
                     .r = 40,
                     .er = 35,
                     .bb = 30,
                     .so = 100,
                     .hr = 8,
                     .hbp = 4};
    // The base is innings times the constant, here 270 outs or 90 innings times 3.1 = 279. It
    // joins the FIP sum before the division by innings: (104 + 102 - 200 + 279) / 90, about 3.17.
    line.fip_base = 90.0 * 3.1;
    line.value.war = 3.0;
    const struct {
        const char* code;
        double value;
    } cases[] = {
        {"WAR", 3.0},
        {"HR/9", 27.0 * 8 / 270},
        {"K/BB", 100.0 / 30},
        {"ERA", 27.0 * 35 / 270},
        {"FIP", 3.0 * (13.0 * 8 + 3 * (30 + 4) - 200 + 279.0) / 270},
        {"WHIP", 3.0 * (80 + 30) / 270},
        {"K/9", 27.0 * 100 / 270},
        {"BB/9", 27.0 * 30 / 270},
        {"SO", 100},
        {"W", 9},
        {"SV", 1},
        {"IP", 270},  // the count of outs
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(value_of(c.code, true, line), c.value) << c.code;
}

TEST(StatCatalogue, LinesWithoutAValueAreNotListed) {
    LeaderLine line = qualified();
    line.pitching = {.g = 10, .outs = 150, .h = 40, .bb = 0, .so = 60};
    EXPECT_FALSE(listed("K/BB", true, line));  // nobody walked
    EXPECT_FALSE(listed("SV", true, line));
    EXPECT_FALSE(listed("WAR", false, line));  // no plate appearance

    // At-bats plus sacrifice flies must exceed strikeouts plus home runs.
    line.batting = {.pa = 20, .ab = 18, .h = 2, .hr = 3, .so = 15, .sf = 0};
    // 18 + 0 at-bats and sacrifice flies against 15 + 3 strikeouts and home runs leaves no ball in
    // play to divide by.
    EXPECT_FALSE(listed("BABIP", false, line));
    // Now the difference is 18 - 19 = -1, which must not turn into a huge count in unsigned
    // arithmetic.
    line.batting.so = 16;
    EXPECT_FALSE(listed("BABIP", false, line));
    // Five balls are in play, but 2 hits less 3 home runs is negative. The numerator stops at
    // zero, and the line is still listed.
    line.batting.so = 10;
    EXPECT_DOUBLE_EQ(value_of("BABIP", false, line), 0.0);  // more home runs than hits
    EXPECT_FALSE(listed("Fld", false, line));               // exactly zero fielding runs
    EXPECT_FALSE(listed("SB", false, line));
}

TEST(StatCatalogue, FipMayGoBelowZeroBeforeTheConstant) {
    LeaderLine line = qualified();
    // The base stays at its default here, so only the strikeouts count: -2 x 20 = -40, over 10
    // innings gives -4.
    line.pitching = {.outs = 30, .bb = 0, .so = 20, .hr = 0};
    EXPECT_DOUBLE_EQ(value_of("FIP", true, line), 3.0 * -40.0 / 30);
}

TEST(StatCatalogue, RateEntriesNeedTheLinesSample) {
    // A season asks for two plate appearances or three outs per team game, a career for a flat 300
    // of either. The pairs of rows sit on the edge and one below it, since reaching the need
    // exactly is enough.
    const struct {
        const char* name;
        Thresholds thresholds;
        std::uint32_t pa;
        std::uint32_t outs;
        bool qualifies;
    } cases[] = {
        {"30 team games, 60 PA", season_thresholds(30), 60, 0, true},
        {"30 team games, 59 PA", season_thresholds(30), 59, 0, false},
        {"30 team games, 90 outs", season_thresholds(30), 0, 90, true},
        {"30 team games, 89 outs", season_thresholds(30), 0, 89, false},
        {"no team game counts as one, 2 PA", season_thresholds(0), 2, 0, true},
        {"no team game counts as one, 1 PA", season_thresholds(0), 1, 0, false},
        {"no team game counts as one, 3 outs", season_thresholds(0), 0, 3, true},
        {"career, 300 PA", career_thresholds(), 300, 0, true},
        {"career, 299 PA", career_thresholds(), 299, 0, false},
        {"career, 300 outs", career_thresholds(), 0, 300, true},
        {"career, 299 outs", career_thresholds(), 0, 299, false},
    };
    for (const auto& c : cases) {
        LeaderLine line;
        line.pa_needed = c.thresholds.pa_needed;
        line.outs_needed = c.thresholds.outs_needed;
        // At-bats are never zero for a batter row, so only the sample can keep AVG out. With 2 PA
        // the hits round down to 0, and an average of zero still counts as a value. The one home
        // run gives the HR total something to list.
        line.batting = {.pa = c.pa, .ab = c.pa, .h = c.pa / 3, .hr = 1};
        line.pitching = {.outs = c.outs, .er = 5};
        // Each row fills either PA or outs, and the filled one picks the side to test.
        const bool batter = c.pa > 0;
        EXPECT_EQ(listed(batter ? "AVG" : "ERA", !batter, line), c.qualifies) << c.name;
        // Totals need no sample.
        EXPECT_TRUE(listed(batter ? "HR" : "IP", !batter, line)) << c.name;
    }
}

TEST(StatCatalogue, EnormousCountersDoNotWrapAround) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    LeaderLine line = qualified();
    // At-bats plus sacrifice flies pass the 32-bit range: the balls in play are still counted right.
    line.batting = {.pa = kMax, .ab = kMax, .h = kMax, .hr = 0, .so = 1, .sf = 2};
    EXPECT_DOUBLE_EQ(value_of("BABIP", false, line), static_cast<double>(kMax) / (static_cast<double>(kMax) + 1.0));
    EXPECT_DOUBLE_EQ(value_of("SLG", false, line), 1.0);
    line.pitching = {.outs = 3, .h = kMax, .bb = kMax, .hr = kMax};
    // Hits plus walks also pass 32 bits. Three outs are one inning, so the ratio is the plain sum,
    // 2 x kMax.
    EXPECT_DOUBLE_EQ(value_of("WHIP", true, line), 2.0 * kMax);
    EXPECT_DOUBLE_EQ(value_of("HR/9", true, line), 9.0 * kMax);
}

// A line whose gate counter falls short of the entry's minimum never has a value for it, and an entry
// not marked valued never reads the line's value: the readers of whole rankings pass such lines over
// unread, and leave such values unworked.
TEST(StatCatalogue, NoLineBelowAnEntrysGateHasAValue) {
    // The fixed seed makes a failure repeat on every run.
    std::mt19937 rng(20261218);
    // Gives 0 to most, both included.
    const auto small = [&](std::uint32_t most) { return static_cast<std::uint32_t>(rng() % (most + 1)); };
    std::size_t valued_at_the_minimum = 0;
    for (int i = 0; i < 20000; ++i) {
        LeaderLine line;
        const bool career = i % 2 == 0;
        const Thresholds sample = career ? career_thresholds() : season_thresholds(small(3));
        line.pa_needed = sample.pa_needed;
        line.outs_needed = sample.outs_needed;
        // Counters near the samples and near zero, so that every entry meets its edge.
        const std::uint32_t reach = career ? 320 : 8;
        BattingLine& b = line.batting;
        // Values follow field order, so the wide range goes to pa and ab. A braced list is
        // evaluated left to right, which keeps the draws in a fixed order. Lines may be
        // impossible, such as more hits than at-bats, and the rule must hold for them too.
        b = {small(3), small(reach), small(reach), small(3), small(4), small(2), small(1), small(2),
             small(3), small(3),     small(3),     small(1), small(2), small(1), small(1)};
        PitchingLine& p = line.pitching;
        p = {small(2), small(1), small(1), small(1), small(1), small(reach), small(4),
             small(3), small(3), small(3), small(4), small(1), small(1)};
        // War runs from -2 to 2 and fielding runs from -1 to 1, so negative, zero and positive
        // values all occur.
        line.value.war = static_cast<double>(small(4)) - 2.0;
        line.value.fielding_runs = static_cast<double>(small(2)) - 1.0;
        line.fip_base = static_cast<double>(small(10));
        // For seasons the minimum is taken at no team games, the lowest need there is, because it
        // must hold for lines of teams with any number of games. The line itself may need more.
        const Thresholds least = career ? career_thresholds() : season_thresholds(0);
        for (const StatEntry& entry : stat_catalogue()) {
            // The rule runs one way: a line at or above the minimum may still lack a value.
            if (!evaluate_stat(entry, line)) continue;
            const std::uint32_t minimum = gate_minimum(entry, least);
            ASSERT_GE(entry.gate.of(line), minimum) << entry.stat << (entry.pitching ? " pitching" : " batting");
            if (entry.gate.of(line) == minimum) ++valued_at_the_minimum;
        }
        // An entry that does not read the line's value answers the same without it.
        LeaderLine unvalued = line;
        unvalued.value = PlayerValue{};
        for (const StatEntry& entry : stat_catalogue()) {
            // Compares the optionals, so both must be empty or hold the same number.
            if (!entry.valued) ASSERT_EQ(evaluate_stat(entry, unvalued), evaluate_stat(entry, line)) << entry.stat;
        }
    }
    // Guards against a check that passes idly: at least one value was found exactly at its
    // minimum, where a higher minimum would have failed.
    EXPECT_GT(valued_at_the_minimum, 0U);
}

}  // namespace
}  // namespace bt::records
