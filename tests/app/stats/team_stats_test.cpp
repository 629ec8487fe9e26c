/*
 * Runs the team_stats command through the dispatcher and checks the three JSON lists it answers
 * for a program: batting, pitching and fielding. A test first opens a save in the fixture's
 * session, inserts box lines and then reads the answer through team_stats() and column(). Key
 * order and row order are both part of the contract. The last test works out the runs above the
 * league by hand from a small league of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/stats/season_totals.hpp"
#include "support/box_line_rows.hpp"
#include "support/call.hpp"
#include "support/roster_rows.hpp"
#include "support/stats_year.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using P = Position;

// The fixture opens no save itself, so that the command can also be called without one. Tests that
// need data create a TestSave on the same session, and it must outlive their calls.
class TeamStatsCommand : public ::testing::Test {
protected:
    // Uses EXPECT because a googletest ASSERT cannot be used in a function that returns a value.
    // After a failed call the error value is still returned, so later checks in the test may fail
    // as well.
    OrderedJson team_stats(std::int64_t program_id) {
        const Answer answer = test::call(ctx, "team_stats", {{"programId", program_id}});
        EXPECT_TRUE(answer.ok) << answer.value.dump();
        return answer.value;
    }

    // Values are compared as dumped JSON, so numbers read as 1 while strings keep their quotes, as
    // in "\"C\"".
    static std::vector<std::string> column(const OrderedJson& rows, const char* key) {
        std::vector<std::string> out;
        for (const OrderedJson& row : rows) out.push_back(row[key].dump());
        return out;
    }

    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
};

TEST_F(TeamStatsCommand, NeedsAnOpenSave) {
    EXPECT_EQ(test::error_of(test::call(ctx, "team_stats", {{"programId", 1}})), "no save is open");
}

TEST_F(TeamStatsCommand, EmptyListsBeforeTheFirstGameAndForAnUnknownProgram) {
    test::TestSave save(session);
    // The three keys are present even when there is nothing to list. An unknown program gets the
    // same answer and is not an error.
    EXPECT_EQ(team_stats(1).dump(), R"({"batting":[],"pitching":[],"fielding":[]})");
    test::insert_stats_year(save.db(), test::kStatsYear);
    EXPECT_EQ(team_stats(99).dump(), R"({"batting":[],"pitching":[],"fielding":[]})");
}

TEST_F(TeamStatsCommand, AProgramsLinesInTheirOrders) {
    test::TestSave save(session);
    test::insert_stats_year(save.db(), test::kStatsYear);
    const OrderedJson stats = team_stats(1);

    const OrderedJson& batting = stats["batting"];
    EXPECT_EQ(column(batting, "player_id"), (std::vector<std::string>{"1", "3", "2"}));  // PA 11, 8, 2
    OrderedJson first = batting[0];
    // The value of war is left out of the exact comparison and only checked to be a floating-point
    // number. Erasing works on a copy, so batting[0] still holds it below.
    first.erase("war");
    EXPECT_EQ(first.dump(),
              R"({"player_id":1,"name":"Al Avery","position":"C","g":3,"pa":11,"ab":10,"r":1,"h":3,"doubles":1,)"
              R"("triples":0,"hr":1,"rbi":2,"bb":1,"so":2,"hbp":0,"sb":0,"cs":0,"sf":0})");
    EXPECT_TRUE(batting[0]["war"].is_number_float());

    const OrderedJson& pitching = stats["pitching"];
    EXPECT_EQ(column(pitching, "player_id"), (std::vector<std::string>{"2", "1"}));  // outs 33, 3
    std::vector<std::string> keys;
    // OrderedJson keeps the order of insertion, so this compares the order of the keys as well as
    // their names.
    for (const auto& [key, value] : pitching[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "name", "position", "g", "gs", "w", "l", "sv", "outs", "h",
                                              "r", "er", "bb", "so", "hr", "hbp", "fip_base", "war"}));
    EXPECT_EQ(pitching[0]["w"], 1);
    EXPECT_EQ(pitching[1]["sv"], 1);  // the catcher's save: a two-way player is listed in both
    // The league's FIP constant of the year times his 11 innings.
    EXPECT_NEAR(pitching[0]["fip_base"].get<double>(), 33 * (228.0 / 99) / 3, 1e-9);

    // C, 2B, SS, then the pitcher's own fielding; the catcher's DH game is left out.
    const OrderedJson& fielding = stats["fielding"];
    // Rows are ordered by position before anything else, so the catcher leads although his player
    // id plays no part in it.
    EXPECT_EQ(column(fielding, "position"), (std::vector<std::string>{"\"C\"", "\"2B\"", "\"SS\"", "\"SP\""}));
    OrderedJson catcher = fielding[0];
    // oaa and fld are measured against the league and are covered by the next test. The 8 plate
    // appearances below are those of his two games at catcher, not his season total of 11.
    catcher.erase("oaa");
    catcher.erase("fld");
    EXPECT_EQ(catcher.dump(), R"({"player_id":1,"name":"Al Avery","year":2030,"program_id":1,"position":"C","g":2,)"
                              R"("pa":8,"outs":51,"po":15,"a":1,"e":0})");
}

TEST_F(TeamStatsCommand, FieldingByPositionThenOutsAgainstTheLeague) {
    test::TestSave save(session);
    db::Connection& db = save.db();
    for (const std::int64_t id : {10, 11, 12, 13}) {
        // Player 12 is entered as a shortstop like 10 and 11, but his lines below are played at
        // 1B.
        test::insert_player(db, {.id = id, .program_id = 3, .position = id == 13 ? P::C : P::SS});
    }
    // The batting rows carry no year of their own, only the id of a game, so both games must exist
    // in the stats year.
    test::insert_game(db, 1, test::kStatsYear, 3, 2);
    test::insert_game(db, 2, test::kStatsYear, 2, 3);
    // Two shortstops (the one with more outs first, though he has fewer games and plate appearances),
    // a first baseman with more games than the catcher, who still comes first.
    const test::BattingRow rows[] = {
        {.game_id = 1, .player_id = 10, .program_id = 3, .position = "SS", .pa = 5, .fo = 10, .oaa = 1000},
        {.game_id = 2, .player_id = 10, .program_id = 3, .position = "SS", .pa = 5, .fo = 10, .oaa = 1000},
        {.game_id = 1, .player_id = 11, .program_id = 3, .position = "SS", .pa = 2, .fo = 25, .oaa = 1000},
        {.game_id = 1, .player_id = 12, .program_id = 3, .position = "1B", .pa = 4, .fo = 27},
        {.game_id = 2, .player_id = 12, .program_id = 3, .position = "1B", .pa = 4, .fo = 27},
        {.game_id = 1, .player_id = 13, .program_id = 3, .position = "C", .pa = 3, .fo = 27, .fld = 600},
    };
    for (const test::BattingRow& row : rows) test::insert_batting_line(db, row);
    // Runs after the last insert, so that the totals include all six lines.
    recount_season_totals(db, test::kStatsYear);

    const OrderedJson fielding = team_stats(3)["fielding"];
    // Catcher, first baseman, then the shortstops by outs: player 11 with 25 comes before player
    // 10 with 10 + 10 = 20.
    EXPECT_EQ(column(fielding, "player_id"), (std::vector<std::string>{"13", "12", "11", "10"}));
    // The only catcher is the league at C: no runs above it. SS: 3 plays over 45 outs.
    EXPECT_NEAR(fielding[0]["fld"].get<double>(), 0.0, 1e-12);
    // The three shortstop lines hold 1.0 each, 3.0 over 45 outs. Player 11 is expected to make 25
    // * 3 / 45 = 1.667 and made 1.0, so he stands at -0.667.
    EXPECT_NEAR(fielding[2]["oaa"].get<double>(), 1.0 - 25 * 3.0 / 45, 1e-12);
    // Player 10 made 2.0 against an expected 1.333, which is +0.667. Within one position the
    // values above league cancel out.
    EXPECT_NEAR(fielding[3]["oaa"].get<double>(), 2.0 - 20 * 3.0 / 45, 1e-12);
}

}  // namespace
}  // namespace bt
