// The Budget screen's commands through the dispatcher: the view, allocations, facility projects, the
// coach market, hiring and releasing, their refusals in order, and one transaction per change.

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;
using test::error_of;
using test::result_of;

// Runs on the shared save, where program 1 holds 500,000 in reserves, the year is 2030 and the
// staff is head coach 1 with assistants 4 and 5. The helpers write rows straight into the tables,
// so a test can set up a state that no command would produce and then send the commands themselves
// through the dispatcher.
class BudgetCommands : public test::SaveFixture {
protected:
    void SetUp() override {
        // The changes are refused outside this phase or without a chosen program, so both are set
        // for every test; the tests of those refusals take them away again.
        db.execute("UPDATE game SET phase = 'program_investment', user_program_id = 1 WHERE id = 1");
    }

    // A year's books of program 1 with the given income (all conference money), spending (all
    // salaries) and allocations; 20 home games before 3,000 fans wanting seats, 2,800 seated, $12.
    void books(std::int64_t year, std::int64_t income, std::int64_t spending, std::int64_t development = 0,
               std::int64_t recruiting = 0, std::int64_t program = 1) {
        // Income lands in one column and spending in another, so the net before allocations is
        // simply their difference. The reserves are not touched: allocations written here count as
        // already paid.
        db.execute(
            "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, "
            "university, salaries, scholarships, upkeep, travel, operations, development, recruiting, projects, "
            "home_games, demand, fans, ticket_price) "
            "VALUES (?1, ?2, ?3, 0, 0, 0, 0, 0, 0, ?4, 0, 0, 0, 0, ?5, ?6, 0, 20, 3000, 2800, 1200)",
            program, year, income, spending, development, recruiting);
    }
    void facility(const char* kind, std::int64_t level, std::int64_t opened_year, std::int64_t program = 1) {
        // The opening year decides the condition. With the year at 2030, a facility from 2000 is
        // worn, one from 2010 dated and one from 2030 new.
        db.execute("INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (?1, ?2, ?3, ?4)", program,
                   kind, level, opened_year);
    }
    void booster(std::int64_t id, const char* wish, std::int64_t enthusiasm, std::int64_t capacity = 100000,
                 std::int64_t program = 1) {
        // The wish is the stored code, such as project:field, and not the text the view makes of
        // it ("Build: Field and Lighting").
        db.execute(
            "INSERT INTO boosters (id, program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
            "joined_year) VALUES (?1, ?2, 'Bo', 'Booster', 'Car dealer', ?3, ?4, ?5, 2025)",
            id, program, capacity, enthusiasm, wish);
    }
    void free_coach(std::int64_t id, std::int32_t rating, const char* role = "assistant", int retired = 0) {
        // One rating fills the three ability columns, so a coach's average is the rating itself,
        // which keeps asking salaries and market order easy to work out. A NULL program puts him
        // on the market unless he is retired.
        db.execute(
            "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development, "
            "retired) VALUES (?1, NULL, 'Free', 'Agent', ?2, ?3, ?3, ?3, ?4)",
            id, role, rating, retired);
    }
    std::int64_t reserves(std::int64_t program = 1) {
        return db.query_value<std::int64_t>("SELECT reserves FROM programs WHERE id = ?1", program);
    }
    std::int64_t count(const char* sql) { return db.query_value<std::int64_t>(sql); }
    // Everything a refused or failed change might have written.
    std::string snapshot() {
        // Joins the tables into one string, so that two calls can be compared for equality. The
        // game row is left out, which lets a test change the phase or the user's program between
        // two snapshots.
        std::string out;
        for (const char* sql :
             {"SELECT group_concat(id || ':' || reserves, ',') FROM programs",
              "SELECT group_concat(program_id || ':' || year || ':' || development || ':' || recruiting || ':' || "
              "projects, ',') FROM budgets",
              "SELECT COUNT(*) || '' FROM projects",
              "SELECT group_concat(id || ':' || enthusiasm || ':' || wish, ',') FROM boosters",
              "SELECT group_concat(id || ':' || IFNULL(program_id, '-') || ':' || role || ':' || salary, ',') FROM "
              "coaches"}) {
            // group_concat gives NULL over no rows, for instance without books or boosters, hence
            // the optional. The bar keeps the sections apart, so text can't move from one to the
            // next unnoticed.
            out += db.query_value<std::optional<std::string>>(sql).value_or("") + "|";
        }
        return out;
    }
};

