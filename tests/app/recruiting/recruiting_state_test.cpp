/*
 * Reads the recruiting_state command's JSON after writing rows straight into the test save. The
 * tests start from the fixture's week 1 of 2030, change the calendar, roster, books or staff with
 * SQL, then ask for the state again. The answer therefore has to follow the stored rows on each
 * call, not the commands that would normally write them. Helpers insert pitches and players for
 * program 1 only, the user's program, and the expected numbers rest on its three coaches, three
 * returning players and roster limit of 34.
 */
#include "app/recruiting/recruiting_state.hpp"

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

// The test save in week 1 of 2030 with the user at program 1: head coach Hal Hoyt (recruiting 50,
// scouting 50), assistants Kim Kent (30, 70) and Lou Lane (100, 33); three returning players and a
// roster limit of 34.
struct StaffState : test::RecruitingWeek {
    // For tests that expect success; those that expect a refusal use test::call and look at the
    // Answer itself.
    OrderedJson state() { return test::result_of(ctx, "recruiting_state"); }
    void week(std::int64_t w) { db.execute("UPDATE game SET recruiting_week = ?1 WHERE id = 1", w); }
    void pitch(std::int64_t recruit, std::int64_t week, std::int64_t coach) {
        db.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
            "VALUES (2030, ?1, ?2, 1, ?3, 3, 0)",
            week, recruit, coach);
    }
    // With starred false the stars stay null, which is what sets a walk-on apart from a signed
    // recruit of the same hs_class.
    void rostered(std::int64_t id, std::int64_t hs_class, bool starred) {
        db.execute(
            "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
            "hometown, home_state, home_lat, home_lon, potential, stars) VALUES (?1, 1, 'rostered', 'Walt', 'Wynn', "
            "'C', 'R', 'R', ?2, 'Northtown', 'NS', 40.5, -90.25, 'C', ?3)",
            id, hs_class, starred ? std::optional<std::int64_t>(2) : std::nullopt);
    }
};

// The dumps are compared as text, so the order of the keys counts as well as their values. Coach 5
// has three pitches but shows 2 used, because one belongs to week 2. Coverage is the staff's
// scouting, 50 + 70 + 33 = 153, plus 50 for the 250,000 allocation. Open slots are 34 - 3 = 31.
TEST_F(StaffState, TheKeysInOrderAndTheStaffsWeek) {
    pitch(100, 1, 1);
    pitch(101, 1, 5);
    pitch(102, 1, 5);
    pitch(103, 2, 5);  // another week
    // A report counts in scouts_used, not in the coach's pitches: coach 4 files this one and still
    // shows 0 used.
    db.execute("INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (104, 1, 4, 2030, 1)");
    budget(1, 250'000);
    EXPECT_EQ(state().dump(), OrderedJson::parse(R"({"week":1,"wave":0,"coaches":[
        {"coach_id":1,"name":"Hal Hoyt","role":"head","recruiting":50,"used":1,"max":6},
        {"coach_id":4,"name":"Kim Kent","role":"assistant","recruiting":30,"used":0,"max":3},
        {"coach_id":5,"name":"Lou Lane","role":"assistant","recruiting":100,"used":2,"max":6}],
        "scouts_used":1,"scouts_max":7,"coverage":203,"open_slots":31,"recommended_signings":[],"signed":0,
        "on_board":0,"class":null})")
                                 .dump());
}

