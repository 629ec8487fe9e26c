/*
 * Checks how open head coaching posts are found, filled and offered to the user's coach. A test
 * opens a post by clearing a head coach's program or changing his role, calls the function and
 * reads the tables back. load_open_head_jobs is tested first and then serves to show that closing
 * the vacancies leaves no post open. The functions write to the save, so each case starts from a
 * new one.
 */
#include "app/career/coaching_vacancies.hpp"

#include <gtest/gtest.h>

#include "app/career/job_offers.hpp"
#include "engine/finance/coach_salary.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// Evaluations and offers belong to 2030, while the coaches hired to fill a vacancy are dated 2031.
const GameRow kGame{7, 2030, Phase::PostseasonWrap, 1};

TEST(LoadOpenHeadJobs, ProgramsWithoutAHeadCoachByProgramId) {
    struct Case {
        const char* name;
        const char* change;
        // Program id and prestige of each open post. The comparison is on whole vectors, so the
        // order by program id counts.
        std::vector<OfferCandidate> jobs;
    };
    // The first case's UPDATE sets each salary to itself, which changes nothing but lets the case
    // run through the same loop as the others.
    const Case cases[] = {
        {"every post filled", "UPDATE coaches SET salary = salary", {}},
        {"a head coach left", "UPDATE coaches SET program_id = NULL WHERE id = 2", {{2, 40}}},
        {"an assistant is no head coach",
         "UPDATE coaches SET role = 'assistant' WHERE id IN (1, 3)",
         {{1, 60}, {3, 50}}},
    };
    for (const auto& c : cases) {
        Session session;
        test::TestSave save{session};
        save.db().execute(c.change);
        EXPECT_EQ(load_open_head_jobs(save.db()), c.jobs) << c.name;
    }
}

TEST(CloseCoachingVacancies, TheYearsOpenOffersLapseAndEveryVacancyGetsAHeadCoach) {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    // One row for each way an offer can fare: an open one of another year, an open one of this
    // year and one already accepted.
    db.execute(
        "INSERT INTO job_offers (year, program_id, status) VALUES (2029, 2, 'open'), (2030, 2, 'open'), "
        "(2030, 3, 'accepted')");
    // The two coaches keep their rows, so the replacements must come in as new rows.
    db.execute("UPDATE coaches SET program_id = NULL WHERE id IN (2, 3)");
    close_coaching_vacancies(db, kGame);

    // The inner query fixes the order before the values are joined: 2029 for program 2 stays open,
    // 2030 for program 2 is declined, and 2030 for program 3 stays accepted.
    EXPECT_EQ(db.query_value<std::string>("SELECT group_concat(status, ',') FROM (SELECT status FROM job_offers "
                                          "ORDER BY year, program_id)"),
              "open,declined,accepted");
    EXPECT_TRUE(load_open_head_jobs(db).empty());
    // Ids above 5 belong to the coaches the call has added, in the order they were hired.
    const auto rows = db.query(
        "SELECT program_id, recruiting, scouting, development, salary, hired_year, hire_prestige "
        "FROM coaches WHERE id > 5 ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // Posts are filled by program id, so the first hire goes to program 2 and the second to
        // program 3.
        EXPECT_EQ(r.get<std::int64_t>(0), i == 0 ? 2 : 3);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_GE(r.get<std::int64_t>(k), 1);
            EXPECT_LE(r.get<std::int64_t>(k), 99);
        }
        // Dividing by 3.0 keeps the fraction; whole-number division would shift the average and
        // with it the expected salary.
        const double average = (r.get<std::int64_t>(1) + r.get<std::int64_t>(2) + r.get<std::int64_t>(3)) / 3.0;
        EXPECT_EQ(r.get<std::int64_t>(4), founding_salary(average, true));
        // The new coach starts with the season after the game's year, 2030 + 1.
        EXPECT_EQ(r.get<std::int64_t>(5), 2031);
        // The hire records the prestige of the program he takes over: 40 for program 2, 50 for
        // program 3.
        EXPECT_EQ(r.get<std::int64_t>(6), i == 0 ? 40 : 50);
    }

    // The same save, year and program draw the same coach.
    Session again_session;
    test::TestSave again{again_session};
    // This save has no offer rows, so the match below also covers a run without offers to close.
    again.db().execute("UPDATE coaches SET program_id = NULL WHERE id IN (2, 3)");
    close_coaching_vacancies(again.db(), kGame);
    const char* coaches =
        "SELECT group_concat(first_name || last_name || recruiting || scouting || development, ';') "
        "FROM coaches WHERE id > 5";
    EXPECT_EQ(again.db().query_value<std::string>(coaches), db.query_value<std::string>(coaches));
}

