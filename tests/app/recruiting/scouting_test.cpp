/*
 * Checks how many reports each coach may file in a week, who files the next one and when filing is
 * refused. A coach's scouting rating sets his maximum, the recruiting allocation can raise the
 * head coach's, and the stored reports give what he has used; the next report goes to the coach
 * with the most left. Tests set ratings and books with SQL, then call the functions on the
 * database or go through the scout command, which takes the program, year and week from the game
 * row.
 */
#include "app/recruiting/scouting.hpp"

#include <gtest/gtest.h>

#include "app/db/transaction.hpp"
#include "support/app_error.hpp"
#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

using recruiting::ScoutingCapacity;

// Program 1's staff: head coach 1 and assistants 4 and 5; their scouting is set by each test.
struct Scouting : test::RecruitingWeek {
    // The rating decides a coach's reports for the week: in these tests 0 still gives one, 40 and
    // 50 give two, and 70 gives three.
    void scouting(std::int64_t head, std::int64_t first_assistant, std::int64_t second_assistant) {
        db.execute("UPDATE coaches SET scouting = ?1 WHERE id = 1", head);
        db.execute("UPDATE coaches SET scouting = ?1 WHERE id = 4", first_assistant);
        db.execute("UPDATE coaches SET scouting = ?1 WHERE id = 5", second_assistant);
    }
    Answer scout(std::int64_t recruit) { return test::call(ctx, "scout", {{"recruitId", recruit}}); }
    std::int64_t reports() { return count("SELECT COUNT(*) FROM scouting_reports"); }
    std::int64_t filed_by(std::int64_t recruit) {
        return db.query_value<std::int64_t>("SELECT coach_id FROM scouting_reports WHERE recruit_id = ?1", recruit);
    }
};

