/*
 * Runs the computer programs' staff turn on a test save and compares the assistants each program
 * ends up with. Books and coaches are inserted directly, `run_ai_staff_moves` does its work in one
 * call, and `staff_of` reads back ids and salaries. The first test takes one program through a
 * table of personas and nets, the second lets two programs draw on the same free agents.
 */
#include "app/budget/ai_staff_moves.hpp"

#include <gtest/gtest.h>

#include "support/test_save.hpp"

namespace bt {
namespace {

// Only `salaries` varies: a net of 400,000 is stored as salaries of 600,000, and a net of -1 as
// 1,000,001, just in the red. The row's year has to match the year of the `GameRow` passed to the
// moves.
void add_books(db::Connection& db, std::int64_t program, std::int64_t net) {
    // Net is the conference line less the salaries: 1,000,000 - (1,000,000 - net).
    db.execute(
        "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, "
        "university, salaries, scholarships, upkeep, travel, development, recruiting) "
        "VALUES (?1, 2030, 1000000, 0, 0, 0, 0, 0, 0, ?2, 0, 0, 0, 900000, 900000)",
        program, 1'000'000 - net);
}

// No program stores a null `program_id`, which puts the coach on the market. The one rating fills
// all three skills, so it is also the coach's average.
void add_coach(db::Connection& db, std::int64_t id, std::optional<std::int64_t> program, std::int64_t rating,
               std::int64_t salary) {
    db.execute(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development, "
        "salary) VALUES (?1, ?2, 'F', 'L', 'assistant', ?3, ?3, ?3, ?4)",
        id, program, rating, salary);
}

// Program 2's staff after its turn, by coach id, with each coach's stored salary.
std::vector<std::pair<std::int64_t, std::int64_t>> staff_of(db::Connection& db, std::int64_t program) {
    // Ordered by id so the result can be compared with a literal list. Coaches in other roles are
    // left out.
    std::vector<std::pair<std::int64_t, std::int64_t>> staff;
    for (const auto& row : db.query("SELECT id, salary FROM coaches WHERE program_id = ?1 AND role = 'assistant' "
                                    "ORDER BY id",
                                    program))
        staff.emplace_back(row.get<std::int64_t>(0), row.get<std::int64_t>(1));
    return staff;
}

// Program 2 gets the case's assistants (ids 10 up) and books; free agents 20 (average 50, asking 136,000),
// 21 (average 40, asking 95,000) and 22 (average 20, asking 50,000) are on the market.
TEST(RunAiStaffMoves, EachComputerProgramShedsOrHiresWithinItsBooks) {
    // `net` without a value means that no budget row is written at all, which is different from a
    // net of zero.
    struct Case {
        const char* name;
        std::optional<std::int64_t> user_program;
        const char* persona;
        std::optional<std::int64_t> net;
        std::vector<std::pair<std::int64_t, std::int64_t>> assistants;  // rating, salary
        std::vector<std::pair<std::int64_t, std::int64_t>> staff;       // id, salary after
    };
    // In the first case coaches 11 (50) and 13 (40) are the best paid, and the shedding stops at
    // three even though the net is negative. In the win-now case 100,000 may be spent: coach 20 at
    // 136,000 is too dear, 21 at 95,000 fits, and the 5,000 left buys nobody. For the frugal
    // trades the incoming average is 50: against 42 the gap of 8 is enough, against 43 the gap of
    // 7 is not.
    const Case cases[] = {
        {"in the red: the best-paid go down to three",
         1,
         "win_now",
         -1,
         {{30, 10}, {30, 50}, {30, 30}, {30, 40}, {30, 20}},
         {{10, 10}, {12, 30}, {14, 20}}},
        {"in the red with three: nobody goes",
         1,
         "win_now",
         -1,
         {{30, 10}, {30, 20}, {30, 30}},
         {{10, 10}, {11, 20}, {12, 30}}},
        {"the user's program is left alone",
         2,
         "win_now",
         -1,
         {{30, 10}, {30, 50}, {30, 30}, {30, 40}, {30, 20}},
         {{10, 10}, {11, 50}, {12, 30}, {13, 40}, {14, 20}}},
        {"no books, no moves",
         1,
         "win_now",
         std::nullopt,
         {{30, 10}, {30, 50}, {30, 30}, {30, 40}, {30, 20}},
         {{10, 10}, {11, 50}, {12, 30}, {13, 40}, {14, 20}}},
        {"win now: a quarter of 400,000 buys the best who fit",
         1,
         "win_now",
         400'000,
         {{45, 90'000}, {45, 90'000}},
         {{10, 90'000}, {11, 90'000}, {21, 95'000}}},
        {"no assistants: open places filled, no trade", 1, "builder", 1'000'000, {}, {{20, 136'000}}},
        {"frugal at its cap trades its weakest for a clearly better one",
         1,
         "frugal",
         400'000,
         {{42, 136'000}, {60, 10}, {60, 10}},
         {{11, 10}, {12, 10}, {20, 136'000}}},
        {"frugal: not clearly better, no trade",
         1,
         "frugal",
         400'000,
         {{43, 136'000}, {60, 10}, {60, 10}},
         {{10, 136'000}, {11, 10}, {12, 10}}},
    };
    for (const auto& c : cases) {
        // A new save for each case, because the moves change coaches for good and the ids 10 up
        // and 20 to 22 are used again.
        Session session;
        test::TestSave save{session};
        db::Connection& db = save.db();
        db.execute("UPDATE programs SET persona = ?1 WHERE id = 2", c.persona);
        if (c.net) add_books(db, 2, *c.net);
        // Ids follow the order of the case's list, so its second assistant is coach 11.
        std::int64_t id = 10;
        for (const auto& [rating, salary] : c.assistants) add_coach(db, id++, 2, rating, salary);
        // The stored salary of 1 plays no part in hiring: the expected staff shows coach 20 at
        // 136,000 and 21 at 95,000, their asking salaries.
        add_coach(db, 20, std::nullopt, 50, 1);
        add_coach(db, 21, std::nullopt, 40, 1);
        add_coach(db, 22, std::nullopt, 20, 1);
        run_ai_staff_moves(db, GameRow{7, 2030, Phase::RosterAttrition, c.user_program});
        EXPECT_EQ(staff_of(db, 2), c.staff) << c.name;
        // Holds for every case, including the one where the user runs program 2 and program 1 is a
        // computer program.
        EXPECT_EQ(staff_of(db, 1).size(), 2u) << c.name << ": program 1 has no books";
    }
}

// Programs 1 and 3 have equal nets, so program 1 goes first: at its cap of five it trades assistant 4
// (average 40) for free agent 20 (average 50); coach 4 then joins the market at his asking salary and
// program 3, whose turn comes later, hires him.
TEST(RunAiStaffMoves, ProgramsTakeTurnsOnOneMarket) {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    db.execute("UPDATE programs SET persona = 'win_now'");
    // Program 3's books are filed before program 1's, so the order of insertion cannot be what
    // gives program 1 the first turn.
    add_books(db, 3, 400'000);
    add_books(db, 1, 400'000);
    add_coach(db, 20, std::nullopt, 50, 1);
    // These three join the two assistants program 1 already has and bring it to five. At 60 they
    // are all better than coach 4, which leaves him as the one to trade.
    for (std::int64_t id = 40; id < 43; ++id) add_coach(db, id, 1, 60, 10);
    run_ai_staff_moves(db, GameRow{7, 2030, Phase::RosterAttrition, std::nullopt});
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT program_id FROM coaches WHERE id = 20"), 1);
    // Coach 4's 95,000 fits within a quarter of 400,000. Had program 3 gone first, he would not
    // yet have been on the market.
    EXPECT_EQ(staff_of(db, 3), (std::vector<std::pair<std::int64_t, std::int64_t>>{{4, 95'000}}));
}

}  // namespace
}  // namespace bt
