/*
 * Runs evaluate_coaches on a small test save and reads the evaluations, coaches and job_offers
 * tables back to see what it wrote. Each case of the table builds its own session and save, sets
 * when coaches 1 and 2 were hired, adds a 2030 season for two programs, runs the evaluation once
 * and then checks both coaches and the offers. The user's coach and the computer's coach are held
 * to different rules, so they are checked separately. The last test runs the evaluation twice on
 * one save and expects the second run to fail.
 */
#include "app/career/coach_evaluations.hpp"

#include <gtest/gtest.h>

#include "engine/career/grading.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

struct SeasonLine {
    std::int64_t program_id;
    // With the finish 'none', a prestige of 99 gets a coach in his fifth season fired, while 40
    // with the same finish keeps him.
    std::int64_t prestige_before;
    std::optional<std::int64_t> rpi_rank;
    const char* finish;
};

// Each season is 30-20 with conference rank 2, so the cases differ only in prestige, RPI rank and
// finish. Parameter ?4 fills both prestige columns, which leaves prestige unchanged over the
// season.
void add_season(db::Connection& db, const SeasonLine& s) {
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
        "prestige_before, prestige_after) VALUES (?1, 2030, 30, 20, 10, 10, 2, ?2, ?3, ?4, ?4)",
        s.program_id, s.rpi_rank, s.finish, s.prestige_before);
}

struct CoachRow {
    // Empty once the coach has no program.
    std::optional<std::int64_t> program_id;
    std::string role;
    std::int64_t retired;
    std::int64_t points;
};

CoachRow coach_row(db::Connection& db, std::int64_t id) {
    const auto r = db.query_one("SELECT program_id, role, retired, points FROM coaches WHERE id = ?1", id);
    return {r.get<std::optional<std::int64_t>>(0), r.get<std::string>(1), r.get<std::int64_t>(2),
            r.get<std::int64_t>(3)};
}

// Program 3 has no season row, so its coach is not graded. The user coaches program 1 in the cases that
// say so; coaches 1 and 2 took over in `hired` at the prestige their programs had before the season.
TEST(EvaluateCoaches, GradesEveryCoachWhoseProgramPlayedAndActsOnTheOutcome) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> user_program;
        // 2030 makes the evaluated season his first; 2026 makes it his fifth.
        std::int64_t hired;
        SeasonLine user_season;
        SeasonLine other_season;
        const char* user_outcome;
        const char* other_outcome;
        // Says only whether the user's coach earns more than zero points; the amount is not fixed
        // here.
        bool user_points;
        // Program ids in ascending order, to match the sorted query below.
        std::vector<std::int64_t> offers;
    };
    const Case cases[] = {
        {"a champion's coach is kept and paid",
         1,
         2026,
         {1, 60, 1, "champion"},
         {2, 40, 2, "none"},
         "kept",
         "kept",
         true,
         {}},
        {"a first-season coach cannot be fired",
         1,
         2030,
         {1, 99, 2, "none"},
         {2, 99, 1, "none"},
         "kept",
         "kept",
         false,
         {}},
        {"a failing computer coach is fired and his post is offered",
         1,
         2026,
         {1, 60, 1, "champion"},
         {2, 99, 2, "none"},
         "kept",
         "fired",
         true,
         {}},
        {"the user's coach fired gets the open posts",
         1,
         2026,
         {1, 99, 2, "none"},
         {2, 99, 2, "none"},
         "fired",
         "fired",
         false,
         {2}},
        {"the user's firing is withdrawn with no open post",
         1,
         2026,
         {1, 99, 2, "none"},
         {2, 40, 1, "champion"},
         "kept",
         "kept",
         false,
         {}},
        {"without a user program nobody is paid",
         std::nullopt,
         2026,
         {1, 60, 1, "champion"},
         {2, 40, 2, "none"},
         "kept",
         "kept",
         false,
         {}},
    };
    // The test save's seed draws no retirement for coaches 1 and 2 in 2030.
    ASSERT_FALSE(draws_retirement(7, 2030, 1));
    // The arguments repeat the seed and year of the GameRow used below. A drawn retirement would
    // upset the expected outcomes, so the test stops here instead of failing case by case.
    ASSERT_FALSE(draws_retirement(7, 2030, 2));
    for (const auto& c : cases) {
        Session session;
        test::TestSave save{session};
        db::Connection& db = save.db();
        db.execute("UPDATE coaches SET hired_year = ?1, hire_prestige = 0 WHERE id IN (1, 2)", c.hired);
        add_season(db, c.user_season);
        add_season(db, c.other_season);
        // The user's program is handed over in the GameRow, so a case changes it without touching
        // the save's own game row.
        evaluate_coaches(db, GameRow{7, 2030, Phase::PostseasonWrap, c.user_program});

        EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM evaluations WHERE coach_id = 3"), 0) << c.name;
        // The fourth column is 1 only if all three recruiting columns are NULL.
        const auto user = db.query_one(
            "SELECT outcome, points, seasons, recruiting IS NULL AND class_rank IS NULL AND expected_class_rank IS "
            "NULL "
            "FROM evaluations WHERE coach_id = 1 AND year = 2030 AND program_id = 1");
        EXPECT_EQ(user.get<std::string>(0), c.user_outcome) << c.name;
        EXPECT_EQ(user.get<std::int64_t>(1) > 0, c.user_points) << c.name;
        // The points noted in the evaluation must also be the balance on the coach's own row.
        EXPECT_EQ(coach_row(db, 1).points, user.get<std::int64_t>(1)) << c.name;
        // Both ends count: hired in 2026 gives 2030 - 2026 + 1 = 5 seasons, hired in 2030 gives 1.
        EXPECT_EQ(user.get<std::int64_t>(2), 2030 - c.hired + 1) << c.name;
        EXPECT_EQ(user.get<std::int64_t>(3), 1) << c.name << ": no class counts without class ranks";
        // This holds for the fired case too, unlike coach 2, who loses his program at once.
        EXPECT_EQ(coach_row(db, 1).program_id, 1) << c.name << ": the user's coach stays until he takes a job";
        const auto other = db.query_one("SELECT outcome, points FROM evaluations WHERE coach_id = 2 AND year = 2030");
        const std::string other_outcome = other.get<std::string>(0);
        EXPECT_EQ(other_outcome, c.other_outcome) << c.name;
        EXPECT_EQ(other.get<std::int64_t>(1), 0) << c.name;
        const CoachRow two = coach_row(db, 2);
        // A fired computer coach stays in the table as an assistant without a program.
        if (other_outcome == "fired") {
            EXPECT_EQ(two.role, "assistant") << c.name;
        }
        EXPECT_EQ(two.program_id.has_value(), other_outcome == "kept") << c.name;
        EXPECT_EQ(two.retired, other_outcome == "retired" ? 1 : 0) << c.name;
        std::vector<std::int64_t> offers;
        for (const auto& row : db.query("SELECT program_id FROM job_offers WHERE year = 2030 ORDER BY program_id"))
            offers.push_back(row.get<std::int64_t>(0));
        EXPECT_EQ(offers, c.offers) << c.name;
    }
}

TEST(EvaluateCoaches, ASecondRunForTheYearFailsOnTheExistingRows) {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    // Only program 1 gets a season, so a single evaluation row is enough to make the second run
    // fail.
    add_season(db, {1, 60, 1, "champion"});
    const GameRow game{7, 2030, Phase::PostseasonWrap, 1};
    evaluate_coaches(db, game);
    EXPECT_NE(test::error_text([&] { evaluate_coaches(db, game); }), "");
}

}  // namespace
}  // namespace bt
