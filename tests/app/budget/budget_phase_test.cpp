// One budget phase through the command interface, on a save whose first books the test writes: the
// worked view, allocations at the reserves and a dollar past them, an upgrade that meets a booster's
// wish, hiring until the staff is full and a release.

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;
using test::error_of;
using test::result_of;

// One long test runs on this save, so the rows below are chosen to work together: the reserves
// cover the field upgrade, a booster wishes for just that, and the market holds one coach more
// than the staff has room for.
class BudgetPhase : public test::SaveFixture {
protected:
    void SetUp() override {
        // The ticket income fits the other columns: 20 games x 2,800 fans x $10 kept per ticket is
        // 560,000. Ben has no prior enthusiasm and joined in 2031, which makes him the new
        // booster, while Ada has figures to compare.
        db.execute_script(R"sql(
UPDATE game SET phase = 'program_investment', user_program_id = 1 WHERE id = 1;
UPDATE programs SET reserves = 1000000, university_grant = 400000 WHERE id = 1;
INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, prestige_after)
    VALUES (1, 2030, 35, 20, 18, 12, 3, 'none', 60, 61);
INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, university,
                     salaries, scholarships, upkeep, travel, operations, development, recruiting, projects,
                     home_games, demand, fans, ticket_price)
    VALUES (1, 2030, 1000000, 560000, 0, 300000, 100000, 150000, 400000,
            175000, 900000, 118500, 200000, 112000, 0, 0, 0, 20, 3000, 2800, 1200);
INSERT INTO facilities (program_id, kind, level, opened_year) VALUES
    (1, 'stadium', 2, 2029), (1, 'clubhouse', 1, 2000), (1, 'field', 1, 2025);
INSERT INTO boosters (id, program_id, first_name, last_name, background, capacity, enthusiasm, wish, joined_year,
                      last_gift, prior_enthusiasm)
    VALUES (1, 1, 'Ada', 'Ames', 'Banker', 400000, 60, 'project:field', 2020, 200000, 55),
           (2, 1, 'Ben', 'Bell', 'Rancher', 200000, 50, 'wins:40', 2031, 0, NULL);
INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development) VALUES
    (10, NULL, 'Cy', 'Cole', 'assistant', 60, 60, 60),
    (11, NULL, 'Dan', 'Dorr', 'assistant', 50, 50, 50),
    (12, NULL, 'Eli', 'Eads', 'head', 70, 70, 70),
    (13, NULL, 'Fay', 'Ford', 'assistant', 40, 40, 40);
)sql");
    }
};

