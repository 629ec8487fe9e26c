// A whole season through the command interface, from a new save: the regular season week by week,
// then the postseason round by round up to the national champion, with league-wide checks of what
// was stored.

#include <sstream>

#include <gtest/gtest.h>

#include "app/game/save_readers.hpp"
#include "app/season/managed_game.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

// Plays a new save through the app's commands and then reads its tables directly to check what was
// stored. The fixture chooses a program and advances into the regular season before each test. The
// tests then repeat sim until the stored schedule or champion says they are done, and finish with
// the same league-wide consistency check. The helper here adds up one side's comma-separated
// innings, so "0,2,1" gives 3 and an empty string gives 0, while a field that does not start with
// a number makes std::stoll throw.
std::int64_t runs_of(const std::string& innings) {
    std::int64_t total = 0;
    std::stringstream in(innings);
    for (std::string inning; std::getline(in, inning, ',');) total += std::stoll(inning);
    return total;
}

// Members are initialised in the order they are declared: db refers into save, and year is read
// through db, so neither may move above what it uses.
struct SeasonAcceptance : ::testing::Test {
    test::NewSave save;
    db::Connection& db = save.db();
    std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");

    void SetUp() override {
        const Answer chosen = save.choose_program(12);
        ASSERT_TRUE(chosen.ok) << chosen.value;
        advance();
        // A failed assertion inside advance() only returns from advance(), so the phase is checked
        // here to stop a test whose season never started.
        ASSERT_EQ(db.query_value<std::string>("SELECT phase FROM game WHERE id = 1"), "regular_season");
    }

    void advance() {
        const Answer answer = save("advance");
        ASSERT_TRUE(answer.ok) << answer.value;
    }
    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns an Answer.
    Answer sim(const char* scope) {
        Answer answer = save("sim", {{"scope", scope}});
        EXPECT_TRUE(answer.ok) << scope << ": " << answer.value;
        return answer;
    }
    // Binds the season's year as ?1, so a query passed here has to use that parameter.
    std::int64_t count(std::string_view sql) { return db.query_value<std::int64_t>(sql, year); }

    // Every game of the year played, won by one side, with box lines that add up to its line score.
    void expect_every_game_played_and_consistent() {
        EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NULL"), 0);
        // In SQL a comparison with NULL is not true, so an unplayed game would pass this tie check
        // unnoticed. The NULL count above covers it.
        EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE year = ?1 AND home_runs = away_runs"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM games g WHERE year = ?1 AND (SELECT COUNT(*) FROM pitching_lines p "
                        "WHERE p.game_id = g.id AND p.seq = 0) <> 2"),
                  0);
        // Each program's wins and losses make up its games played.
        EXPECT_EQ(count("SELECT COUNT(*) FROM programs p WHERE "
                        "(SELECT COUNT(*) FROM games g WHERE g.year = ?1 AND ((g.home_id = p.id AND g.home_runs > "
                        "g.away_runs) OR (g.away_id = p.id AND g.away_runs > g.home_runs))) + "
                        "(SELECT COUNT(*) FROM games g WHERE g.year = ?1 AND ((g.home_id = p.id AND g.home_runs < "
                        "g.away_runs) OR (g.away_id = p.id AND g.away_runs < g.home_runs))) <> "
                        "(SELECT COUNT(*) FROM games g WHERE g.year = ?1 AND p.id IN (g.home_id, g.away_id))"),
                  0);
        std::int64_t checked = 0;
        // COALESCE makes a side with no batting lines count as 0 runs instead of NULL.
        for (const auto& row : db.query("SELECT g.linescore, g.away_runs, g.home_runs, "
                                        "(SELECT COALESCE(SUM(r), 0) FROM batting_lines b WHERE b.game_id = g.id AND "
                                        "b.program_id = g.away_id), "
                                        "(SELECT COALESCE(SUM(r), 0) FROM batting_lines b WHERE b.game_id = g.id AND "
                                        "b.program_id = g.home_id) "
                                        "FROM games g WHERE g.year = ?1",
                                        year)) {
            const auto [linescore, away, home, away_box, home_box] =
                row.as<std::string, std::int64_t, std::int64_t, std::int64_t, std::int64_t>();
            // The away innings stand before the bar and the home innings after it: "0,1,0|2,0,0"
            // is 1 run for the away side and 2 for the home side.
            const auto bar = linescore.find('|');
            ASSERT_NE(bar, std::string::npos) << linescore;
            ASSERT_EQ(runs_of(linescore.substr(0, bar)), away) << linescore;
            ASSERT_EQ(runs_of(linescore.substr(bar + 1)), home) << linescore;
            ASSERT_EQ(away_box, away) << linescore;
            ASSERT_EQ(home_box, home) << linescore;
            ++checked;
        }
        // Without this, a year with no games would pass, since the loop above would check nothing.
        EXPECT_GT(checked, 0);
    }
};

TEST_F(SeasonAcceptance, TheRegularSeasonWeekByWeek) {
    // Counted before any sim, so the comparison at the end shows that playing the season neither
    // added nor dropped games.
    const std::int64_t scheduled = count("SELECT COUNT(*) FROM games WHERE year = ?1");
    int weeks = 0;
    // The cap of 30 ends the loop if a sim stops making progress; weeks would then be 30 and fail
    // the check for 14.
    while (load_next_day(db, year) && weeks < 30) {
        sim("week");
        ++weeks;
    }
    EXPECT_EQ(weeks, 14);
    EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE year = ?1"), scheduled);
    expect_every_game_played_and_consistent();
    const Answer state = save("game_state");
    EXPECT_TRUE(state.value["can_advance"].get<bool>());
}

TEST_F(SeasonAcceptance, ThePhaseThenRoundByRoundToTheNationalChampion) {
    sim("phase");
    EXPECT_FALSE(load_next_day(db, year));

    advance();
    ASSERT_EQ(db.query_value<std::string>("SELECT phase FROM game WHERE id = 1"), "postseason");

    int rounds = 0;
    while (!load_champion_id(db, year) && rounds < 20) {
        // Read before the sim, because once the round is played the next unplayed stage is no
        // longer the one to check.
        const std::optional<std::string> stage = next_unplayed_stage(db, year);
        ASSERT_TRUE(stage) << "nothing left to play and no champion";
        sim("round");
        // One round has to settle every bracket of its stage, not just one day of it.
        EXPECT_EQ(
            db.query_value<std::int64_t>(
                "SELECT COUNT(*) FROM brackets WHERE year = ?1 AND stage = ?2 AND champion_id IS NULL", year, *stage),
            0)
            << *stage;
        ++rounds;
    }
    EXPECT_TRUE(load_champion_id(db, year));
    EXPECT_EQ(count("SELECT COUNT(*) FROM brackets WHERE year = ?1 AND stage = 'final' AND champion_id IS NOT NULL"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM brackets WHERE year = ?1 AND champion_id IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM games g JOIN brackets b ON b.id = g.bracket_id "
                    "WHERE g.year = ?1 AND b.champion_id IS NOT NULL AND g.home_runs IS NULL"),
              0);
    expect_every_game_played_and_consistent();

    const Answer state = save("game_state");
    EXPECT_TRUE(state.value["can_advance"].get<bool>());
    EXPECT_NE(state.value["standing"], "alive");
    // Nothing is left: a further round plays nothing and still answers.
    EXPECT_TRUE(sim("round").ok);
}

}  // namespace
}  // namespace bt
