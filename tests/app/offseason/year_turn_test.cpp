// Leaving development starts the next year: its phase and year in the move, its schedule and
// preseason ranking after the commit.

#include <string>

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt {
namespace {

struct YearTurnTest : ::testing::Test {
    test::NewSave save;
    // Must stay below save, since members are initialised in the order of their declaration and
    // this one queries the save. It keeps the old year for comparison after the turn.
    std::int64_t year = save.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");

    // Jumps straight to development without playing a season. No program is chosen either, and the
    // advance out of this phase does not ask for one.
    void SetUp() override { save.db().execute("UPDATE game SET phase = 'development'"); }

    std::string game_row() {
        return save.db().query_value<std::string>("SELECT phase || ' ' || year FROM game WHERE id = 1");
    }
    // A bound parameter can stand for a value but not for a table name, so the table is put into
    // the text and only the year is bound.
    std::int64_t count(const char* table, std::int64_t of_year) {
        return save.db().query_value<std::int64_t>(std::string("SELECT COUNT(*) FROM ") + table + " WHERE year = ?1",
                                                   of_year);
    }
};

TEST_F(YearTurnTest, TheNextYearBeginsWithItsScheduleAndRanking) {
    const Answer answer = save("advance");
    ASSERT_TRUE(answer.ok) << test::error_of(answer);
    EXPECT_EQ(answer.value["phase"], "preseason");
    EXPECT_EQ(answer.value["year"], year + 1);
    EXPECT_EQ(game_row(), "preseason " + std::to_string(year + 1));
    EXPECT_GT(count("games", year + 1), 0);
    EXPECT_EQ(count("preseason_rankings", year + 1), 310);
}

TEST_F(YearTurnTest, AFailedScheduleKeepsTheNewYearAndIsCompletedOnTheNextOpen) {
    // Makes every insert into games fail. The new phase and year are committed before the schedule
    // is written, so they survive the error, while both the schedule and the ranking stay empty.
    save.db().execute_script(
        "CREATE TRIGGER fail_schedule BEFORE INSERT ON games BEGIN SELECT RAISE(ABORT, 'schedule made to fail'); END");
    EXPECT_EQ(test::error_of(save("advance")), "database error: schedule made to fail");
    EXPECT_EQ(game_row(), "preseason " + std::to_string(year + 1));
    EXPECT_EQ(count("games", year + 1), 0);
    EXPECT_EQ(count("preseason_rankings", year + 1), 0);

    // The trigger is part of the save's database and would stop the schedule again on reopening.
    save.db().execute("DROP TRIGGER fail_schedule");
    ASSERT_TRUE(save("close_save").ok);
    const Answer reopened = save("open_save", Json{{"id", save.id}});
    ASSERT_TRUE(reopened.ok) << test::error_of(reopened);
    // No second advance is made: opening the save fills in what the failed turn left out.
    EXPECT_GT(count("games", year + 1), 0);
    EXPECT_EQ(count("preseason_rankings", year + 1), 310);
}

}  // namespace
}  // namespace bt
