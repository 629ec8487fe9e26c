// The player steps as the year's phase moves run them, through the advance command.

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;

class DevelopmentMoves : public test::SaveFixture {
protected:
    std::int64_t count(const char* sql) { return db.query_value<std::int64_t>(sql); }
};

TEST_F(DevelopmentMoves, TheComputerProgramsTrainWhenThePreseasonEnds) {
    db.execute("UPDATE game SET user_program_id = 1 WHERE id = 1");
    const Answer a = call(ctx, "advance");
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_EQ(a.value["phase"], "regular_season");
    // Program 2's head coach brings three picks for its two players; the user's program gets none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM training t JOIN players p ON p.id = t.player_id WHERE t.year = 2030 AND "
                    "p.program_id = 2"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM training t JOIN players p ON p.id = t.player_id WHERE p.program_id = 1"), 0);
}

TEST_F(DevelopmentMoves, ReturningPlayersDevelopInTheMoveIntoDevelopmentAndAFailureUndoesTheMove) {
    db.execute("UPDATE game SET phase = 'class_rankings', user_program_id = 1 WHERE id = 1");
    const auto arm = count("SELECT arm FROM players WHERE id = 3");
    db.execute("UPDATE players SET potential = 'Q' WHERE id = 4");
    EXPECT_EQ(test::error_of(call(ctx, "advance")), "save file is damaged: unknown grade: Q");
    EXPECT_EQ(count("SELECT COUNT(*) FROM development"), 0);
    EXPECT_EQ(count("SELECT arm FROM players WHERE id = 3"), arm);
    EXPECT_EQ(db.query_value<std::string>("SELECT phase FROM game WHERE id = 1"), "class_rankings");

    db.execute("UPDATE players SET potential = 'B' WHERE id = 4");
    const Answer a = call(ctx, "advance");
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_EQ(a.value["phase"], "development");
    // Players 1 to 4 played a season before 2030; player 5 is of the class of 2030.
    EXPECT_EQ(db.query_value<std::string>(
                  "SELECT group_concat(player_id) FROM (SELECT player_id FROM development WHERE year = 2030 ORDER BY "
                  "player_id)"),
              "1,2,3,4");
    EXPECT_GT(count("SELECT arm FROM players WHERE id = 3"), arm);

    // The report of the user's program reads the rows.
    const Answer report = call(ctx, "development_report", {{"programId", 1}});
    ASSERT_TRUE(report.ok) << report.value;
    EXPECT_EQ(report.value.size(), 3U);
}

}  // namespace
}  // namespace bt