// The figures that need a year's books are null and not 0, so a missing year can be told from one
// that earned nothing. The allocation effects fall to their base of 20 for development and no
// bonus pitches or scouts.
TEST_F(BudgetCommands, WithoutBooksTheViewShowsNoYearAndTheBaseEffects) {
    const OrderedJson v = result_of(ctx, "budget");
    EXPECT_EQ(v["reserves"], 500000);
    EXPECT_TRUE(v["current"].is_null());
    EXPECT_TRUE(v["previous"].is_null());
    EXPECT_EQ(v["history"].dump(), "[]");
    EXPECT_TRUE(v["grant"].is_null());
    EXPECT_EQ(v["development_input"], 20);
    EXPECT_EQ(v["bonus_pitches"], 0);
    EXPECT_EQ(v["bonus_scouts"], 0);
    ASSERT_EQ(v["facilities"].size(), 5u);
    for (const auto& f : v["facilities"]) {
        EXPECT_TRUE(f["earned"].is_null()) << f;
        EXPECT_TRUE(f["next"]["gain"].is_null()) << f;
        EXPECT_EQ(f["opened_year"], 2030) << f;  // a kind without a row opens this year, new
        EXPECT_EQ(f["condition"], "new") << f;
    }
    EXPECT_EQ(v["departed"].dump(), "[]");
    // Head coach 1 (dev 50), assistants 4 (20) and 5 (99): (99 + 50 + 20) / 4 = 42.
    EXPECT_EQ(v["staff_development"], 42);
    EXPECT_EQ(v["staff"][0]["id"], 1);
    // An assistant's dev_change is the staff's value without him minus the value with him, and the
    // divisor stays 4 however many coaches there are. The head coach shows 0 although his 50
    // counts towards the 42.
    EXPECT_EQ(v["staff"][0]["dev_change"], 0);
    EXPECT_EQ(v["staff"][1]["dev_change"], -5);   // without 4: 149 / 4 = 37
    EXPECT_EQ(v["staff"][2]["dev_change"], -22);  // without 5: 70 / 4 = 17, raised to 20
    // Keys in the screen's order.
    std::vector<std::string> keys;
    // OrderedJson keeps the order in which keys were added, so this list fails when a key is moved
    // as well as when one is added or lost.
    for (const auto& [key, _] : v.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"reserves", "current", "previous", "history", "grant",
                                              "development_input", "bonus_pitches", "bonus_scouts", "facilities",
                                              "boosters", "departed", "staff", "staff_development"}));
}

// The newest year closes at the present reserves, and an earlier year closes at the next year's
// figure minus that next year's net. Here 2030 nets 3,000,000 - 2,500,000 = 500,000, so 2029
// closed at 5,000,000 - 500,000 = 4,500,000. The loss of 200,000 in 2029 plays no part, as it
// would only lead back to the close of 2028.
TEST_F(BudgetCommands, TheReservesAreWorkedBackThroughTheBooks) {
    db.execute("UPDATE programs SET reserves = 5000000, university_grant = 250000 WHERE id = 1");
    books(2029, 2000000, 2200000);
    books(2030, 3000000, 2000000, 300000, 200000);  // spending 2,500,000 with the allocations
    const OrderedJson v = result_of(ctx, "budget");
    ASSERT_EQ(v["history"].size(), 2u);
    EXPECT_EQ(v["history"][0]["year"], 2029);
    EXPECT_EQ(v["history"][0]["reserves"], 4500000);
    EXPECT_EQ(v["history"][1]["year"], 2030);
    EXPECT_EQ(v["history"][1]["reserves"], 5000000);
    EXPECT_EQ(v["current"]["year"], 2030);
    EXPECT_EQ(v["previous"]["year"], 2029);
    EXPECT_EQ(v["grant"], 250000);
    EXPECT_EQ(v["development_input"], 58);
    // The 200,000 for recruiting buys a pitch per whole 100,000, which gives 2, and a scout per
    // whole 150,000, which gives 1 with 50,000 left over.
    EXPECT_EQ(v["bonus_pitches"], 2);
    EXPECT_EQ(v["bonus_scouts"], 1);
    EXPECT_EQ(v["current"].size(), 20u);
    // A history entry has one field more than the 20 of the current year, so a field added to one
    // of the two shapes shows up here.
    EXPECT_EQ(v["history"][0].size(), 21u);
}

