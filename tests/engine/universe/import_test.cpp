/*
 * Checks the path from CSV text to a Universe, and the messages given when a text is refused. Most
 * tests start from eight_programs, a smallest valid file, and change one line, so one rule is
 * broken at a time. The text then goes through import_universe_files, by way of read_ok when it
 * should succeed and problem_text when the message matters. Other tests write a universe and read
 * it back, or hand changed records straight to validate_universe.
 */
#include "engine/universe/import.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <random>

#include "engine/text/unicode.hpp"

#include "engine/universe/validate.hpp"
#include "engine/universe/write.hpp"

namespace bt {
namespace {

// Ends with a line break so that rows can be appended directly; on its own it is a file with no
// programs.
const char* kHeader = "conference,school,nickname,city,state,lat,lon,prestige,primary,secondary\n";

// Eight programs, four in each of two conferences, in the format the writer makes.
std::string eight_programs() {
    // Eight programs is the least a universe may have and four the least for a conference, so
    // taking one row away or moving it breaks a rule.
    std::string text = kHeader;
    for (int i = 0; i < 8; ++i) {
        text += fmt::format("{},School {},Cats,Town,ST,40.{},-90.5,{},#112233,#445566\n", i < 4 ? "AAA" : "BBB", i, i,
                            20 + i * 2);
    }
    return text;
}

// Returns an empty text when the import succeeds, so a test expects "" for input that must be
// accepted.
std::string problem_text(std::string_view programs, std::optional<std::string_view> conferences = std::nullopt,
                         std::string_view name = "Test") {
    const auto read = import_universe_files(name, programs, conferences);
    if (const auto* problem = std::get_if<Problem>(&read)) return format_problem(*problem);
    return "";
}

Universe read_ok(std::string_view programs, std::optional<std::string_view> conferences = std::nullopt) {
    // The spaces around the name are deliberate input: callers expect "Test", so the import has to
    // trim it.
    auto read = import_universe_files("  Test  ", programs, conferences);
    // Records a failure without ending the test; the caller then receives an empty Universe.
    if (const auto* problem = std::get_if<Problem>(&read)) ADD_FAILURE() << format_problem(*problem);
    return std::holds_alternative<Universe>(read) ? std::get<Universe>(read) : Universe{};
}

// The base file with one line (1-based, the header is line 1) replaced.
// A text of `n` two-byte characters.
std::string text_of_chars(int n) {
    std::string text;
    // At n = 100 the text is 200 bytes long, so a limit counted in bytes would refuse a city that
    // has to pass.
    for (int i = 0; i < n; ++i) text += "\u00e9";
    return text;
}

std::string with_line(std::size_t line, std::string_view replacement) {
    std::string text = eight_programs();
    std::size_t start = 0;
    for (std::size_t l = 1; l < line; ++l) start = text.find('\n', start) + 1;
    // The line break itself stays, so the replacement needs none of its own. An empty replacement
    // leaves a blank line, which the reader skips, and the file then has one program fewer.
    const std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, replacement);
}

TEST(ImportUniverseFiles, ReadsAWellFormedFolder) {
    const Universe u = read_ok(eight_programs());
    EXPECT_EQ(u.name, "Test");
    EXPECT_EQ(u.naming, default_naming());
    // Without a conferences file the conferences come from the programs, and the abbreviation
    // serves as the name.
    EXPECT_EQ(u.conferences, (std::vector<Conference>{{"AAA", "AAA"}, {"BBB", "BBB"}}));
    // Stops here on a wrong count, before index 3 is read.
    ASSERT_EQ(u.programs.size(), 8u);
    EXPECT_EQ(u.programs[3], (Program{"AAA", "School 3", "Cats", "Town", "ST", 40.3, -90.5, 26, "#112233", "#445566"}));
    // Written and read again it is the same universe.
    EXPECT_EQ(read_ok(write_programs_csv(u.programs), write_conferences_csv(u.conferences)), u);
}

// Texts built from the characters a CSV file treats specially, around ordinary and multi-byte letters.
std::string random_text(std::mt19937_64& rng) {
    // Multi-byte characters are whole pieces, so joining them can't produce broken UTF-8. Quotes
    // and line breaks appear both single and paired because the CSV rules treat the pairs
    // differently.
    static const std::vector<std::string> pieces = {"a",    "Z", " ",  "  ",   "\t",       "\r",       "\n",
                                                    "\r\n", ",", "\"", "\"\"", "\xC3\xA9", "\xC2\xA0", "\xE2\x80\x83",
                                                    "x y"};
    std::string out;
    // At most six pieces of up to three characters each, which stays far below the limit of 100
    // characters.
    const std::size_t n = 1 + rng() % 6;
    for (std::size_t i = 0; i < n; ++i) out += pieces[rng() % pieces.size()];
    return out;
}

TEST(ImportUniverseFiles, EveryTextSurvivesBeingWrittenAndReadBack) {
    // A fixed seed repeats the same texts on each run, and the generator's sequence is set by the
    // C++ standard, so a failing round can be run again.
    std::mt19937_64 rng(20'270'101);
    for (int round = 0; round < 300; ++round) {
        Universe u = read_ok(eight_programs());
        for (Program& p : u.programs) {
            for (std::string* text : {&p.school, &p.nickname, &p.city, &p.state}) {
                // Draws again while the text is blank, because a blank field counts as missing and
                // the universe would be refused before the round trip is tried.
                do *text = random_text(rng);
                while (text::is_blank(*text));
            }
        }
        for (Conference& c : u.conferences) {
            // The final x keeps the name from being blank without a second draw. White space can
            // still lead the name, but not end it.
            c.name = random_text(rng) + "x";
        }
        if (validate_universe(u)) continue;  // two schools may have drawn the same name
        // The writer has to quote separators, quote marks, line breaks and outer white space here,
        // or the reader would split or trim the field and the comparison would fail.
        const Universe back = read_ok(write_programs_csv(u.programs), write_conferences_csv(u.conferences));
        ASSERT_EQ(back.programs, u.programs) << write_programs_csv(u.programs);
        ASSERT_EQ(back.conferences, u.conferences) << write_conferences_csv(u.conferences);
    }
}

TEST(ImportUniverseFiles, NormalisesFields) {
    // Columns in another order and letter case, optional columns missing, white space around fields.
    std::string text = "LON,Lat,State,City,Nickname,School,CONFERENCE,extra\n";
    for (int i = 0; i < 8; ++i)
        text += fmt::format(" -90 , 40 ,ST, Town ,Cats,\u00a0S{}\u3000,{},x\n", i, i < 4 ? "A" : "B");
    // The byte order mark stands directly before LON and must not become part of that column's
    // name, or the longitude column wouldn't be found.
    const Universe u = read_ok("\xEF\xBB\xBF" + text);
    // The last three values are defaults: prestige 40 and two colors, for columns the file lacks.
    // The unknown column "extra" is ignored, and the school loses its no-break and ideographic
    // spaces.
    EXPECT_EQ(u.programs[0], (Program{"A", "S0", "Cats", "Town", "ST", 40, -90, 40, "#3A3F44", "#F2EFE6"}));

    // Prestige is rounded to a whole number with halves going up, 24.5 to 25 and 98.5 to 99, and
    // may have an exponent. Colors gain a missing # and are put in upper case; blank fields take
    // the defaults.
    const struct {
        const char* prestige;
        const char* primary;
        const char* secondary;
        std::uint8_t want_prestige;
        const char* want_primary;
        const char* want_secondary;
    } cases[] = {
        {"98.5", "c4ced4", "#abcdef", 99, "#C4CED4", "#ABCDEF"}, {"0.4", "", "  ", 0, "#3A3F44", "#F2EFE6"},
        {"24.5", "#000000", "FFFFFF", 25, "#000000", "#FFFFFF"}, {"", "1a2B3c", "", 40, "#1A2B3C", "#F2EFE6"},
        {"1e1", "000000", "000000", 10, "#000000", "#000000"},
    };
    for (const auto& c : cases) {
        const Universe v = read_ok(
            with_line(2, fmt::format("AAA,School 0,Cats,Town,ST,40,-90,{},{},{}", c.prestige, c.primary, c.secondary)));
        EXPECT_EQ(v.programs[0].prestige, c.want_prestige) << c.prestige;
        EXPECT_EQ(v.programs[0].primary, c.want_primary);
        EXPECT_EQ(v.programs[0].secondary, c.want_secondary);
    }
}

// The range of prestige is tested before rounding: 99.4 and -0.2 are refused although they would
// round to 99 and 0. The text nan does read as a number, so it fails on the range and not as
// "isn't a number".
TEST(ImportUniverseFiles, ReportsEachProblemWithFileAndLine) {
    // Duplicate checks ignore letter case, but references don't: "school 0" repeats "School 0" and
    // aaa collides with AAA, yet programs in BBB don't find a conference listed as bbb.
    const struct {
        std::string programs;
        // No value means there is no conferences file, and the list is derived from the programs.
        // An empty text means the file exists but is empty, which is an error.
        std::optional<std::string> conferences;
        // An empty text means the input must be accepted, as for names of exactly 100 characters
        // beside those of 101.
        std::string want;
    } cases[] = {
        {"", std::nullopt, "programs.csv: the file is empty"},
        {"\n  \n\r\n", std::nullopt, "programs.csv: the file is empty"},
        {"\n\nschool,nickname,city,state,lat,lon\n", std::nullopt, "programs.csv, line 1: no \"conference\" column"},
        {"conference, school,nickname,city,state,lat,lon\n", std::nullopt,
         "programs.csv, line 1: no \"school\" column"},
        {"conference,school,nickname,city,state,lat\n", std::nullopt, "programs.csv, line 1: no \"lon\" column"},
        {with_line(3, "AAA,School 1,Cats,Town,ST,40,-90,high,#112233,#445566"), std::nullopt,
         "programs.csv, line 3: prestige \"high\" isn't a number"},
        {with_line(3, "AAA,School 1,Cats,Town,ST,40,-90, 99.4 ,#112233,#445566"), std::nullopt,
         "programs.csv, line 3: prestige runs 0–99"},
        {with_line(3, "AAA,School 1,Cats,Town,ST,40,-90,-0.2,#112233,#445566"), std::nullopt,
         "programs.csv, line 3: prestige runs 0–99"},
        {with_line(3, "AAA,School 1,Cats,Town,ST,40,-90,nan,#112233,#445566"), std::nullopt,
         "programs.csv, line 3: prestige runs 0–99"},
        {with_line(4, "AAA,School 2,Cats,Town,ST,north,-90"), std::nullopt,
         "programs.csv, line 4: latitude \"north\" isn't a number"},
        {with_line(4, "AAA,School 2,Cats,Town,ST,40"), std::nullopt,
         "programs.csv, line 4: longitude \"\" isn't a number"},
        {with_line(4, "AAA,School 2,Cats,Town,ST,40,-90,50,12345"), std::nullopt,
         "programs.csv, line 4: #12345 isn't a #rrggbb color"},
        {with_line(4, "AAA,School 2,Cats,Town,ST,40,-90,50,#112233,#GGGGGG"), std::nullopt,
         "programs.csv, line 4: #GGGGGG isn't a #rrggbb color"},
        {with_line(5, " ,School 3,Cats,Town,ST,40,-90"), std::nullopt, "programs.csv, line 5: missing conference"},
        {with_line(5, "AAA,,Cats,Town,ST,40,-90"), std::nullopt, "programs.csv, line 5: a program: missing school"},
        {with_line(5, "AAA,School 3,Cats,Town,,40,-90"), std::nullopt, "programs.csv, line 5: School 3: missing state"},
        {with_line(5, "AAA,School 3,Cats,Town,ST,91,-90"), std::nullopt,
         "programs.csv, line 5: School 3: location 91, -90 is off the map"},
        {with_line(5, "AAA,School 3,Cats,Town,ST,nan,-180.5"), std::nullopt,
         "programs.csv, line 5: School 3: location NaN, -180.5 is off the map"},
        {with_line(5, "AAA,School 3,Cats,Town,ST,-INF,0"), std::nullopt,
         "programs.csv, line 5: School 3: location -inf, 0 is off the map"},
        // A quoted field spanning lines moves the line of the next row.
        {with_line(2, "AAA,\"School\n0\",Cats,Town,ST,40,-90") + "AAA,Extra,Cats,Town,ST,99,0\n", std::nullopt,
         "programs.csv, line 11: Extra: location 99, 0 is off the map"},
        {eight_programs(), "", "conferences.csv: the file is empty"},
        {eight_programs(), "abbrev,title\n", "conferences.csv, line 1: no \"name\" column"},
        {eight_programs(), "abbrev,name\nAAA,Alpha\n\nBBB, \n",
         "conferences.csv, line 4: every conference needs an abbreviation and a name"},
        {eight_programs(), "abbrev,name\nABCDEFGHIJK,Long\n",
         "conferences.csv, line 2: ABCDEFGHIJK: abbreviations are 10 characters at most"},
        // Names are 100 characters at most (counted as characters); a school too long is not shown.
        {with_line(5, "AAA," + std::string(101, 's') + ",Cats,Town,ST,40,-90"), std::nullopt,
         "programs.csv, line 5: a school name is 100 characters at most"},
        {with_line(5, "AAA," + std::string(100, 's') + ",Cats,Town,ST,40,-90"), std::nullopt, ""},
        {with_line(5, "AAA,School 3," + std::string(101, 'c') + ",Town,ST,40,-90"), std::nullopt,
         "programs.csv, line 5: School 3: the nickname is 100 characters at most"},
        {with_line(5, "AAA,School 3,Cats,Town," + std::string(101, 't') + ",40,-90"), std::nullopt,
         "programs.csv, line 5: School 3: the state is 100 characters at most"},
        {with_line(5, "AAA,School 3,Cats," + text_of_chars(101) + ",ST,40,-90"), std::nullopt,
         "programs.csv, line 5: School 3: the city is 100 characters at most"},
        {with_line(5, "AAA,School 3,Cats," + text_of_chars(100) + ",ST,40,-90"), std::nullopt, ""},
        {eight_programs(), "abbrev,name\nAAA," + std::string(101, 'n') + "\nBBB,Beta\n",
         "conferences.csv, line 2: AAA: a conference name is 100 characters at most"},
        // Whole-universe problems carry neither file nor line.
        {eight_programs(), "abbrev,name\nAAA,Alpha\nbbb,Beta\n", "School 4 is in BBB, which isn't a conference"},
        {eight_programs() + "aaa,Extra,Cats,Town,ST,0,0\n", "abbrev,name\nAAA,Alpha\nBBB,Beta\naaa,Again\n",
         "two conferences use aaa"},
        {eight_programs() + "AAA,school 0,Dogs,Town,ST,0,0\n", std::nullopt, "school 0 is listed twice"},
        {with_line(9, "AAA,School 7,Cats,Town,ST,40,-90"), std::nullopt,
         "BBB has 3 programs; conferences need at least 4"},
        {kHeader, std::nullopt, "0 programs; a universe needs 8 to 512"},
        {with_line(9, ""), std::nullopt, "7 programs; a universe needs 8 to 512"},
    };
    for (const auto& c : cases) EXPECT_EQ(problem_text(c.programs, c.conferences), c.want) << c.programs;
}

TEST(ImportUniverseFiles, AUniverseNameIsAHundredCharactersAtMost) {
    EXPECT_EQ(problem_text(eight_programs(), std::nullopt, std::string(101, 'u')),
              "a universe name is 100 characters at most");
}

TEST(ImportUniverseFiles, ConferencesFileAndDerivedConferences) {
    // A conference no program names disappears; the others keep their file order and names.
    const Universe u = read_ok(eight_programs(), "abbrev,name\r\nZZZ,Unused\r\nBBB,Beta\r\nAAA,Alpha\r\n");
    // The file's order wins: BBB stays ahead of AAA although the programs name AAA first.
    EXPECT_EQ(u.conferences, (std::vector<Conference>{{"BBB", "Beta"}, {"AAA", "Alpha"}}));
    // Without a conferences file a long conference text fails the abbreviation check, without a file.
    std::string text = kHeader;
    // The rows stop after the longitude, so the remaining three columns are empty and take their
    // defaults.
    for (int i = 0; i < 8; ++i) text += fmt::format("Great Lakes League,S{},Cats,Town,ST,40,-90\n", i);
    // The text has 18 characters. It was taken from the programs, not from a line of
    // conferences.csv, so the message names no file.
    EXPECT_EQ(problem_text(text), "Great Lakes League: abbreviations are 10 characters at most");
}

TEST(ImportUniverseFiles, ProgramCountBounds) {
    const auto with_programs = [](int n) {
        std::string text = kHeader;
        // Alternating between two conferences gives four programs each at n = 8, the least
        // allowed, so the total count is the rule under test. Numbered schools avoid duplicates.
        for (int i = 0; i < n; ++i) text += fmt::format("C{},S{},Cats,Town,ST,40,-90\n", i % 2, i);
        return problem_text(text);
    };
    EXPECT_EQ(with_programs(8), "");
    // Both bounds are inclusive: 8 and 512 pass and 513 is refused.
    EXPECT_EQ(with_programs(512), "");
    EXPECT_EQ(with_programs(513), "513 programs; a universe needs 8 to 512");
}

// These records never pass through a CSV reader, so the validator itself has to catch bad colors,
// prestige and blank fields.
TEST(ValidateUniverse, ChecksRecordsFromTheInterface) {
    const Universe base = read_ok(eight_programs());
    const struct {
        std::function<void(Universe&)> change;
        std::string want;
    } cases[] = {
        {[](Universe& u) { u.naming.finals = "  "; },
         "naming.finals needs 1–100 characters without control characters"},
        {[](Universe& u) { u.naming.playoff = std::string(101, 'x'); },
         "naming.playoff needs 1–100 characters without control characters"},
        {[](Universe& u) { u.naming.gold_glove = "a\u0085b"; },
         "naming.gold_glove needs 1–100 characters without control characters"},
        {[](Universe& u) { u.name.clear(); }, "the universe needs a name"},
        {[](Universe& u) { u.programs[0].prestige = 100; }, "School 0: prestige runs 0–99"},
        {[](Universe& u) { u.programs[1].primary = "#12345"; }, "School 1: #12345 isn't a #rrggbb color"},
        {[](Universe& u) { u.programs[1].lon = 1e21; },
         "School 1: location 40.1, 1000000000000000000000 is off the map"},
        {[](Universe& u) { u.programs[2].nickname = ""; }, "School 2: missing nickname"},
        {[](Universe& u) { u.conferences[0].name = ""; }, "every conference needs an abbreviation and a name"},
        {[](Universe& u) { u.programs[3].conference = "aaa"; }, "School 3 is in aaa, which isn't a conference"},
        {[](Universe& u) {
             // An unused conference is an error here, whereas the importer drops one silently
             // before it validates.
             u.conferences.push_back({"CCC", "Gamma"});
         },
         "CCC has 0 programs; conferences need at least 4"},
        {[](Universe& u) {
             u.conferences.push_back({"CCC", "Gamma"});
             // The move leaves AAA with 3 programs and CCC with 1. Both are too small, and the
             // message is about AAA, which comes first in the list.
             u.programs[0].conference = "CCC";
         },
         "AAA has 3 programs; conferences need at least 4"},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps one change from carrying over into the next.
        Universe u = base;
        c.change(u);
        const auto problem = validate_universe(u);
        EXPECT_EQ(problem ? format_problem(*problem) : "", c.want);
        if (problem) {
            // Records have no source file, so the problem must not name one.
            EXPECT_FALSE(problem->file.has_value());
        }
    }
    Universe one = base;
    one.conferences.push_back({"CCC", "Gamma"});
    one.programs[0].conference = "CCC";
    // Brings AAA back to four programs after the move, so CCC with its single program is the one
    // conference left to report, in the singular. Appending an element of the same vector is
    // allowed by push_back.
    one.programs.push_back(one.programs[1]);
    // The copy needs its own name, or it would count as School 1 listed twice.
    one.programs.back().school = "School 9";
    EXPECT_EQ(validate_universe(one)->message, "CCC has 1 program; conferences need at least 4");
    // Ten characters in a non-ASCII abbreviation pass: characters are counted, not bytes.
    EXPECT_FALSE(validate_conference({"ÉÉÉÉÉÉÉÉÉÉ", "Accents"}).has_value());
}

// The parts are given in the order file, line, message; an absent part is left out together with
// its punctuation.
TEST(FormatProblem, ShowsWhatIsKnown) {
    EXPECT_EQ(format_problem({"programs.csv", 12, "m"}), "programs.csv, line 12: m");
    EXPECT_EQ(format_problem({"conferences.csv", std::nullopt, "m"}), "conferences.csv: m");
    EXPECT_EQ(format_problem({std::nullopt, std::nullopt, "m"}), "m");
}

}  // namespace
}  // namespace bt
