/*
 * Checks the path from bracket results to displayed pennants. bracket_pennants reduces rows to
 * marks of kind, year and an optional conference number, sort_pennants orders the full records,
 * and write_pennant turns one into JSON. Marks carry no school or colors; those exist only in the
 * Pennant records that the later two work on.
 */
#include "engine/career/pennant.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bt {
namespace {

using Marks = std::vector<PennantMark>;
constexpr auto kNational = PennantKind::National;
constexpr auto kCws = PennantKind::Cws;
constexpr auto kTournament = PennantKind::Tournament;

// The "cws" and "final" rows of a year fold into one mark, National if the final was won and Cws
// otherwise, whichever row comes first. A conference row counts only when it was won and its last
// flag is set. Its conference is the bracket number divided by ten without remainder, so 70 and 71
// both give 7. In the last case the series marks come out by ascending year, although their rows
// run 2032 then 2030.
TEST(BracketPennants, OneSeriesPennantPerYearAndTitlesOnlyFromDecidingBrackets) {
    const struct {
        const char* name;
        std::vector<BracketAppearance> brackets;
        Marks marks;
    } cases[] = {
        {"won the final, cws row first",
         {{2030, "cws", false, 1, false}, {2030, "final", true, 1, false}},
         {{kNational, 2030, {}}}},
        {"won the final, final row first",
         {{2030, "final", true, 1, false}, {2030, "cws", true, 1, false}},
         {{kNational, 2030, {}}}},
        {"lost the final", {{2030, "cws", true, 1, false}, {2030, "final", false, 1, false}}, {{kCws, 2030, {}}}},
        {"out in the series", {{2031, "cws", false, 2, false}}, {{kCws, 2031, {}}}},
        {"conference final won: number 70 names conference 7",
         {{2030, "conference", true, 71, false}, {2030, "conference", true, 70, true}},
         {{kTournament, 2030, 7}}},
        {"a pool won but the final lost",
         {{2030, "conference", true, 71, false}, {2030, "conference", false, 70, true}},
         {}},
        {"the single bracket of a conference without a final",
         {{2030, "conference", true, 71, true}},
         {{kTournament, 2030, 7}}},
        {"regionals and supers give nothing",
         {{2030, "regional", true, 3, false}, {2030, "super", true, 2, false}},
         {}},
        {"tournaments in row order, then the series by year",
         {{2032, "cws", false, 1, false},
          {2031, "conference", true, 30, true},
          {2030, "final", true, 1, false},
          {2029, "conference", true, 31, true}},
         {{kTournament, 2031, 3}, {kTournament, 2029, 3}, {kNational, 2030, {}}, {kCws, 2032, {}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(bracket_pennants(c.brackets), c.marks) << c.name;
}

// Kinds rank National, Cws, Tournament, Conference. B was gathered before A for National 2030 and
// must stay ahead, so the sort has to be stable and must not fall back on school names.
TEST(SortPennants, ByKindThenNewestFirstKeepingTheGatheredOrderOfTies) {
    // Only kind, year and school vary; the three optional fields stay empty.
    const auto pennant = [](PennantKind kind, std::int64_t year, const char* school) {
        return Pennant{"Series", kind, year, school, "Nick", std::nullopt, std::nullopt, std::nullopt};
    };
    std::vector<Pennant> pennants{
        pennant(PennantKind::Conference, 2031, "A"),
        pennant(kCws, 2029, "A"),
        pennant(kNational, 2030, "B"),
        pennant(kTournament, 2031, "A"),
        pennant(kNational, 2030, "A"),
        pennant(kNational, 2032, "C"),
    };
    sort_pennants(pennants);
    std::vector<std::pair<std::int64_t, std::string>> order;
    for (const Pennant& p : pennants) order.emplace_back(p.year, p.school);
    const std::vector<std::pair<std::int64_t, std::string>> expected{{2032, "C"}, {2030, "B"}, {2030, "A"},
                                                                     {2029, "A"}, {2031, "A"}, {2031, "A"}};
    EXPECT_EQ(order, expected);
    // The last two entries share year 2031 and school A, so the pairs above cannot tell them apart
    // and the kinds are checked separately.
    EXPECT_EQ(pennants[4].kind, kTournament);
    EXPECT_EQ(pennants[5].kind, PennantKind::Conference);
}

// Comparing the dumped text pins the key order as well as the values. An absent color is written
// as null, so the key is present in either case.
TEST(WritePennant, KeysInOrderWithNulls) {
    const Pennant p{"College World Series", kTournament, 2030, "North State", "Owls", "EC", "#112233", std::nullopt};
    EXPECT_EQ(write_pennant(p).dump(),
              R"({"series_name":"College World Series","kind":"tournament","year":2030,"school":"North State",)"
              R"("nickname":"Owls","conference":"EC","primary_color":"#112233","secondary_color":null})");
}

}  // namespace
}  // namespace bt
