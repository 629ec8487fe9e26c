/*
 * Pins the built-in universe, both as records and as the embedded texts it matches. Counts,
 * selected rows, conference averages and value ranges guard the data, and the last test writes the
 * records out again and compares the result byte for byte. An edit to the data therefore has to be
 * carried into the expected numbers here. Rows in the table of programs count from 1, while the
 * loops use indexes from 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/data/embedded.hpp"
#include "engine/universe/universe.hpp"
#include "engine/universe/universe_json.hpp"
#include "engine/universe/validate.hpp"
#include "engine/universe/write.hpp"

namespace bt {
namespace {

// Gives NaN when no program has this conference, since the sum is then 0.0 / 0; the comparisons
// below fail on NaN, so a wrong abbreviation can't pass unnoticed.
double average_prestige(const Universe& u, std::string_view abbrev) {
    double sum = 0;
    int n = 0;
    for (const Program& p : u.programs) {
        if (p.conference == abbrev) sum += p.prestige, ++n;
    }
    return sum / n;
}

TEST(BuiltinUniverse, HasTheLeagueOfFictionalD1) {
    const Universe u = builtin_universe();
    EXPECT_EQ(u.name, "Fictional D1");
    EXPECT_EQ(u.naming, default_naming());
    // ASSERT ends the test on a wrong count, before front and back are read from a list that might
    // be empty.
    ASSERT_EQ(u.conferences.size(), 31u);
    EXPECT_EQ(u.conferences.front(), (Conference{"ESC", "Eastern Seaboard Conference"}));
    EXPECT_EQ(u.conferences.back(), (Conference{"DELTA", "Delta Conference"}));
    ASSERT_EQ(u.programs.size(), 310u);
    EXPECT_EQ(u.programs.front().school, "Bay Colony College");
    EXPECT_EQ(u.programs.back().school, "Third Ward University");
    EXPECT_FALSE(validate_universe(u).has_value());
    // A second call must give an equal universe.
    EXPECT_EQ(builtin_universe(), u);
}

TEST(BuiltinUniverse, TellingRowsReadInFull) {
    const Universe u = builtin_universe();
    // Several of these rows hold the extremes that a later test leaves out by index: row 23 has
    // the highest prestige, row 66 lies furthest north, and row 73 furthest south and west.
    const std::vector<std::pair<std::size_t, Program>> rows = {
        {1,
         {"ESC", "Bay Colony College", "Mariners", "Chestnut Hill", "MA", 42.335, -71.168, 56, "#E04E39", "#FFFFFF"}},
        {3, {"ESC", "Foothills", "Panthers", "Clemson", "SC", 34.683, -82.837, 80, "#0F4D92", "#C4CED4"}},
        {23, {"DSC", "Pelican State", "Pelicans", "Baton Rouge", "LA", 30.413, -91.180, 92, "#9D2235", "#FFC72C"}},
        {31,
         {"DSC", "Brazos Valley A&M", "Wranglers", "College Station", "TX", 30.619, -96.339, 84, "#002855", "#A2AAAD"}},
        {66, {"WPC", "St. Ignatius University", "Lynx", "Spokane", "WA", 47.667, -117.402, 50, "#13294B", "#E8E3D3"}},
        {73,
         {"HDC", "Pacific Islands University", "Voyagers", "Honolulu", "HI", 21.297, -157.817, 44, "#2C5234",
          "#F2C75C"}},
        {296,
         {"CHES", "Eastern Shore State", "Skipjacks", "Princess Anne", "MD", 38.209, -75.683, 8, "#E04E39", "#E8E3D3"}},
        {310, {"DELTA", "Third Ward University", "Kings", "Houston", "TX", 29.722, -95.360, 16, "#582C83", "#FFFFFF"}},
    };
    for (const auto& [row, program] : rows) EXPECT_EQ(u.programs[row - 1], program) << "row " << row;
}

TEST(BuiltinUniverse, ConferenceSizesAndStandings) {
    const Universe u = builtin_universe();
    const std::map<std::string, std::size_t> sizes = {
        {"ESC", 16},  {"DSC", 16}, {"CONT", 14}, {"MID", 17}, {"WPC", 7},  {"HDC", 7},  {"GCC", 12},   {"MSN", 9},
        {"LLANO", 5}, {"KEY", 8},  {"GMC", 10},  {"MAG", 13}, {"XRD", 11}, {"PVC", 9},  {"LSL", 7},    {"MLC", 10},
        {"ACEN", 12}, {"TAA", 12}, {"SPC", 12},  {"BRC", 8},  {"PIED", 9}, {"RVC", 10}, {"BAYOU", 12}, {"NPL", 6},
        {"GRAN", 6},  {"OCL", 8},  {"HVC", 13},  {"HARB", 8}, {"FED", 6},  {"CHES", 5}, {"DELTA", 12}};
    std::map<std::string, std::size_t> counted;
    for (const Program& p : u.programs) ++counted[p.conference];
    // Comparing whole maps also catches a program whose conference isn't in the table. The sizes
    // add up to the 310 programs.
    EXPECT_EQ(counted, sizes);
    // Programs come grouped by conference, in the conferences' order.
    std::size_t group = 0;
    // The group index moves forward and never back. A program that belongs to an earlier group
    // sends it past the end of the list, and the assertion then names the school.
    for (const Program& p : u.programs) {
        while (group < u.conferences.size() && u.conferences[group].abbrev != p.conference) ++group;
        ASSERT_LT(group, u.conferences.size()) << p.school << " is out of its group";
    }
    // The averages are written to one decimal, hence the tolerance of half a tenth.
    EXPECT_NEAR(average_prestige(u, "DSC"), 79.5, 0.05);
    EXPECT_NEAR(average_prestige(u, "ESC"), 73.6, 0.05);
    EXPECT_NEAR(average_prestige(u, "CHES"), 12.0, 0.05);
    EXPECT_NEAR(average_prestige(u, "DELTA"), 16.3, 0.05);
    // The averages fall along the list: the first half stands above the second.
    double first_half = 0, second_half = 0;
    for (std::size_t i = 0; i < u.conferences.size(); ++i) {
        (i < 15 ? first_half : second_half) += average_prestige(u, u.conferences[i].abbrev);
    }
    // Of the 31 conferences 15 fall in the first part and 16 in the second, so each sum has its
    // own divisor.
    EXPECT_GT(first_half / 15, second_half / 16);
    // The two conferences at each end are skipped because they supply the bounds or lie beyond
    // them: DSC at 79.5 is above ESC, and CHES at 12.0 is below DELTA. Writing i + 2 on the left
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 2; i + 2 < u.conferences.size(); ++i) {
        const double avg = average_prestige(u, u.conferences[i].abbrev);
        EXPECT_LT(avg, 73.6) << u.conferences[i].abbrev;
        EXPECT_GT(avg, 16.3) << u.conferences[i].abbrev;
    }
}

TEST(BuiltinUniverse, ProgramValuesHaveTheirForms) {
    const Universe u = builtin_universe();
    std::set<std::string> states;
    int eights = 0;
    for (std::size_t i = 0; i < u.programs.size(); ++i) {
        const Program& p = u.programs[i];
        states.insert(p.state);
        EXPECT_EQ(p.state.size(), 2u);
        EXPECT_EQ(p.prestige % 2, 0) << p.school;
        EXPECT_GE(p.prestige, 8) << p.school;
        EXPECT_LE(p.prestige, 92) << p.school;
        // Index 22 is row 23, which alone may reach 92.
        if (i != 22) {
            EXPECT_LT(p.prestige, 92) << p.school << " outranks the highest";
        }
        if (p.prestige == 8) ++eights;
        if (i != 65) {
            EXPECT_LT(p.lat, 47.667) << p.school << " is north of the northernmost";
        }
        if (i != 72) {
            EXPECT_GT(p.lat, 21.297) << p.school << " is south of the southernmost";
            EXPECT_GT(p.lon, -157.817) << p.school << " is west of the westernmost";
        }
        for (const std::string& color : {p.primary, p.secondary}) {
            EXPECT_TRUE(is_hex_color(color));
            // Colors must be in upper case, the form the importer also gives them.
            EXPECT_EQ(color.find_first_of("abcdef"), std::string::npos) << color;
        }
    }
    EXPECT_EQ(states.size(), 46u);
    EXPECT_EQ(eights, 2);
}

TEST(BuiltinUniverse, WritingReproducesTheEmbeddedTexts) {
    EXPECT_EQ(data::builtin_conferences_text().size(), 824u);
    EXPECT_EQ(data::builtin_programs_text().size(), 24041u);
    EXPECT_EQ(data::builtin_universe_text().size(), 571u);
    // Without quote marks in the text, no field of a program may need quoting when written.
    EXPECT_EQ(data::builtin_programs_text().find('"'), std::string_view::npos);
    const Universe u = builtin_universe();
    // Equality is byte for byte, so column order, number format and line ends of the writer are
    // fixed by the embedded texts.
    EXPECT_EQ(write_conferences_csv(u.conferences), data::builtin_conferences_text());
    EXPECT_EQ(write_programs_csv(u.programs), data::builtin_programs_text());
    EXPECT_EQ(write_meta_text(Meta{u.name, u.naming}), data::builtin_universe_text());
}

}  // namespace
}  // namespace bt