TEST(HeadCoachSalary, TwoAndAHalfTimesTheMarketCurveInThousands) {
    // 10 and 20 share the lowest pay, 125'000. Above that the curve steepens: 102'000 more from 40
    // to 50, then 126'000 more from 50 to 60.
    const std::pair<double, std::int64_t> cases[] = {
        {10, 125'000}, {20, 125'000}, {40, 238'000}, {50, 340'000}, {60, 466'000}};
    for (const auto& [average, salary] : cases) EXPECT_EQ(founding_salary(average, true), salary) << average;
}

// The user's program 1 (prestige 60) has head coach 1; programs 2 (prestige 40) and 3 (50) are open, with
// the programs a case adds. The coach's reputation is the score of his one evaluation; the offers are
// listed by program id.
TEST(MakeJobOffers, OffersFromTheOpenPostsWithinHisReach) {
    struct Case {
        const char* name;
        double score;
        // Goes both into the stored outcome and into the call, so the two agree at the start.
        bool fired;
        std::vector<std::pair<std::int64_t, std::int64_t>> extra_programs;  // id, prestige: open posts too
        std::vector<std::int64_t> offers;
        // The stored outcome after the call, which may differ from the one inserted.
        const char* outcome;
    };
    // The user's program has prestige 60, so a kept coach is offered posts from 65 up. With
    // reputation 75 the window ends at 80: 65, 70 and 80 are in, 64 is out. With reputation 50 it
    // would end at 55, below its start, so nothing fits. In the tie, four posts of 70 compete for
    // three offers and the lowest ids win, although 5 is inserted before 4. Fired with reputation
    // 45, he gets 40 and 44 but not 46 or 50.
    const Case cases[] = {
        {"reputation below his prestige: none", 50, false, {{4, 70}}, {}, "kept"},
        {"window from prestige + 5 to reputation + 5",
         75,
         false,
         {{4, 70}, {5, 80}, {6, 64}, {7, 65}},
         {4, 5, 7},
         "kept"},
        {"equal prestige by program id", 80, false, {{5, 70}, {4, 70}, {6, 70}, {7, 70}}, {4, 5, 6}, "kept"},
        {"fired: the weakest posts when none is within reach", 10, true, {}, {2, 3}, "fired"},
        {"fired: those within his reputation", 45, true, {{4, 44}, {5, 46}}, {2, 4}, "fired"},
    };
    for (const auto& c : cases) {
        Session session;
        test::TestSave save{session};
        db::Connection& db = save.db();
        db.execute("UPDATE coaches SET program_id = NULL WHERE id IN (2, 3)");
        // An added program has no coach row at all, which makes its post open as well.
        for (const auto& [id, prestige] : c.extra_programs)
            db.execute(
                "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
                "roster_limit) VALUES (?1, 2, 'S' || ?1, 'N', 'C', 'ST', 0, 0, ?2, 34)",
                id, prestige);
        // Has to be stored before the call, which takes the reputation from its score.
        db.execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (1, 2030, 1, 0, ?1, 0, 10, 3, ?2)",
            c.score, c.fired ? "fired" : "kept");
        make_job_offers(db, 2030, 1, c.fired);
        std::vector<std::int64_t> offers;
        for (const auto& row : db.query("SELECT program_id FROM job_offers WHERE year = 2030 AND status = 'open' "
                                        "ORDER BY program_id"))
            offers.push_back(row.get<std::int64_t>(0));
        EXPECT_EQ(offers, c.offers) << c.name;
        // The table holds a single evaluation, so the query needs no condition.
        EXPECT_EQ(db.query_value<std::string>("SELECT outcome FROM evaluations"), c.outcome) << c.name;
    }
}

TEST(MakeJobOffers, AFiringWithNoOpenPostIsWithdrawnAndAProgramWithoutHeadCoachGetsNone) {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    // All posts are still filled here, so even a score of 90 brings no offer and the firing cannot
    // stand.
    db.execute(
        "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
        "outcome) VALUES (1, 2030, 1, 0, 90, 0, 10, 3, 'fired')");
    make_job_offers(db, 2030, 1, true);
    EXPECT_EQ(db.query_value<std::string>("SELECT outcome FROM evaluations"), "kept");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM job_offers"), 0);

    // Program 2 is now open, but program 1 has no head coach left to receive an offer.
    db.execute("UPDATE coaches SET program_id = NULL WHERE id IN (1, 2)");
    make_job_offers(db, 2030, 1, false);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM job_offers"), 0);
}

}  // namespace
}  // namespace bt