// The current year is the newest one with books, here 2031 although the game stands in 2030. With
// 2030 missing, the 2029 books must not slip in as the previous year, or the view would compare
// years that don't follow each other.
TEST_F(BudgetCommands, APreviousYearMustBeTheYearJustBefore) {
    books(2029, 1, 1);
    books(2031, 1, 1);
    const OrderedJson v = result_of(ctx, "budget");
    EXPECT_EQ(v["current"]["year"], 2031);
    EXPECT_TRUE(v["previous"].is_null());
}

TEST_F(BudgetCommands, EveryChangeRefusesOutsideTheBudgetPhaseFirstThenWithoutAProgram) {
    // These arguments would meet further refusals if the two general checks let them through: no
    // books are open and coach 99 doesn't exist. The expected messages therefore also show that
    // the general checks come before the command's own.
    const std::pair<const char*, Json> commands[]{
        {"set_allocation", {{"development", 0}, {"recruiting", 0}}},
        {"start_project", {{"facility", "field"}}},
        {"renovate", {{"facility", "field"}}},
        {"hire_coach", {{"coachId", 99}}},
        {"fire_coach", {{"coachId", 99}}},
    };
    const std::string before = snapshot();
    for (const auto& [name, args] : commands) {
        // Both faults are present at once, so the answer tells which check runs first. The next
        // update mends the phase alone and leaves the missing program to be reported.
        db.execute("UPDATE game SET phase = 'recruiting', user_program_id = NULL WHERE id = 1");
        EXPECT_EQ(error_of(call(ctx, name, args)), "budget decisions are made in the budget phase") << name;
        db.execute("UPDATE game SET phase = 'program_investment' WHERE id = 1");
        EXPECT_EQ(error_of(call(ctx, name, args)), "choose a program first") << name;
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(error_of(call(ctx, "budget")), "choose a program first");
}

TEST_F(BudgetCommands, AllocationsAreChargedToTheReservesUpToTheLastDollar) {
    // The books already hold 300,000 in allocations, and a change is charged by its difference
    // from them. With 500,000 in reserves the two amounts may therefore add up to 800,000.
    books(2030, 0, 0, 200000, 100000);
    struct Case {
        std::int64_t development, recruiting;
        std::string error;
        std::int64_t reserves;
    };
    // The rows run in order on one save, so a row starts from what the last accepted one left. The
    // exact raise empties the reserves, and the final row gets back 500,000 + 300,000 = 800,000,
    // which includes the 300,000 the books began with.
    const Case cases[]{
        {-1, 0, "amounts can't be negative", 500000},
        {0, -5, "amounts can't be negative", 500000},
        {500001, 300000, "not enough in reserves", 500000},  // one dollar above the reserves
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(), "not enough in reserves",
         500000},                 // a sum that would wrap
        {500000, 300000, "", 0},  // the raise is exactly the reserves
        {0, 0, "", 800000},       // lowering gives it all back
    };
    for (const Case& c : cases) {
        const std::string before = snapshot();
        const Answer a = call(ctx, "set_allocation", {{"development", c.development}, {"recruiting", c.recruiting}});
        // error_of gives an empty string for an accepted command, so one comparison covers both
        // outcomes.
        EXPECT_EQ(error_of(a), c.error) << c.development << " " << c.recruiting;
        if (!c.error.empty()) {
            EXPECT_EQ(snapshot(), before);
        }
        EXPECT_EQ(reserves(), c.reserves) << c.development << " " << c.recruiting;
        if (a.ok) {
            EXPECT_EQ(a.value["reserves"], c.reserves);
        }
    }
}

