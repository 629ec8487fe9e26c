/*
 * Checks the path from season lines to ranked leader tables, and the merging of seasons into
 * career lines that feed the same ranking. rank_leaders takes the lines, a choice of tables and a
 * look-up that supplies names, and returns batting and pitching tables separately. Most tests vary
 * hits over a fixed 100 at-bats, so the batting average gives a known order. The career tests then
 * check sums, the choice of program, counter limits and the text for a span of years.
 */
#include "engine/records/leaders.hpp"

#include <gtest/gtest.h>

#include <map>

namespace bt::records {
namespace {

constexpr std::int64_t kYear = 2030;

// A qualified season line of a hitter with `h` hits in 100 at-bats.
LeaderLine hitter(std::int64_t player, std::uint32_t h, std::int64_t program = 1, std::int64_t year = kYear) {
    LeaderLine line;
    line.player_id = player;
    line.program_id = program;
    line.first_year = year;
    line.last_year = year;
    // Counters not named here are zero. With 100 at-bats, h reads directly as the average: 40 hits
    // are 0.400.
    line.batting = {.g = 30, .pa = 100, .ab = 100, .h = h};
    const Thresholds t = season_thresholds(30);
    line.pa_needed = t.pa_needed;
    line.outs_needed = t.outs_needed;
    return line;
}

// Identifies any pair it is asked about, so no row drops out for lack of a name unless a test
// wraps this look-up.
IdentityLookup everyone() {
    return [](std::int64_t player, std::int64_t program) {
        return std::optional<LeaderIdentity>(
            {"Player " + std::to_string(player), Position::SS, "School " + std::to_string(program)});
    };
}

// The reference points into `tables`, so the caller must keep the result of rank_leaders in a
// variable; passing a temporary would leave it dangling. A missing table throws, which fails the
// test instead of reading past the end.
const LeaderTable& table(const LeaderTables& tables, std::string_view stat, bool pitching = false) {
    for (const LeaderTable& t : pitching ? tables.pitching : tables.batting) {
        if (t.stat == stat) return t;
    }
    throw std::runtime_error("no table");
}

std::vector<std::pair<std::uint64_t, std::int64_t>> ranks_and_players(const LeaderTable& t) {
    std::vector<std::pair<std::uint64_t, std::int64_t>> out;
    for (const LeaderRow& r : t.rows) out.emplace_back(r.rank, r.player_id);
    return out;
}

using Ranks = std::vector<std::pair<std::uint64_t, std::int64_t>>;

TEST(Leaders, EveryTableIsPresentEvenWithoutLines) {
    const LeaderTables tables = rank_leaders({}, StatChoice::all(), everyone());
    EXPECT_EQ(tables.batting.size(), 16U);
    EXPECT_EQ(tables.pitching.size(), 12U);
    for (const auto& t : tables.batting) EXPECT_TRUE(t.rows.empty()) << t.stat;
}

TEST(Leaders, EqualValuesShareARankAndTheNextTakesItsPlace) {
    const std::vector<LeaderLine> lines{hitter(7, 30), hitter(5, 40), hitter(3, 40), hitter(9, 25)};
    const LeaderTables tables = rank_leaders(lines, StatChoice::all(), everyone());
    // Players 3 and 5 share rank 1 at 0.400 and are listed by player id, not in input order. Rank
    // 2 is skipped, so player 7 is third.
    EXPECT_EQ(ranks_and_players(table(tables, "AVG")), (Ranks{{1, 3}, {1, 5}, {3, 7}, {4, 9}}));
    const LeaderRow& first = table(tables, "AVG").rows[0];
    EXPECT_EQ(first, (LeaderRow{1, 100, 0, 3, "Player 3", Position::SS, 1, "School 1", "2030", 0.4}));
}

TEST(Leaders, LowerIsBetterRanksTheSmallestFirst) {
    std::vector<LeaderLine> lines;
    for (std::int64_t p = 1; p <= 3; ++p) {
        LeaderLine line = hitter(p, 0);
        line.batting = {};
        // Earned runs are 9, 6 and 3 over 90 outs, or 30 innings, so the ERAs are 2.70, 1.80 and
        // 0.90 and the last player leads.
        line.pitching = {.outs = 90, .er = static_cast<std::uint32_t>(12 - 3 * p)};
        lines.push_back(line);
    }
    const LeaderTables tables = rank_leaders(lines, StatChoice::all(), everyone());
    EXPECT_EQ(ranks_and_players(table(tables, "ERA", true)), (Ranks{{1, 3}, {2, 2}, {3, 1}}));
    EXPECT_EQ(ranks_and_players(table(tables, "SO", true)), Ranks{});  // no strikeouts, no row
}

// Nine players with 49 down to 41 hits fill ranks 1 to 9, then two tie for tenth. The full set of
// tables cuts at ten rows and keeps the lower id, while the board of a single stat shows both,
// each at rank 10.
TEST(Leaders, TheTopTenStopAtTheTenthPlace) {
    std::vector<LeaderLine> lines;
    for (std::int64_t p = 1; p <= 9; ++p) lines.push_back(hitter(p, 50 - static_cast<std::uint32_t>(p)));
    lines.push_back(hitter(10, 20));
    lines.push_back(hitter(11, 20));  // tied with the tenth
    const LeaderTables all = rank_leaders(lines, StatChoice::all(), everyone());
    const LeaderTable& avg = table(all, "AVG");
    ASSERT_EQ(avg.rows.size(), 10U);
    EXPECT_EQ(avg.rows.back().player_id, 10);
    const LeaderTables board = rank_leaders(lines, StatChoice::one("AVG", false), everyone());
    ASSERT_EQ(board.batting.size(), 1U);
    EXPECT_TRUE(board.pitching.empty());
    EXPECT_EQ(board.batting[0].rows.size(), 11U);
    EXPECT_EQ(board.batting[0].rows.back().rank, 10U);
}

// Ranks are settled before identities are applied: player 2 disappears from the rows, yet the next
// two stay at rank 3 instead of moving up.
TEST(Leaders, ACandidateWithoutIdentityKeepsItsPlace) {
    const std::vector<LeaderLine> lines{hitter(1, 40), hitter(2, 35), hitter(3, 30), hitter(4, 30)};
    std::map<std::pair<std::int64_t, std::int64_t>, int> asked;
    const IdentityLookup lookup = [&](std::int64_t player, std::int64_t program) {
        // Counts the look-ups per player and program. The same players appear in several tables,
        // so asking again for each table would push a count above 1.
        ++asked[{player, program}];
        return player == 2 ? std::nullopt : everyone()(player, program);
    };
    const LeaderTables tables = rank_leaders(lines, StatChoice::all(), lookup);
    EXPECT_EQ(ranks_and_players(table(tables, "AVG")), (Ranks{{1, 1}, {3, 3}, {3, 4}}));
    for (const auto& [pair, count] : asked) EXPECT_EQ(count, 1) << pair.first;  // one look-up per pair
}

TEST(Leaders, TheBoardOfOneEntry) {
    const std::vector<LeaderLine> lines{hitter(1, 40)};
    // Codes match by exact case and by side: "avg" and a batting "ERA" give no table on either
    // side, while WAR exists on both and the flag picks one.
    const struct {
        const char* code;
        bool pitching;
        std::size_t batting;
        std::size_t pitching_tables;
    } cases[] = {
        {"avg", false, 0, 0}, {"ERA", false, 0, 0}, {"WAR", false, 1, 0}, {"WAR", true, 0, 1}, {"AVG", false, 1, 0},
    };
    for (const auto& c : cases) {
        const LeaderTables t = rank_leaders(lines, StatChoice::one(c.code, c.pitching), everyone());
        EXPECT_EQ(t.batting.size(), c.batting) << c.code << c.pitching;
        EXPECT_EQ(t.pitching.size(), c.pitching_tables) << c.code << c.pitching;
    }
}

TEST(Leaders, ATwoWayPlayerShowsTheSameWarOnBothSides) {
    LeaderLine line = hitter(1, 30);
    line.pitching = {.outs = 60};
    line.value.war = 1.75;
    const LeaderTables tables = rank_leaders(std::vector{line}, StatChoice::all(), everyone());
    const LeaderRow& batting = table(tables, "WAR").rows.at(0);
    const LeaderRow& pitching = table(tables, "WAR", true).rows.at(0);
    EXPECT_EQ(batting.value, 1.75);
    EXPECT_EQ(pitching.value, 1.75);
    EXPECT_EQ(pitching.pa, 100U);  // the whole line's sample, whatever the entry
    EXPECT_EQ(pitching.outs, 60U);
}

// The three lines tie on value and on player, so all have rank 1 and the order comes from the
// later keys: 2029 first, then programs 8 and 9 within 2031. The input runs the other way.
TEST(Leaders, EqualValuesOfOnePlayerOrderByYearThenProgram) {
    const std::vector<LeaderLine> lines{hitter(4, 30, 9, 2031), hitter(4, 30, 8, 2031), hitter(4, 30, 7, 2029)};
    const LeaderTables tables = rank_leaders(lines, StatChoice::all(), everyone());
    const LeaderTable& avg = table(tables, "AVG");
    std::vector<std::pair<std::int64_t, std::int64_t>> order;
    for (const LeaderRow& r : avg.rows) order.emplace_back(r.program_id, r.rank);
    EXPECT_EQ(order, (std::vector<std::pair<std::int64_t, std::int64_t>>{{7, 1}, {8, 1}, {9, 1}}));
}

TEST(CareerLines, SumsEverySeasonOfAPlayer) {
    LeaderLine a = hitter(5, 30, 1, 2024);
    a.pitching = {.outs = 150, .so = 40, .hr = 5};
    // fip_base holds the league constant multiplied by innings, that is outs / 3, so seasons can
    // simply be added. Here it is 150, and 450 for the other season.
    a.fip_base = 150 * 3.0 / 3;  // a league constant of 3.0
    a.value = {1, 2, 3, 4, 5, 6};
    LeaderLine b = hitter(5, 50, 2, 2027);
    b.pitching = {.outs = 300, .so = 90, .hr = 6};
    b.fip_base = 300 * 4.5 / 3;  // 4.5
    b.value = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    const LeaderLine other = hitter(3, 10, 4, 2026);
    // The later season goes in first and another player sits between the two, so the merge can't
    // rely on sorted or adjacent input. The careers come out ordered by player id.
    const std::vector<LeaderLine> careers = merge_career_lines(std::vector{b, other, a});
    ASSERT_EQ(careers.size(), 2U);
    EXPECT_EQ(careers[0].player_id, 3);
    const LeaderLine& c = careers[1];
    EXPECT_EQ(c.program_id, 2);  // his latest season's
    EXPECT_EQ(c.first_year, 2024);
    EXPECT_EQ(c.last_year, 2027);
    EXPECT_EQ(c.batting.h, 80U);
    EXPECT_EQ(c.batting.pa, 200U);
    EXPECT_EQ(c.pitching.outs, 450U);
    EXPECT_EQ(c.value, (PlayerValue{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
    EXPECT_EQ(c.pa_needed, 300.0);
    EXPECT_EQ(c.outs_needed, 300.0);
    // Each season's constant weighs by its innings: (150 x 3.0 + 300 x 4.5) / 450 = 4.0.
    const auto fip = evaluate_stat(*find_stat_entry("FIP", true), c);
    ASSERT_TRUE(fip);
    // The 11 home runs and 130 strikeouts give 3 x (143 - 260) / 450 = -0.78, so the career FIP is
    // 3.22.
    EXPECT_DOUBLE_EQ(*fip, 3.0 * (13.0 * 11 - 2.0 * 130) / 450 + 4.0);
    const LeaderTables tables = rank_leaders(careers, StatChoice::all(), everyone());
    // His 80 hits lead this table although his 200 plate appearances are short of the 300 set in
    // pa_needed, so a counting stat doesn't require them.
    const LeaderRow& row = table(tables, "H").rows.at(0);
    EXPECT_EQ(row.years, "2024\u201327");
}

// Program 12 has the largest id but belongs to 2026, so the year decides first and the id only
// breaks the tie within 2027. The reversed input shows that the order of the seasons has no
// influence.
TEST(CareerLines, TwoProgramsInTheLatestYearTakeTheLargerId) {
    const std::vector<LeaderLine> seasons{hitter(5, 30, 9, 2027), hitter(5, 30, 4, 2027), hitter(5, 30, 12, 2026)};
    EXPECT_EQ(merge_career_lines(seasons).at(0).program_id, 9);
    const std::vector<LeaderLine> reversed{seasons.rbegin(), seasons.rend()};
    EXPECT_EQ(merge_career_lines(reversed).at(0).program_id, 9);
}

TEST(CareerLines, CountersAreHeldAtTheirLimit) {
    LeaderLine a = hitter(5, 30);
    a.batting.pa = 4000000000U;
    LeaderLine b = a;
    // The sum of 8,000,000,000 doesn't fit in 32 bits and would wrap to a smaller number; it stops
    // at 4,294,967,295 instead. Other counters of the same line still add normally, as the 60 hits
    // show.
    const LeaderLine c = merge_career_lines(std::vector{a, b}).at(0);
    EXPECT_EQ(c.batting.pa, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(c.batting.h, 60U);
}

TEST(YearsText, OneYearOrARange) {
    const struct {
        std::int64_t first;
        std::int64_t last;
        const char* text;
    } cases[] = {
        {2027, 2027, "2027"}, {2024, 2027, "2024\u201327"}, {2009, 2010, "2009\u201310"}, {2098, 2103, "2098\u201303"},
        {-5, -5, "-5"},       {-5, -1, "-5\u201399"},
    };
    for (const auto& c : cases) EXPECT_EQ(years_text(c.first, c.last), c.text) << c.first << " " << c.last;
}

}  // namespace
}  // namespace bt::records