// The steps share one save and depend on their order. The allocations are handed back before the
// upgrade, or there would be no money for it, and the hires must fill the staff before the refusal
// and the release that follow.
TEST_F(BudgetPhase, AYearOfBooksFromViewToStaff) {
    // The worked view.
    const OrderedJson view = result_of(ctx, "budget");
    EXPECT_EQ(view["reserves"], 1000000);
    EXPECT_EQ(view["current"]["year"], 2030);
    EXPECT_TRUE(view["previous"].is_null());
    ASSERT_EQ(view["history"].size(), 1u);
    EXPECT_EQ(view["history"][0]["reserves"], 1000000);
    EXPECT_EQ(view["grant"], 400000);
    const OrderedJson& stadium = view["facilities"][0];
    EXPECT_EQ(stadium["condition"], "new");
    EXPECT_EQ(stadium["capacity"], 4000);
    // This counts from the 3,000 fans who want seats, not from the 2,800 who were seated; those
    // would leave 300 above level 1 and earn 60,000. The field's figure below does use the 2,800.
    EXPECT_EQ(stadium["earned"], 100000);  // ($12 - $2) x 20 games x the 500 fans above level 1's 2,500 seats
    // The 3,000 who want seats already fit into 4,000, so level 3 brings no new fans. The gain is
    // negative, so there is no number of seasons after which the cost is paid back and the field
    // is null.
    EXPECT_EQ(stadium["next"].dump(),
              R"({"level":3,"cost":5000000,"ready_year":2032,"upkeep":261000,"capacity":6000,)"
              R"("effect":{"growth":null,"appeal":null,"ticket":null},"new_fans":0,"gain":-150000,)"
              R"("payback_seasons":null})");
    const OrderedJson& clubhouse = view["facilities"][1];
    EXPECT_EQ(clubhouse["condition"], "worn");
    // A worn facility counts for less than its level: this clubhouse is level 1 but works as level
    // 0 until it is renovated.
    EXPECT_EQ(clubhouse["effective"], 0);
    EXPECT_EQ(clubhouse["renovation"].dump(), R"({"cost":140000,"ready_year":2031})");
    const OrderedJson& field = view["facilities"][4];
    EXPECT_EQ(field["earned"], 70000);  // 1 x round(20 x 2,800 x 1.25)
    EXPECT_EQ(field["next"]["cost"], 600000);
    EXPECT_EQ(field["next"]["ready_year"], 2031);
    // Ada's change is 60 - 55 = 5. Ben has no earlier figure, so his is null and not 50 or 0. The
    // wishes appear as the screen's text, made from the stored project:field and wins:40.
    EXPECT_EQ(view["boosters"].dump(),
              R"([{"id":1,"name":"Ada Ames","background":"Banker","capacity":400000,"enthusiasm":60,)"
              R"("wish":"Build: Field and Lighting","last_gift":200000,"prior_gift":null,"enthusiasm_change":5,)"
              R"("met":null,"new":false},)"
              R"({"id":2,"name":"Ben Bell","background":"Rancher","capacity":200000,"enthusiasm":50,)"
              R"("wish":"Win 40 games","last_gift":0,"prior_gift":null,"enthusiasm_change":null,"met":null,)"
              R"("new":true}])");

    // Allocations: exactly the reserves, then one dollar more, then back to nothing.
    const OrderedJson all_in = result_of(ctx, "set_allocation", {{"development", 600000}, {"recruiting", 400000}});
    EXPECT_EQ(all_in["reserves"], 0);
    EXPECT_EQ(all_in["development_input"], 68);
    // The 400,000 for recruiting gives 4 pitches at 100,000 each and 2 scouts at 150,000 each,
    // with 100,000 of it short of a third scout.
    EXPECT_EQ(all_in["bonus_pitches"], 4);
    EXPECT_EQ(all_in["bonus_scouts"], 2);
    // The newest history entry follows the reserves at once, so an allocation shows there without
    // waiting for the year to close.
    EXPECT_EQ(all_in["history"][0]["reserves"], 0);
    // The raise is a single dollar over the allocations just set, but the reserves are at 0. The
    // refused call leaves them in place, which is why the next one gets the full 1,000,000 back.
    EXPECT_EQ(error_of(call(ctx, "set_allocation", {{"development", 600001}, {"recruiting", 400000}})),
              "not enough in reserves");
    EXPECT_EQ(result_of(ctx, "set_allocation", {{"development", 0}, {"recruiting", 0}})["reserves"], 1000000);

    // The field upgrade meets the banker's wish.
    const OrderedJson built = result_of(ctx, "start_project", {{"facility", "field"}});
    EXPECT_EQ(built["reserves"], 400000);
    EXPECT_EQ(built["current"]["projects"], 600000);
    EXPECT_EQ(built["facilities"][4]["building"].dump(), "[2,2031]");
    // Ada's 60 gains 15 for the wish that was met. The new wish replaces the old one in the same
    // answer, and the old one moves to met.
    EXPECT_EQ(built["boosters"][0]["enthusiasm"], 75);
    EXPECT_EQ(built["boosters"][0]["wish"], "Make the National Tournament");
    EXPECT_EQ(built["boosters"][0]["met"], "Build: Field and Lighting");
    EXPECT_EQ(error_of(call(ctx, "renovate", {{"facility", "field"}})), "already under construction");

    // Hiring the market's best until the staff is full, then a release.
    std::vector<std::int64_t> market;
    for (const auto& coach : result_of(ctx, "coach_market")) market.push_back(coach["id"]);
    EXPECT_EQ(market, (std::vector<std::int64_t>{12, 10, 11, 13}));
    // The three best fill the staff from three to six. The whole list is searched for a hire, so
    // the check doesn't depend on the place a new coach takes in it.
    for (const std::int64_t id : {12, 10, 11}) {
        const OrderedJson hired = result_of(ctx, "hire_coach", {{"coachId", id}});
        bool on_staff = false;
        for (const auto& coach : hired["staff"]) on_staff = on_staff || coach["id"] == id;
        EXPECT_TRUE(on_staff) << id;
    }
    EXPECT_EQ(error_of(call(ctx, "hire_coach", {{"coachId", 13}})), "your staff is full");
    const OrderedJson released = result_of(ctx, "fire_coach", {{"coachId", 4}});
    EXPECT_EQ(released["staff"].size(), 5u);
    // The released coach 4 joins 13 on the market, which makes two. His place is free at once, so
    // 13, refused a moment ago, can now be hired and the staff is back at six.
    EXPECT_EQ(result_of(ctx, "coach_market").size(), 2u);
    EXPECT_EQ(result_of(ctx, "hire_coach", {{"coachId", 13}})["staff"].size(), 6u);
}

}  // namespace
}  // namespace bt