// The reserves check must apply to raises alone. Giving up 300,000 of allocations takes -100,000
// to 200,000; a plain test for negative reserves would lock a program in debt out of the very
// change that helps it.
TEST_F(BudgetCommands, LoweringAllocationsGivesMoneyBackEvenBelowZero) {
    db.execute("UPDATE programs SET reserves = -100000 WHERE id = 1");
    books(2030, 0, 0, 200000, 100000);
    const OrderedJson v = result_of(ctx, "set_allocation", {{"development", 0}, {"recruiting", 0}});
    EXPECT_EQ(v["reserves"], 200000);
    EXPECT_EQ(v["current"]["development"], 0);
}

TEST_F(BudgetCommands, AllocationsNeedOpenBooksButNegativeAmountsAreRefusedFirst) {
    // No books exist yet, so this call has two faults and the amount is reported first. The call
    // after it has a valid amount and reaches the check for open books.
    EXPECT_EQ(error_of(call(ctx, "set_allocation", {{"development", -1}, {"recruiting", 0}})),
              "amounts can't be negative");
    EXPECT_EQ(error_of(call(ctx, "set_allocation", {{"development", 1}, {"recruiting", 0}})), "the books aren't open");
    books(2029, 0, 0);  // last year's books are not this year's
    EXPECT_EQ(error_of(call(ctx, "set_allocation", {{"development", 1}, {"recruiting", 0}})), "the books aren't open");
}

TEST_F(BudgetCommands, AFaultAfterTheFirstWriteLeavesTheSaveAsItWas) {
    books(2030, 0, 0);
    facility("field", 1, 2020);
    booster(1, "project:field", 50);
    // The field upgrade costs 600,000, more than the save's 500,000, so without this the project
    // would be refused for lack of money and never reach the fault.
    db.execute("UPDATE programs SET reserves = 1000000 WHERE id = 1");
    // RAISE(ABORT) undoes just the statement that failed and leaves the transaction open with its
    // earlier writes. An unchanged snapshot thus depends on the command rolling back the
    // allocation, the project row and the booster's new wish itself. The trigger comes after the
    // update above, which it would otherwise block.
    db.execute_script(
        "CREATE TRIGGER no_pay BEFORE UPDATE OF reserves ON programs BEGIN SELECT RAISE(ABORT, 'injected'); END;");
    const std::string before = snapshot();
    EXPECT_EQ(error_of(call(ctx, "set_allocation", {{"development", 1000}, {"recruiting", 0}})),
              "database error: injected");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(error_of(call(ctx, "start_project", {{"facility", "field"}})), "database error: injected");
    EXPECT_EQ(snapshot(), before);
    db.execute_script("DROP TRIGGER no_pay;");
    // A transaction left open by a failed command would swallow the next change, so the connection
    // must be idle again after both faults.
    EXPECT_FALSE(db.in_transaction());
}

// With 10 in reserves no project could be paid for, so the earlier rows show that the top level
// and a running project are reported before the money. The indoor facility has neither obstacle
// and is the one to reach the reserves check.
TEST_F(BudgetCommands, ProjectsAreRefusedInOrder) {
    facility("stadium", 5, 2020);
    facility("field", 2, 2020);
    facility("indoor", 3, 2020);
    // The running project is due in 2030, the present year, and still counts as under
    // construction. It blocks an upgrade and a renovation alike.
    db.execute(
        "INSERT INTO projects (program_id, kind, to_level, cost, started_year, ready_year) "
        "VALUES (1, 'field', 3, 1000000, 2029, 2030)");
    db.execute("UPDATE programs SET reserves = 10 WHERE id = 1");
    const std::tuple<const char*, const char*, const char*> cases[]{
        {"renovate", "clubhouse", "there's nothing to renovate"},  // also when it could pay
        {"start_project", "stadium", "already at the top level"},
        {"start_project", "field", "already under construction"},
        {"renovate", "field", "already under construction"},
        {"start_project", "indoor", "not enough in reserves"},
    };
    const std::string before = snapshot();
    for (const auto& [command, kind, error] : cases) {
        EXPECT_EQ(error_of(call(ctx, command, {{"facility", kind}})), error) << command << " " << kind;
    }
    EXPECT_EQ(snapshot(), before);
    // The facility names are matched with their case. The message is searched and not compared
    // whole, as it may say more than the part that matters here.
    EXPECT_NE(error_of(call(ctx, "start_project", {{"facility", "Stadium"}})).find("unknown variant `Stadium`"),
              std::string::npos);
}

