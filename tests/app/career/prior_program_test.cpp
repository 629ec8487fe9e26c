/*
 * Checks which program find_user_prior_program gives for the user's coach in 2030: the one in his
 * evaluation of that year, or else the user's own program. Without a user program the answer is
 * empty, even if an evaluation exists.
 */
#include "app/career/prior_program.hpp"

#include <gtest/gtest.h>

#include "support/test_save.hpp"

namespace bt {
namespace {

// Head coach 1 leads program 1, coach 2 program 2.
TEST(FindUserPriorProgram, AnswersTheProgramOfTheYearsEvaluation) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> user_program;
        // Clears coach 1's program, so there is no head coach whose evaluation could be looked up
        // and the user's program is the answer.
        bool drop_head_coach;
        std::optional<std::int64_t> evaluated_program;  // coach 1's evaluation of 2030
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        {"no user program", std::nullopt, false, 2, std::nullopt}, {"no head coach", 1, true, std::nullopt, 1},
        {"no evaluation of the year", 1, false, std::nullopt, 1},  {"evaluated at the program he left", 1, false, 2, 2},
        {"evaluated at his own program", 1, false, 1, 1},
    };
    for (const auto& c : cases) {
        Session session;
        test::TestSave save{session};
        db::Connection& db = save.db();
        if (c.drop_head_coach) db.execute("UPDATE coaches SET program_id = NULL WHERE id = 1");
        // An evaluation of the year before, at program 3. No case expects 3, so a lookup that
        // ignored the year would show up.
        db.execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (1, 2029, 3, 0, 0, 0, 50, 1, 'kept')");
        if (c.evaluated_program)
            db.execute(
                "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, "
                "seasons, outcome) VALUES (1, 2030, ?1, 0, 0, 0, 50, 1, 'kept')",
                *c.evaluated_program);
        EXPECT_EQ(find_user_prior_program(db, c.user_program, 2030), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace bt
