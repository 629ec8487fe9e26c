#include "app/budget/budget_books.hpp"

#include <gtest/gtest.h>

#include <map>

#include "app/command/session.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// Books whose every line differs, so that a line left out, or one counted on the wrong side, moves a net.
void add_books(db::Connection& db, std::int64_t program, std::int64_t year, std::int64_t base) {
    db.execute(
        "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, university, "
        "salaries, scholarships, upkeep, travel, operations, development, recruiting, projects, home_games, demand, "
        "fans, ticket_price) VALUES (?1, ?2, ?3 + 1, ?3 + 2, ?3 + 4, ?3 + 8, ?3 + 16, ?3 + 32, ?3 + 64, 128, 256, "
        "512, 1024, 2048, 4096, 8192, 16384, 20, 3000, 2800, 1200)",
        program, year, base);
}

// The year's nets as the books read one program at a time have them: every program with books that
// year and no other year's books.
TEST(LoadNetsBeforeAllocations, MatchesEachProgramsBooksOfThatYear) {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    add_books(db, 1, 2029, 900'000);
    add_books(db, 1, 2030, 1'000'000);
    add_books(db, 2, 2030, 10);
    add_books(db, 3, 2031, 500'000);
    add_books(db, 2, 2031, 700'000);

    for (const std::int64_t year : {2029, 2030, 2031, 2032}) {
        std::map<std::int64_t, std::int64_t> expected;
        for (const std::int64_t program : {1, 2, 3}) {
            if (const auto books = load_budget_year(db, program, year)) {
                expected[program] = budget_net_before_allocations(*books);
            }
        }
        EXPECT_EQ(load_nets_before_allocations(db, year), expected) << year;
    }
    EXPECT_LT(load_nets_before_allocations(db, 2030).at(2), 0) << "a deficit stays negative";
}

}  // namespace
}  // namespace bt
