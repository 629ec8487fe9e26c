/*
 * Checks the season_preview command for a user's team with a full roster, one opponent and four
 * open games. The fixture sets up that state, and each test changes one part of it before calling
 * the command: the chosen program, last season's archived player rows or the opponent's
 * conference. The answer is compared with fixed values and, for the projection, with a simulation
 * run directly on the same database.
 */
#include "app/preview/season_preview_build.hpp"

#include <gtest/gtest.h>

#include "app/game/game_row.hpp"
#include "app/lineup/team_strengths.hpp"
#include "app/preview/season_odds.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// The user's program 1 fields a full team (players 100-115, sophomores in 2030) against program 2
// (players 200-215) in a three-game home series and a single road game.
class SeasonPreviewTest : public test::SaveFixture {
protected:
    void SetUp() override {
        test::insert_team(db, 1, 100);
        test::insert_team(db, 2, 200);
        db.execute("UPDATE game SET user_program_id = 1 WHERE id = 1");
        // Three days in a row against one opponent make a single series, and the game on day 8 at
        // program 2 makes another. The schedule therefore has two entries for four games.
        for (std::int32_t day = 0; day < 3; ++day) test::add_game(db, {.home_id = 1, .away_id = 2, .day = day});
        test::add_game(db, {.home_id = 2, .away_id = 1, .day = 8});
    }

    // Returns the whole Answer, not just its value, so that refusals can be checked as well.
    Answer preview() { return test::call(ctx, "season_preview"); }
};

TEST_F(SeasonPreviewTest, RefusedWithoutAProgramOrARoster) {
    struct Case {
        const char* user_program;
        const char* error;
    };
    // The program is given as SQL text so that NULL can be written like a number. Program 3 exists
    // but was given no players, which leads to the second refusal.
    for (const Case& c : {Case{"NULL", "choose a program first"}, Case{"3", "no roster"}}) {
        db.execute(std::string("UPDATE game SET user_program_id = ") + c.user_program + " WHERE id = 1");
        EXPECT_EQ(test::error_of(preview()), c.error) << c.user_program;
    }
}

TEST_F(SeasonPreviewTest, AnswersEveryKeyWithTheProjectionOfTheSameState) {
    const Answer answer = preview();
    ASSERT_TRUE(answer.ok) << test::error_of(answer);
    const OrderedJson& p = answer.value;
    // Collected in the order of the answer, so a key that is added, dropped or moved fails the
    // comparison.
    std::vector<std::string> keys;
    for (const auto& [key, value] : p.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "year",           "school",     "conference", "poll_rank",     "conf_poll_rank",   "conf_size",
                  "power",          "power_rank", "units",      "projection",    "conference_table", "last",
                  "last_poll_rank", "schedule",   "sos_rank",   "home_games",    "away_games",       "ranked_series",
                  "returning",      "newcomers",  "departures", "war_returning", "lineup",           "staff",
                  "breakouts",      "outlook"}));
    EXPECT_EQ(p["school"], "North State");
    EXPECT_EQ(p["conference"], "EC");
    // No preseason ranking is stored here, so the national rank is null. The place within the
    // conference is still given, and the first outlook sentence has to cope with both.
    EXPECT_TRUE(p["poll_rank"].is_null());
    EXPECT_EQ(p["conf_poll_rank"], 1);
    // There is no season row of 2029 and no player line from it, so last season's record and the
    // returning WAR are null and not zero.
    EXPECT_TRUE(p["last"].is_null());
    EXPECT_TRUE(p["war_returning"].is_null());
    EXPECT_EQ(p["home_games"], 3);
    EXPECT_EQ(p["away_games"], 1);
    ASSERT_EQ(p["schedule"].size(), 2U);
    EXPECT_EQ(p["schedule"][0]["days"].size(), 3U);
    EXPECT_EQ(p["lineup"].size(), 9U);
    EXPECT_EQ(p["lineup"][0]["player"]["line"], "Did not play");
    EXPECT_EQ(p["staff"][0]["slot"], "Fri");
    EXPECT_EQ(p["outlook"][0], "Unranked in the preseason poll, picked 1st in the EC.");

    const GameRow game = load_game_row(db);
    // Runs the simulation again from the same rows. Equal state gives equal numbers, so the
    // projections can be compared exactly, without a tolerance.
    const ProjectionMap projections = simulate_season_odds(db, game, load_team_strengths(db, 1), false);
    EXPECT_EQ(p["projection"], write_season_projection(projections.at(1)));
}

// The user coached elsewhere last season, so the box lines of program 1's games of 2029 were pruned;
// the season archive still holds its players' lines. Player 105 returns; player 900 has left.
TEST_F(SeasonPreviewTest, LastSeasonComesFromTheArchivedRows) {
    // Player 900 has no program any more; only the archived row of 2029 below ties him to program
    // 1.
    test::insert_player(db, {.id = 900,
                             .program_id = std::nullopt,
                             .position = Position::CF,
                             .status = "departed",
                             .first_name = "Gone",
                             .last_name = "Away",
                             .hs_class = 2025});
    // Averages follow from h / ab: 54 / 180 = .300 for player 105 and 70 / 210 = .333 for player
    // 900. Player 201 belongs to program 2 and must not appear among the departures.
    db.execute(
        "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, hr, rbi) VALUES "
        "(105, 2029, 1, 50, 200, 180, 54, 6, 31), (900, 2029, 1, 55, 240, 210, 70, 12, 48), "
        "(201, 2029, 2, 50, 200, 180, 40, 2, 20)");
    // Makes sure that the lines checked below cannot have come from single games.
    ASSERT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines"), 0);

    const OrderedJson p = test::result_of(ctx, "season_preview");
    ASSERT_EQ(p["departures"].size(), 1U);
    const OrderedJson& gone = p["departures"][0];
    EXPECT_EQ(gone["id"], 900);
    EXPECT_EQ(gone["name"], "Gone Away");
    EXPECT_EQ(gone["class"], "SR");  // 2030 - 2025 - 2 = 3: a senior last season
    EXPECT_EQ(gone["line"], ".333 · 12 HR · 48 RBI");
    EXPECT_FALSE(gone["war"].is_null());
    std::string returning_line;
    for (const auto& entry : p["lineup"]) {
        // Searches by id because the batting order is not fixed here. If player 105 were not in
        // the lineup, the text would stay empty and the check would fail with the lineup printed.
        if (entry["player"]["id"] == 105) returning_line = entry["player"]["line"];
    }
    EXPECT_EQ(returning_line, ".300 · 6 HR · 31 RBI") << p["lineup"].dump();
}

// A conference the save lost is a damaged save, answered and logged.
TEST_F(SeasonPreviewTest, AProgramWithoutItsConferenceIsADamagedSave) {
    // With foreign keys enforced, SQLite would not leave program 2 pointing at a deleted
    // conference. They are switched on again before the command runs.
    db.execute("PRAGMA foreign_keys = 0");
    db.execute("DELETE FROM conferences WHERE id = 2");
    db.execute("PRAGMA foreign_keys = 1");
    // The damage is on the opponent's side, not the user's, and still refuses the whole preview.
    EXPECT_EQ(test::error_of(preview()), "save file is damaged: program 2 has no school");
}

}  // namespace
}  // namespace bt
