// The views that take a week: the scoreboard, the RPI movers and the week's notes.

#include <gtest/gtest.h>

#include "engine/json/write.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::add_game;
using test::add_win;
using test::error_of;

struct WeeklyViewsTest : test::SaveFixture {
    json::OrderedJson ask(const std::string& command, std::int32_t week) {
        return test::result_of(ctx, command, {{"week", week}});
    }
};

TEST_F(WeeklyViewsTest, WeeksOutOfRangeAnswerEmptyWithoutReadingGames) {
    // A games table that cannot be read shows that no query ran.
    db.execute("ALTER TABLE games RENAME TO old_games");
    // The scoreboard and the notes are tried just outside weeks 1 to 14. The RPI moves also answer
    // empty for week 1, which has no earlier week to compare with.
    const struct {
        const char* command;
        std::int32_t week;
    } cases[] = {
        {"national_games", 0}, {"national_games", -3}, {"national_games", 15}, {"rpi_moves", 1},   {"rpi_moves", 0},
        {"rpi_moves", -1},     {"rpi_moves", 15},      {"week_notes", 0},      {"week_notes", 15},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.command, c.week), json::OrderedJson::array()) << c.command << c.week;
    // A week in range does read the table and fails, which proves that the empty answers above
    // came without a query.
    EXPECT_EQ(error_of(test::call(ctx, "national_games", {{"week", 2}})).rfind("database error: ", 0), 0U);

    test::Harness none;
    // Week 99 is out of range too, yet the answer is the error: the open save is checked before
    // the week.
    for (const char* command : {"national_games", "rpi_moves", "week_notes"}) {
        EXPECT_EQ(error_of(none(command, {{"week", 99}})), "no save is open") << command;
    }
}

TEST_F(WeeklyViewsTest, ScoreboardOfOneRegularSeasonWeek) {
    // Week 2 runs from day 7 to day 13, and both ends are used. The game of day 13 is added before
    // the second one of day 7, so the expected order shows sorting by day, then by order of
    // creation.
    const auto played = add_game(db, {1, 2, 7, 4, 6, "regular", true});
    const auto unplayed = add_game(db, {3, 1, 13});
    const auto first = add_game(db, {2, 3, 7});
    add_game(db, {1, 2, 6, 1, 0});                           // week 1
    add_game(db, {1, 2, 14});                                // week 3
    add_game(db, {1, 2, 10, 1, 0, "conference"});            // never the postseason
    add_game(db, {1, 2, 10, 1, 0, "regular", false, 2029});  // another year

    const json::OrderedJson games = ask("national_games", 2);
    ASSERT_EQ(games.size(), 3U);
    EXPECT_EQ(json::write_text(games[0]),
              R"({"id":)" + std::to_string(played) +
                  R"(,"day":7,"week":2,"weekday":"Mon","home_id":1,"home":"North State","away_id":2,)"
                  R"("away":"South Tech","home_runs":4,"away_runs":6,"home_hits":8,"away_hits":6,"home_errors":1,)"
                  R"("away_errors":0,"conference":true})");
    EXPECT_EQ(games[1]["id"], first);
    EXPECT_EQ(games[2]["id"], unplayed);
    EXPECT_EQ(games[2]["weekday"], "Sun");
    // In a game, home_runs means the runs of the home side. An unplayed game has null for its
    // runs, hits and errors, not 0.
    for (const char* key : {"home_runs", "away_runs", "home_hits", "away_hits", "home_errors", "away_errors"}) {
        EXPECT_TRUE(games[2][key].is_null()) << key;
    }
    EXPECT_EQ(games[2]["conference"], false);
    // Days 91 and 97 are the first and last of week 14, the last week the scoreboard covers; day
    // 98 falls outside it.
    add_game(db, {1, 2, 91});
    add_game(db, {1, 2, 97});
    add_game(db, {1, 2, 98, std::nullopt, std::nullopt, "conference"});
    EXPECT_EQ(ask("national_games", 14).size(), 2U);
    EXPECT_EQ(ask("national_games", 5), json::OrderedJson::array());
}

TEST_F(WeeklyViewsTest, RpiMovesCompareTheWeekWithTheOneBefore) {
    test::add_program(db, 4, 2, "Delta State");
    add_win(db, 1, 2, 1);  // week 1
    add_win(db, 3, 4, 2);
    add_win(db, 2, 3, 8);  // week 2
    add_win(db, 1, 4, 9);
    add_win(db, 4, 2, 15);  // week 3: not counted for week 2
    add_win(db, 1, 2, 16, true, false, "regional");
    // An open game inside week 2 must add nothing to a record.
    add_game(db, {2, 1, 10});  // unplayed

    const json::OrderedJson moves = ask("rpi_moves", 2);
    ASSERT_EQ(moves.size(), 4U);
    EXPECT_EQ(json::write_text(moves[0]), R"({"program_id":1,"school":"North State","w":2,"l":0,"rank":1,"prior":1})");
    // The rows come sorted by rank, with no gaps.
    for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i]["rank"], i + 1);
    std::uint32_t wins = 0;
    // Two games in each of weeks 1 and 2 make four wins. The wins of days 15 and 16 would raise
    // the sum to six.
    for (const auto& m : moves) wins += m["w"].get<std::uint32_t>();
    EXPECT_EQ(wins, 4U);

    // A program whose first game is in the week has no prior rank and is left out.
    test::add_program(db, 5, 2, "Echo Tech");
    add_win(db, 5, 3, 11);
    const json::OrderedJson later = ask("rpi_moves", 2);
    EXPECT_EQ(later.size(), 4U);
    for (const auto& m : later) EXPECT_NE(m["program_id"], 5);

    // Nothing played before the week: nobody has a prior rank.
    EXPECT_EQ(ask("rpi_moves", 14).size(), 5U);
    // Day 7 opens week 2, so that week keeps its own games but has nothing earlier to rank by. In
    // week 14, asked for just above, Echo Tech is listed as well, because its game of day 11 then
    // lies before the week.
    db.execute("DELETE FROM games WHERE day < 7");
    EXPECT_EQ(ask("rpi_moves", 2), json::OrderedJson::array());
}

TEST_F(WeeklyViewsTest, RpiMovesWithoutGamesInTheWeekKeepTheRanks) {
    // Both games are in week 1, so the ranks after week 2 rest on the same results as the prior
    // ones. The programs are still listed, with no movement.
    add_win(db, 1, 2, 1);
    add_win(db, 3, 2, 2);
    const json::OrderedJson moves = ask("rpi_moves", 2);
    ASSERT_EQ(moves.size(), 3U);
    for (const auto& m : moves) EXPECT_EQ(m["rank"], m["prior"]);
}

TEST_F(WeeklyViewsTest, WeekNotesThroughTheCommand) {
    test::add_program(db, 4, 1, "Alder");
    // The sixth argument marks a conference game. Central College is 1-0 after week 1 and 1-1
    // after week 2, which lets North State pass it.
    add_win(db, 3, 1, 1, true, true);  // Central College leads the EC after week 1
    add_win(db, 1, 3, 8, true, true);
    add_win(db, 1, 4, 9, true, true);  // North State 2-1 takes over in week 2
    EXPECT_EQ(json::write_text(ask("week_notes", 2)),
              R"([{"program_id":1,"school":"North State","label":"Conference race",)"
              R"("title":"North State takes first in the EC"}])");
    // Week 3 has no games and the lead stays where it was: a note is for a change of leader, not
    // for holding first place.
    EXPECT_EQ(ask("week_notes", 3), json::OrderedJson::array());
}

}  // namespace
}  // namespace bt