// The single pitch is in week 4, so the head coach shows it in that week and in no other case. His
// maximum stays 4 even when pitching is over, while the scouting maximum drops to 0 outside weeks
// 1 to 4.
TEST_F(StaffState, WhatEachWeekCounts) {
    struct Case {
        std::int64_t week;
        bool scouting;
    };
    pitch(100, 4, 1);
    const Case cases[] = {{0, false}, {1, true}, {4, true}, {5, false}, {6, false}};
    for (const Case& c : cases) {
        week(c.week);
        const OrderedJson s = state();
        EXPECT_EQ(s["week"], c.week);
        EXPECT_EQ(s["coaches"].size(), 3U) << c.week;
        EXPECT_EQ(s["coaches"][0]["used"], c.week == 4 ? 1 : 0) << c.week;
        EXPECT_EQ(s["coaches"][0]["max"], 4) << c.week;
        EXPECT_EQ(s["scouts_max"].get<int>() > 0, c.scouting) << c.week;
        EXPECT_EQ(s["coverage"], 153) << c.week;
        EXPECT_EQ(s["open_slots"], 31) << c.week;
        if (c.week < 5) {
            EXPECT_EQ(s["class"], nullptr) << c.week;
            EXPECT_EQ(s["recommended_signings"], OrderedJson::array()) << c.week;
            EXPECT_EQ(s["on_board"], 0) << c.week;
        }
    }
}

TEST_F(StaffState, OpenSlotsCountSignedRecruitsAndWalkOns) {
    struct Case {
        const char* name;
        std::int64_t id;
        std::int64_t hs_class;
        bool starred;
        std::uint32_t open;
        std::uint32_t signed_count;
    };
    // The cases build on each other, as each player stays on the roster for the next one: open
    // slots go from 31 to 30, 29 and 28. The signed count stops at 1, since neither the walk-on
    // nor the player of 2029 is a signed recruit of this class.
    const Case cases[] = {{"a signed recruit", 200, 2030, true, 30, 1},
                          {"a walk-on", 201, 2030, false, 29, 1},
                          {"a returning player", 202, 2029, false, 28, 1}};
    week(6);
    for (const Case& c : cases) {
        rostered(c.id, c.hs_class, c.starred);
        const OrderedJson s = state();
        EXPECT_EQ(s["open_slots"], c.open) << c.name;
        EXPECT_EQ(s["signed"], c.signed_count) << c.name;
    }
    // Six players against a limit of 5 would give -1; the answer stops at 0.
    db.execute("UPDATE programs SET roster_limit = 5 WHERE id = 1");  // already over the limit
    EXPECT_EQ(state()["open_slots"], 0);
}

// The allocation adds one point for each full 5,000, so 4,999 adds nothing and 250,000 adds 50.
// Each part is held at 0 before they are added: a scouting sum of -500 + 70 + 33 = -397 counts as
// 0, and 50,000 then gives 10.
TEST_F(StaffState, CoverageFromScoutingAndTheRecruitingAllocation) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> recruiting;
        std::int64_t head_scouting;
        std::uint32_t coverage;
    };
    // Assistants scout 70 and 33.
    const Case cases[] = {{"no books", std::nullopt, 50, 153},
                          {"250,000", 250'000, 50, 203},
                          {"4,999", 4'999, 50, 153},
                          {"negative allocation", -250'000, 50, 153},
                          {"negative scouting sum", 50'000, -500, 10}};
    for (const Case& c : cases) {
        // Clears the previous case's allocation, so that a case without books really has none.
        db.execute("DELETE FROM budgets");
        if (c.recruiting) budget(1, *c.recruiting);
        db.execute("UPDATE coaches SET scouting = ?1 WHERE id = 1", c.head_scouting);
        EXPECT_EQ(state()["coverage"], c.coverage) << c.name;
    }
}

// A program without coaches still gets a full answer with an empty list; only a missing user
// program is refused.
TEST_F(StaffState, AnEmptyStaffAndNoProgram) {
    db.execute("UPDATE coaches SET program_id = NULL WHERE program_id = 1");
    const OrderedJson s = state();
    EXPECT_EQ(s["coaches"], OrderedJson::array());
    EXPECT_EQ(s["scouts_used"], 0);
    EXPECT_EQ(s["scouts_max"], 0);
    db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
    EXPECT_EQ(test::call(ctx, "recruiting_state").value, "choose a program first");
}

TEST_F(StaffState, AFailingPitchCountIsAnsweredNotShownAsZero) {
    db.execute("DROP TABLE recruit_pitches");
    const Answer answer = test::call(ctx, "recruiting_state");
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.value.get<std::string>().find("recruit_pitches"), std::string::npos) << answer.value.dump();
}

}  // namespace
}  // namespace bt