// Meeting a wish adds 15 enthusiasm with a ceiling of 100: booster 2 goes from 40 to 55, and
// booster 1 stops at 100 instead of 105. Both then get a new wish, and the old one is kept with
// the year it was met. A different wish or another program's booster stays as it was.
TEST_F(BudgetCommands, AProjectIsPaidBookedAndMeetsTheBoostersWish) {
    books(2030, 0, 0);
    facility("indoor", 3, 2020);
    db.execute("UPDATE programs SET reserves = 5500000 WHERE id = 1");
    booster(1, "project:indoor", 90);
    booster(2, "project:indoor", 40);
    booster(3, "project:field", 40);
    booster(4, "project:indoor", 40, 100000, 2);  // another program's
    const OrderedJson v = result_of(ctx, "start_project", {{"facility", "indoor"}});
    EXPECT_EQ(v["reserves"], 0);  // the whole reserves may be spent
    // The cost is taken from the reserves and also entered under projects in the open books. If
    // one of the two were missed, the reserves worked back through the history would no longer
    // agree.
    EXPECT_EQ(v["current"]["projects"], 5500000);
    EXPECT_EQ(v["facilities"][2]["building"].dump(), "[4,2032]");  // 5,500,000 takes two years
    EXPECT_FALSE(v["facilities"][2]["renovating"]);
    EXPECT_TRUE(v["facilities"][2]["next"].is_null());
    // The table is read directly because booster 4 belongs to program 2. IFNULL turns the unset
    // columns into plain values, so a row fits a tuple without optionals.
    const auto rows = db.query(
        "SELECT id, enthusiasm, wish, IFNULL(met_wish, '-'), IFNULL(met_year, 0) FROM boosters "
        "ORDER BY id");
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::string, std::string, std::int64_t>> expected{
        {1, 100, "postseason", "project:indoor", 2030},
        {2, 55, "postseason", "project:indoor", 2030},
        {3, 40, "project:field", "-", 0},
        {4, 40, "project:indoor", "-", 0},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ((rows[i].as<std::int64_t, std::int64_t, std::string, std::string, std::int64_t>()), expected[i]) << i;
    }
}

TEST_F(BudgetCommands, ProjectTermsAndRenovations) {
    db.execute("UPDATE programs SET reserves = 100000000 WHERE id = 1");
    facility("stadium", 1, 2000);  // worn
    facility("clubhouse", 2, 2030);
    facility("field", 4, 2010);  // dated
    booster(1, "project:field", 20);
    // The third value is the facility's place in the view's list. A different facility is used in
    // each row, since a project under way would block a second one on the same kind. A renovation
    // aims at the level the field already has, so its building entry reads 4 and not 5.
    const std::tuple<const char*, const char*, std::size_t, const char*, bool> cases[]{
        {"start_project", "stadium", 0, "[2,2031]", false},    // 2,500,000: one year
        {"start_project", "clubhouse", 1, "[3,2031]", false},  // 1,600,000
        {"renovate", "field", 4, "[4,2031]", true},            // every renovation one year
    };
    for (const auto& [command, kind, index, building, renovating] : cases) {
        const OrderedJson v = result_of(ctx, command, {{"facility", kind}});
        EXPECT_EQ(v["facilities"][index]["building"].dump(), building) << kind;
        EXPECT_EQ(v["facilities"][index]["renovating"], renovating) << kind;
    }
    // No books this year: the costs come out of the reserves only.
    EXPECT_EQ(reserves(), 100000000 - 2500000 - 1600000 - 875000);
    EXPECT_EQ(count("SELECT COUNT(*) FROM projects WHERE renovation = 1 AND kind = 'field' AND to_level = 4 "
                    "AND cost = 875000"),
              1);
    EXPECT_EQ(count("SELECT enthusiasm FROM boosters WHERE id = 1"), 35);  // renovations meet the wish too
}

