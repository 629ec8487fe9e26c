// Each rule of the long run finds the breach it is about: a new save keeps the rule, the same save
// with one fault written into it breaks it, and the breach names the program or player at fault.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/acceptance/league_invariants.hpp"
#include "tests/support/new_save.hpp"

namespace bt::test {
namespace {

using Rule = std::function<Breaches(db::Connection&, std::int64_t year)>;

// One row of the table test: the rule to call, the SQL that should break it and the text that
// proves the right breach was found.
struct FaultCase {
    const char* name;
    Rule rule;
    const char* fault;     // statements that break the rule
    const char* expected;  // a part of the first breach
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// Programs 3 and 4 and the first rostered player of program 4.
constexpr const char* kPlayerOf4 = "(SELECT MIN(id) FROM players WHERE program_id = 4 AND status = 'rostered')";

// Puts the subquery kPlayerOf4 in place of each PLAYER in a statement. The search starts again
// from the front after a replacement and still ends, because the inserted text has "players" in
// small letters and find is case-sensitive.
std::string with_player(const char* sql) {
    std::string text = sql;
    const std::string marker = "PLAYER";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker))
        text.replace(at, marker.size(), kPlayerOf4);
    return text;
}

// PLAYER is looked up anew by each statement, so order matters in card_of_a_departed: were the
// player departed first, the insert would pick the next rostered one. The fifth-year fault sets
// the class to year - 5, which the rule reports as season 5. The signing is written for year - 1,
// so its rule is asked about that year too. The integrity case turns foreign keys off, since the
// insert would otherwise be refused.
const FaultCase kFaults[] = {
    {"over_limit", [](db::Connection& c, std::int64_t) { return rosters_over_limit(c); },
     "UPDATE programs SET roster_limit = roster_limit - 1 WHERE id = 3", "program 3 ("},
    {"not_filled", [](db::Connection& c, std::int64_t) { return rosters_not_filled(c); },
     "UPDATE programs SET roster_limit = roster_limit + 1 WHERE id = 3", "program 3 ("},
    {"no_pitchers", [](db::Connection& c, std::int64_t) { return programs_unable_to_field(c); },
     "UPDATE players SET status = 'departed' WHERE program_id = 3 AND position IN ('SP', 'RP')", "program 3 ("},
    {"no_hitters", [](db::Connection& c, std::int64_t) { return programs_unable_to_field(c); },
     "UPDATE players SET status = 'departed' WHERE program_id = 3 AND position NOT IN ('SP', 'RP')", "program 3 ("},
    {"fifth_year", [](db::Connection& c, std::int64_t year) { return classes_out_of_range(c, year); },
     "UPDATE players SET hs_class = (SELECT year - 5 FROM game) WHERE id = PLAYER", "season 5"},
    {"card_of_another", [](db::Connection& c, std::int64_t) { return cards_naming_others(c); },
     "INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (3, 'closer', 0, PLAYER)", "program 3 ("},
    {"card_of_a_departed", [](db::Connection& c, std::int64_t) { return cards_naming_others(c); },
     "INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (4, 'closer', 0, PLAYER); "
     "UPDATE players SET status = 'departed' WHERE id = PLAYER",
     "departed at program 4"},
    {"depth_of_another", [](db::Connection& c, std::int64_t) { return depth_charts_naming_others(c); },
     "INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (3, 'C', PLAYER, 0)",
     "program 3 ("},
    {"commitment_of_another", [](db::Connection& c, std::int64_t) { return commitments_naming_others(c); },
     "INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (PLAYER, 3, 2000, 1)", "program 3 ("},
    {"signing_not_rostered", [](db::Connection& c, std::int64_t year) { return signings_not_rostered(c, year - 1); },
     "INSERT INTO commitments (recruit_id, program_id, year, wave) SELECT PLAYER, 3, year - 1, 1 FROM game",
     "rostered at program 4"},
    {"integrity", [](db::Connection& c, std::int64_t) { return database_damaged(c); },
     "PRAGMA foreign_keys = 0; INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (PLAYER, "
     "99999, 2000, 1); PRAGMA foreign_keys = 1",
     "table commitments"},
};

class BrokenRule : public ::testing::TestWithParam<FaultCase> {};

// The cases do not affect each other, as each run makes a save of its own.
TEST_P(BrokenRule, IsFoundAndNamed) {
    NewSave save;
    db::Connection& db = save.db();
    const std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    const FaultCase& fault = GetParam();
    // The rule has to hold before the fault is written, or the breach found afterwards would prove
    // nothing about the fault.
    EXPECT_EQ(fault.rule(db, year), Breaches{}) << "a new save";
    db.execute_script(with_player(fault.fault));
    const Breaches found = fault.rule(db, year);
    // This has to be an ASSERT: front() below is undefined on an empty list.
    ASSERT_FALSE(found.empty());
    // The expected text "program 3 (" includes the bracket, so that program 30 or 13 does not
    // match it.
    EXPECT_NE(found.front().find(fault.expected), std::string::npos) << found.front();
}

// The names become part of the test names, so they must be unique and hold nothing but letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenRule, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A new save's first season has its schedule and nothing played: every program is short.
TEST(UnplayedYear, BreaksTheSeasonAndPostseasonRules) {
    // With no score entered each program gives exactly one breach. The exact count also shows that
    // the new schedule has no pair meeting twice on a day, as such a pair would add another. No
    // bracket exists yet, so the missing champion is the one postseason breach.
    NewSave save;
    db::Connection& db = save.db();
    const std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    const std::int64_t programs = db.query_value<std::int64_t>("SELECT COUNT(*) FROM programs");
    EXPECT_EQ(std::ssize(regular_season_not_played(db, year, 56)), programs);
    EXPECT_EQ(postseason_not_decided(db, year), Breaches{"0 national champions"});
}

// The snapshots are compared for season 2028. The class of 2027 is then in its first season and
// passes as a newcomer, while the class of 2026 is in its second and does not. Player 2 is absent
// from the last two cases, and their count of 1 shows that leaving is no breach.
TEST(ClassesMovedOn, AStayerIsOneClassOnAndANewcomerAFreshman) {
    const RosterPlaces before{{1, {3, 2025}}, {2, {3, 2026}}};
    struct Case {
        const char* what;
        RosterPlaces now;
        std::size_t breaches;
    };
    const Case cases[] = {
        {"kept", {{1, {3, 2025}}, {2, {3, 2026}}, {5, {4, 2027}}}, 0},
        {"a stayer's class rewritten", {{1, {3, 2026}}, {2, {3, 2026}}}, 1},
        {"a stayer at another program", {{1, {4, 2025}}}, 1},
        {"a newcomer in his second season", {{1, {3, 2025}}, {6, {4, 2026}}}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(classes_not_moved_on(before, c.now, 2028).size(), c.breaches) << c.what;
}

}  // namespace
}  // namespace bt::test