// The allocation adds to the head coach only; the assistants keep 2 and 1 in every case. His own 3
// becomes 5 with 300,000 and 9 with 900,000, and 5,000,000 gives no more than that. Amounts under
// 150,000 or below zero add nothing and take nothing away.
TEST_F(Scouting, CapacityFromRatingsAndTheHeadCoachsBudget) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> recruiting;
        std::uint32_t head_max;
    };
    // Head coach scouting 70 gives 3 of his own.
    const Case cases[] = {{"no books", std::nullopt, 3},
                          {"149,999", 149'999, 3},
                          {"300,000", 300'000, 5},
                          {"900,000", 900'000, 9},
                          {"the bonus caps at 6", 5'000'000, 9},
                          {"a negative allocation", -900'000, 3}};
    scouting(70, 40, 0);
    for (const auto& c : cases) {
        // Undone at the end of each pass, so that no case sees the books of the one before.
        db::Transaction tx(db);
        if (c.recruiting) budget(1, *c.recruiting);
        EXPECT_EQ(load_scouting_capacity(db, 1, 2030, 1),
                  (std::vector<ScoutingCapacity>{{1, 0, c.head_max}, {4, 0, 2}, {5, 0, 1}}))
            << c.name;
    }
    // Without a program there is no staff, which is an empty list and not an error.
    EXPECT_TRUE(load_scouting_capacity(db, std::nullopt, 2030, 1).empty());
}

// Of coach 4's four reports two count. The third is of another week and the fourth of another
// year, while the one for program 2 still uses up his time.
TEST_F(Scouting, UsedCountsTheCoachsReportsOfTheYearAndWeek) {
    db.execute(
        "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES "
        "(100, 1, 4, 2030, 1), (101, 2, 4, 2030, 1), (102, 1, 4, 2030, 2), (103, 1, 4, 2029, 1)");
    const auto staff = load_scouting_capacity(db, 1, 2030, 1);
    ASSERT_EQ(staff.size(), 3U);
    EXPECT_EQ(staff[1].coach_id, 4);
    EXPECT_EQ(staff[1].used, 2U);  // for any program
    EXPECT_EQ(staff[0].used, 0U);
}

TEST_F(Scouting, TheCoachWithMostLeftFilesUntilNoneIsLeft) {
    scouting(70, 40, 0);
    budget(1, 300'000);
    // Reports left: head 5, assistant 4 two, assistant 5 one.
    const std::vector<std::int64_t> filers{1, 1, 1, 4, 1, 5, 4, 1};
    // The head coach files three, which leaves 2, 2 and 1. The tie goes to coach 4, leaving 2, 1
    // and 1, and the head coach files again. At 1, 1 and 1 the highest id goes first, so coaches
    // 5, 4 and 1 file the last three.
    for (std::size_t i = 0; i < filers.size(); ++i) {
        const auto recruit = static_cast<std::int64_t>(100 + i);
        const Answer answer = scout(recruit);
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
        EXPECT_TRUE(answer.value.is_null());
        EXPECT_EQ(filed_by(recruit), filers[i]) << "report " << i + 1;
    }
    EXPECT_EQ(test::error_of(scout(108)), "no scouting left this week");
    EXPECT_EQ(reports(), 8);
    // Scouting a recruit again succeeds and files nothing, even with nothing left.
    EXPECT_TRUE(scout(100).ok);
    EXPECT_EQ(reports(), 8);

    // A new week renews every coach's capacity.
    db.execute("UPDATE game SET recruiting_week = 2");
    // The reports of week 1 no longer count, so the head coach is back at five left and files
    // first.
    EXPECT_TRUE(scout(108).ok);
    EXPECT_EQ(filed_by(108), 1);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT week FROM scouting_reports WHERE recruit_id = 108"), 2);
}

TEST_F(Scouting, EqualReportsLeftGoToTheHigherCoachId) {
    scouting(0, 50, 50);  // 1, 2 and 2 left
    ASSERT_TRUE(scout(100).ok);
    EXPECT_EQ(filed_by(100), 5);
    // Lowering both assistants to 0 gives them a maximum of one each. Coach 5 has already filed
    // his, so the tie is now between coaches 1 and 4.
    db.execute("UPDATE coaches SET scouting = 0 WHERE id = 4");
    db.execute("UPDATE coaches SET scouting = 0 WHERE id = 5");
    ASSERT_TRUE(scout(101).ok);  // 1, 1 and 0 left
    EXPECT_EQ(filed_by(101), 4);
}

TEST_F(Scouting, RefusalsFileNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::int64_t recruit;
        const char* error;
    };
    // The first two cases also take away the user's program but still expect the calendar's
    // message, so the phase and week are checked before the program. A staff that has moved away
    // gives the same message as one that has used up its reports.
    const Case cases[] = {
        {"another phase",
         {"UPDATE game SET phase = 'class_rankings', user_program_id = NULL"},
         100,
         "recruiting weeks are over"},
        {"signing", {"UPDATE game SET recruiting_week = 5, user_program_id = NULL"}, 100, "recruiting weeks are over"},
        {"week 0", {"UPDATE game SET recruiting_week = 0"}, 100, "recruiting weeks are over"},
        {"no program", {"UPDATE game SET user_program_id = NULL"}, 100, "choose a program first"},
        {"another program's player", {}, 4, "not a recruit in this class"},
        {"a past recruit", {"UPDATE players SET hs_class = 2029 WHERE id = 100"}, 100, "not a recruit in this class"},
        {"an unstarred player", {}, 6, "not a recruit in this class"},
        {"no player", {}, 999, "not a recruit in this class"},
        {"no coach", {"UPDATE coaches SET program_id = 2 WHERE program_id = 1"}, 100, "no scouting left this week"},
    };
    for (const auto& c : cases) {
        // Takes back each case's setup before the next one, since several of them change the same
        // game row.
        db::Transaction tx(db);
        for (const std::string& sql : c.setup) db.execute(sql);
        EXPECT_EQ(test::error_text([&] { scout_recruit(db, c.recruit); }), c.error) << c.name;
        EXPECT_EQ(reports(), 0) << c.name;
    }
    // The same refusal has to reach the user through the command, not only the direct caller.
    EXPECT_EQ(test::error_of(scout(999)), "not a recruit in this class");
}

// Reports of earlier years stay known: recruit 6 was scouted in 2029 and is still in the set.
// Recruit 101 is left out because program 2 scouted him.
TEST_F(Scouting, ScoutedIdsOfEveryYear) {
    db.execute(
        "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES "
        "(100, 1, 4, 2030, 1), (6, 1, 4, 2029, 3), (101, 2, 2, 2030, 1)");
    EXPECT_EQ(load_scouted_ids(db, 1), (std::set<std::int64_t>{6, 100}));
    EXPECT_EQ(load_scouted_ids(db, 3), (std::set<std::int64_t>{}));
}

}  // namespace
}  // namespace bt
