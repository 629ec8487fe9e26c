// The offseason through the command interface: a new built-in save plays its year, recruiting by its
// staff's commands. Before each move a fault is injected into one of its late statements and the move
// must leave the save as it was; then the move runs and its rows are checked, the players' development
// and the computer programs' training picks among them. The user's coach is made
// insecure before the season closes, is fired, and cannot leave the season review until he takes a job.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/error/error.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

// A move's injected fault: a trigger that aborts a statement the move's last steps run, and a reading
// of what the move's earlier steps write, which the failed move must leave unchanged.
struct MoveFault {
    const char* from;     // the phase the move leaves
    const char* trigger;  // the trigger's event
    const char* reading;
};

const MoveFault kFaults[] = {
    {"preseason", "BEFORE INSERT ON training WHEN EXISTS (SELECT 1 FROM training WHERE year = NEW.year)",
     "SELECT (SELECT COUNT(*) FROM training) || '/' || (SELECT TOTAL(contact + power + eye) FROM players)"},
    {"regular_season", "BEFORE INSERT ON bracket_teams", "SELECT '' || COUNT(*) FROM brackets"},
    {"postseason", "BEFORE INSERT ON evaluations",
     "SELECT (SELECT COUNT(*) FROM seasons) || '/' || (SELECT COUNT(*) FROM player_seasons) || '/' || "
     "(SELECT TOTAL(enthusiasm) FROM boosters) || '/' || (SELECT COUNT(*) FROM boosters)"},
    {"postseason_wrap", "BEFORE INSERT ON budgets WHEN NEW.program_id = (SELECT MAX(id) FROM programs)",
     "SELECT (SELECT COUNT(*) FROM coaches) || '/' || (SELECT COUNT(*) FROM budgets) || '/' || "
     "(SELECT TOTAL(last_gift) FROM boosters) || '/' || (SELECT COUNT(*) FROM job_offers WHERE status = 'open') || "
     "'/' || (SELECT TOTAL(reserves) FROM programs)"},
    {"program_investment", "BEFORE UPDATE OF program_id ON coaches",
     "SELECT COUNT(program_id) || '/' || TOTAL(program_id * id) FROM coaches"},
    {"roster_attrition", "BEFORE INSERT ON players", "SELECT '' || COUNT(*) FROM players WHERE status = 'departed'"},
    {"class_rankings", "BEFORE UPDATE OF recruiting_week ON game",
     "SELECT (SELECT COUNT(*) FROM development) || '/' || (SELECT TOTAL(contact + power + eye) FROM players)"},
    {"development", "BEFORE DELETE ON pitching_lines",
     "SELECT (SELECT COUNT(*) FROM projects WHERE done = 1) || '/' || (SELECT TOTAL(opened_year) FROM facilities) "
     "|| '/' || (SELECT COUNT(*) FROM batting_lines)"},
};

class OffseasonAcceptance : public ::testing::Test {
protected:
    test::NewSave save;
    db::Connection& db = save.db();

    // A failing reading names its statement.
    template <typename T>
    T read(const std::string& sql) {
        try {
            return db.query_value<T>(sql);
        } catch (const AppErrorException& e) {
            ADD_FAILURE() << sql << ": " << app_error_to_string(e.error);
            return T{};
        }
    }
    std::int64_t value(const std::string& sql) { return read<std::int64_t>(sql); }
    std::string text(const std::string& sql) { return read<std::string>(sql); }
    std::string phase() { return text("SELECT phase FROM game WHERE id = 1"); }

    // The move fails at its fault and changes nothing; then it runs.
    void advance_into(const std::string& next) {
        const std::string from = phase();
        for (const MoveFault& fault : kFaults) {
            if (from != fault.from) continue;
            const std::string before = text(fault.reading);
            const std::string game = text("SELECT phase || year || recruiting_week FROM game");
            db.execute(std::string("CREATE TEMP TRIGGER injected_fault ") + fault.trigger +
                       " BEGIN SELECT RAISE(ABORT, 'injected fault'); END");
            const Answer failed = save("advance");
            db.execute("DROP TRIGGER injected_fault");
            EXPECT_FALSE(failed.ok) << "the fault of the move from " << from << " never fired";
            EXPECT_EQ(text(fault.reading), before) << "the failed move from " << from << " left writes behind";
            EXPECT_EQ(text("SELECT phase || year || recruiting_week FROM game"), game) << from;
        }
        const Answer answer = save("advance");
        ASSERT_TRUE(answer.ok) << "from " << from << ": " << test::error_of(answer);
        ASSERT_EQ(answer.value["phase"], next);
    }

    void play_season() {
        ASSERT_TRUE(save.choose_program(1).ok);
        advance_into("regular_season");
        ASSERT_TRUE(save("sim", {{"scope", "phase"}}).ok);
        advance_into("postseason");
        for (int round = 0; round < 40 && value("SELECT COUNT(*) FROM brackets WHERE stage = 'final' AND "
                                                "champion_id IS NOT NULL") == 0;
             ++round) {
            const Answer answer = save("sim", {{"scope", "round"}});
            ASSERT_TRUE(answer.ok) << test::error_of(answer);
        }
    }

    void recruit_by_staff() {
        for (int week = 1; week <= 4; ++week) {
            ASSERT_TRUE(save("auto_recruit_week").ok);
            ASSERT_TRUE(save("end_recruiting_week").ok);
        }
        if (value("SELECT recruiting_week FROM game") == 5) {
            ASSERT_TRUE(save("finish_signing").ok);
        }
        ASSERT_EQ(value("SELECT recruiting_week FROM game"), 6);
    }
};