// The order is the sum of the three abilities, then former head coaches before assistants, then
// the lower id. Coaches 11, 12 and 13 all sum to 180, so the last two rules decide among them. The
// retired 14 and the employed 15 would rank above them if they were let in.
TEST_F(BudgetCommands, TheMarketIsBestFirstWithWhatEachCoachWouldAdd) {
    free_coach(10, 40);
    free_coach(11, 60);
    free_coach(12, 60, "head");  // a former head coach before assistants of his sum
    free_coach(13, 60);
    free_coach(14, 99, "assistant", 1);  // retired
    db.execute(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development, "
        "salary) VALUES (15, 2, 'Other', 'Staff', 'assistant', 90, 90, 90, 1)");
    const OrderedJson market = result_of(ctx, "coach_market");
    std::vector<std::int64_t> ids;
    for (const auto& m : market) ids.push_back(m["id"]);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{12, 11, 13, 10}));
    EXPECT_EQ(market[0]["salary"], 186000);
    EXPECT_EQ(market[3]["salary"], 95000);
    // Staff 99, 50, 20: with 60 (99 + 60 + 50 + 20) / 4 = 57 against 42.
    EXPECT_EQ(market[0]["dev_change"], 15);
    // A coach rated 40 makes it (99 + 50 + 40 + 20) / 4 = 52 against 42.
    EXPECT_EQ(market[3]["dev_change"], 10);
    // The market can be read in another phase and without a program. There is then no staff to
    // measure a coach against, so the change is 0 and not an error.
    db.execute("UPDATE game SET user_program_id = NULL, phase = 'preseason' WHERE id = 1");
    for (const auto& m : result_of(ctx, "coach_market")) EXPECT_EQ(m["dev_change"], 0);
}

// Picks are 1 plus one per whole 25 of development: 2147483647 / 25 gives 85899345, plus 1.
// Pitches stop at their floor of 2 for the lowest recruiting value. Adding the other coaches to
// this development must not wrap at 32 bits; the staff value is cut to 80 instead.
TEST_F(BudgetCommands, CapacitiesHoldAtThe32BitLimits) {
    db.execute(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development) "
        "VALUES (30, 1, 'Max', 'Min', 'assistant', -2147483648, 2147483647, 2147483647)");
    const OrderedJson v = result_of(ctx, "budget");
    const OrderedJson& coach = v["staff"].back();
    EXPECT_EQ(coach["id"], 30);
    EXPECT_EQ(coach["pitches"], 2);
    EXPECT_EQ(coach["scouts"], 3);
    EXPECT_EQ(coach["picks"], 85899346);
    EXPECT_EQ(v["staff_development"], 80);
    EXPECT_EQ(coach["dev_change"], -38);  // without him: (99 + 50 + 20) / 4 = 42
}

TEST_F(BudgetCommands, HiringTakesMarketCoachesUntilTheStaffIsFull) {
    for (std::int64_t id = 10; id < 14; ++id) free_coach(id, 50);
    free_coach(20, 50, "assistant", 1);
    db.execute(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development) "
        "VALUES (21, 2, 'Other', 'Staff', 'assistant', 50, 50, 50)");
    const std::string before = snapshot();
    // A retired coach, another program's, two of the user's own and an id that doesn't exist get
    // the same answer, so being on the market is one condition.
    for (const std::int64_t id : {20, 21, 4, 1, 999}) {
        EXPECT_EQ(error_of(call(ctx, "hire_coach", {{"coachId", id}})), "that coach isn't available") << id;
    }
    EXPECT_EQ(snapshot(), before);
    // The staff starts at three and is full at six, so these three hires take the remaining
    // places. An average of 50 asks 136,000, and that salary is fixed on the coach when he is
    // hired.
    for (const std::int64_t id : {10, 11, 12}) {
        const OrderedJson v = result_of(ctx, "hire_coach", {{"coachId", id}});
        EXPECT_EQ(v["staff"].back()["id"], id);
        EXPECT_EQ(v["staff"].back()["salary"], 136000);
    }
    const std::string full = snapshot();
    // Coach 999 doesn't exist, yet the answer is about the full staff, so that check comes before
    // the coach is looked up.
    for (const std::int64_t id : {13, 999}) {
        EXPECT_EQ(error_of(call(ctx, "hire_coach", {{"coachId", id}})), "your staff is full") << id;
    }
    EXPECT_EQ(snapshot(), full);
}