TEST_F(OffseasonAcceptance, EveryMoveWritesItsRowsAndAFailedMoveWritesNone) {
    ASSERT_NO_FATAL_FAILURE(play_season());
    const std::int64_t year = value("SELECT year FROM game");
    const std::string y = std::to_string(year);
    const std::int64_t programs = value("SELECT COUNT(*) FROM programs");

    // The user's coach has failed at program 1 for three seasons before this one.
    const std::int64_t coach = save.fail_head_coach_for_three_seasons(1, year);

    // Into the season review: evaluations, the firing and his offers.
    advance_into("postseason_wrap");
    EXPECT_EQ(value("SELECT COUNT(*) FROM evaluations WHERE year = " + y), programs);
    EXPECT_EQ(text("SELECT outcome FROM evaluations WHERE year = " + y + " AND coach_id = " + std::to_string(coach)),
              "fired");
    EXPECT_GT(value("SELECT COUNT(*) FROM evaluations WHERE year = " + y + " AND outcome <> 'kept'"), 1);
    EXPECT_GT(value("SELECT COUNT(*) FROM boosters WHERE prior_enthusiasm IS NOT NULL"), 0);
    const std::int64_t offers = value("SELECT COUNT(*) FROM job_offers WHERE status = 'open' AND year = " + y);
    ASSERT_GE(offers, 1);
    EXPECT_LE(offers, 3);
    EXPECT_EQ(test::error_of(save("advance")), "take a job first");
    EXPECT_EQ(test::error_of(save("advance")), "take a job first");
    const std::int64_t new_program =
        value("SELECT MIN(program_id) FROM job_offers WHERE status = 'open' AND year = " + y);
    const Answer accepted = save("accept_offer", {{"programId", new_program}});
    ASSERT_TRUE(accepted.ok) << test::error_of(accepted);

    // Into the budget phase: every post filled, every program's books, reserves never below zero.
    advance_into("program_investment");
    EXPECT_EQ(value("SELECT COUNT(*) FROM programs p WHERE NOT EXISTS (SELECT 1 FROM coaches c WHERE c.program_id = "
                    "p.id AND c.role = 'head')"),
              0);
    EXPECT_GT(value("SELECT COUNT(*) FROM coaches WHERE role = 'head' AND hired_year = " + std::to_string(year + 1)),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM coaches WHERE role = 'head' AND program_id = 1 AND hired_year = " +
                    std::to_string(year + 1)),
              1)
        << "the program he left has a new head coach";
    EXPECT_EQ(value("SELECT COUNT(*) FROM job_offers WHERE status = 'open'"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM budgets WHERE year = " + y), programs);
    EXPECT_EQ(value("SELECT COUNT(*) FROM programs WHERE reserves < 0 OR university_grant IS NULL"), 0);
    EXPECT_GT(value("SELECT COUNT(*) FROM budgets WHERE development > 0 AND year = " + y), 0);
    EXPECT_EQ(value("SELECT development + recruiting FROM budgets WHERE year = " + y +
                    " AND program_id = " + std::to_string(new_program)),
              0)
        << "the user's allocations are his own";

    // Into roster attrition: the computer staffs move, the user's stays.
    const std::string staffs =
        "SELECT group_concat(id || ':' || COALESCE(program_id, '-'), ',') FROM (SELECT id, "
        "program_id FROM coaches WHERE role = 'assistant' ORDER BY id)";
    const std::string before_moves = text(staffs);
    const std::string user_staff =
        "SELECT group_concat(id, ',') FROM (SELECT id FROM coaches WHERE program_id = " + std::to_string(new_program) +
        " ORDER BY id)";
    const std::string user_before = text(user_staff);
    advance_into("roster_attrition");
    EXPECT_NE(text(staffs), before_moves);
    EXPECT_EQ(text(user_staff), user_before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT program_id FROM coaches WHERE role = 'assistant' AND program_id IS "
                    "NOT NULL GROUP BY program_id HAVING COUNT(*) > 5)"),
              0);

    // Into recruiting: the seniors depart.
    const std::int64_t departed = value("SELECT COUNT(*) FROM players WHERE status = 'departed'");
    advance_into("recruiting");
    EXPECT_GT(value("SELECT COUNT(*) FROM players WHERE status = 'departed'"), departed);
    ASSERT_NO_FATAL_FAILURE(recruit_by_staff());
    advance_into("class_rankings");
    advance_into("development");
    EXPECT_GT(value("SELECT COUNT(*) FROM development WHERE year = " + y), 0);

    // Into the next preseason: the projects ready this year open, the box lines of the program he
    // coached this year are kept.
    const std::string ready = " FROM projects WHERE ready_year <= " + std::to_string(year + 1);
    const std::int64_t ready_projects = value("SELECT COUNT(*)" + ready);
    advance_into("preseason");
    EXPECT_EQ(value("SELECT COUNT(*)" + ready + " AND done = 1"), ready_projects);
    EXPECT_EQ(value("SELECT COUNT(*) FROM facilities f WHERE EXISTS (SELECT 1" + ready +
                    " AND program_id = "
                    "f.program_id AND kind = f.kind AND ready_year = " +
                    std::to_string(year + 1) + ") AND opened_year <> " + std::to_string(year + 1)),
              0);
    EXPECT_GT(value("SELECT COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE g.year = " + y +
                    " AND (g.home_id = 1 OR g.away_id = 1)"),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE g.year = " + y +
                    " AND g.home_id <> 1 AND g.away_id <> 1"),
              0);
    EXPECT_EQ(value("SELECT year FROM game"), year + 1);

    // Into the new season: the computer programs spend their training picks.
    advance_into("regular_season");
    EXPECT_GT(value("SELECT COUNT(*) FROM training WHERE year = " + std::to_string(year + 1)), 0);
}

}  // namespace
}  // namespace bt