TEST_F(BudgetCommands, OnlyTheUsersAssistantsCanBeReleased) {
    db.execute(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development, "
        "salary) VALUES (21, 2, 'Other', 'Staff', 'assistant', 50, 50, 50, 1)");
    const std::string before = snapshot();
    // Coach 1 is the user's own but the head coach, 21 works for program 2 and 999 doesn't exist.
    // The three share one refusal.
    for (const std::int64_t id : {1, 21, 999}) {
        EXPECT_EQ(error_of(call(ctx, "fire_coach", {{"coachId", id}})), "that coach isn't one of your assistants")
            << id;
    }
    EXPECT_EQ(snapshot(), before);
    const OrderedJson v = result_of(ctx, "fire_coach", {{"coachId", 5}});
    EXPECT_EQ(v["staff"].size(), 2u);
    // He keeps his role and stored salary and shows his asking salary on the market.
    EXPECT_EQ(count("SELECT salary FROM coaches WHERE id = 5 AND role = 'assistant' AND program_id IS NULL"), 45000);
    const OrderedJson market = result_of(ctx, "coach_market");
    // Coach 5 is the whole market here, since the save has no other free coach; the size is
    // asserted first because the next line reads entry 0.
    ASSERT_EQ(market.size(), 1u);
    EXPECT_EQ(market[0]["salary"], 293000);  // average 77.33
}

TEST_F(BudgetCommands, ForecastAndCoachEffectsNeedNoSave) {
    // A harness with no save loaded, so these two commands must answer from their arguments alone.
    test::Harness bare;
    struct Case {
        std::int64_t development, recruiting;
        const char* answer;
    };
    // Pitches come per 100,000 and scouts per 150,000, both rounded down: 900,000 gives 9 and 6,
    // and 1,000,000 gives 10 and still 6. Negative development counts as none, and the largest
    // amount stops at 80 without overflowing.
    const Case cases[]{
        {0, 99999, R"({"development_input":20,"bonus_pitches":0,"bonus_scouts":0})"},
        {-5, 150000, R"({"development_input":20,"bonus_pitches":1,"bonus_scouts":1})"},
        {100000, 900000, R"({"development_input":43,"bonus_pitches":9,"bonus_scouts":6})"},
        {std::numeric_limits<std::int64_t>::max(), 1000000,
         R"({"development_input":80,"bonus_pitches":10,"bonus_scouts":6})"},
    };
    for (const Case& c : cases) {
        const Answer a = bare("allocation_forecast", {{"development", c.development}, {"recruiting", c.recruiting}});
        ASSERT_TRUE(a.ok) << a.value;
        EXPECT_EQ(a.value.dump(), c.answer);
    }
    // The abilities are recruiting, scouting and development. Recruiting 80 gives 2 + 80 / 25 = 5
    // pitches and a budget of 20 + 80 / 5 = 36, with ceilings of 6 and 40. Scouting gains a scout
    // at 34 and another at 68. The next array holds the following threshold for each ability and
    // is null where that step would lie at 100 or beyond, as for recruiting 80. Negative values
    // fall back to the base of each effect.
    const std::pair<std::array<std::int32_t, 3>, const char*> effects[]{
        {{80, 0, 0}, R"({"pitches":5,"budget":36,"scouts":1,"picks":1,"next":[null,34,25]})"},
        {{24, 34, 99}, R"({"pitches":2,"budget":24,"scouts":2,"picks":4,"next":[25,68,null]})"},
        {{-7, -7, 125}, R"({"pitches":2,"budget":20,"scouts":1,"picks":6,"next":[25,34,null]})"},
        {{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
          std::numeric_limits<std::int32_t>::max()},
         R"({"pitches":6,"budget":40,"scouts":1,"picks":85899346,"next":[null,34,null]})"},
    };
    for (const auto& [r, answer] : effects) {
        const Answer a = bare("coach_effects", {{"recruiting", r[0]}, {"scouting", r[1]}, {"development", r[2]}});
        ASSERT_TRUE(a.ok) << a.value;
        EXPECT_EQ(a.value.dump(), answer);
    }
}

}  // namespace
}  // namespace bt
