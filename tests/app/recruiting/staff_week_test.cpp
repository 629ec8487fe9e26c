// The staff's automatic week: scouting first, then the pitches the computer would make for the program.

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

// Runs the week through the named call, as a client would, and counts the stored reports and
// pitches, so that the answer can be checked against the tables.
struct StaffWeek : test::RecruitingWeek {
    Answer auto_week() { return test::call(ctx, "auto_recruit_week"); }
    std::int64_t reports() { return count("SELECT COUNT(*) FROM scouting_reports"); }
    std::int64_t pitches() { return count("SELECT COUNT(*) FROM recruit_pitches"); }
};

// Checks one staff week against the rows it stored, then runs it again in the same week to show
// that nothing is done twice.
TEST_F(StaffWeek, ScoutsAndPitchesOnceAWeek) {
    // A report filed by hand is never filed again.
    ASSERT_TRUE(test::call(ctx, "scout", {{"recruitId", 105}}).ok);
    const Answer answer = auto_week();
    ASSERT_TRUE(answer.ok) << test::error_of(answer);
    // The answer keeps its keys in order, and the scouting comes first.
    EXPECT_EQ(answer.value.begin().key(), "scouted");
    const auto& scouted = answer.value["scouted"];
    const auto& pitched = answer.value["pitches"];
    // The extra one is the report on recruit 105 filed by hand, which is stored but not part of
    // the staff's answer.
    EXPECT_EQ(static_cast<std::int64_t>(scouted.size()) + 1, reports());
    for (const auto& entry : scouted) EXPECT_NE(entry["recruit_id"], 105);
    ASSERT_FALSE(pitched.empty());
    EXPECT_EQ(static_cast<std::int64_t>(pitched.size()), pitches());
    for (const auto& pitch : pitched) {
        EXPECT_EQ(pitch["name"], "Rex Rook");
        EXPECT_EQ(pitch["position"], "CF");
        EXPECT_LE(pitch["after"], pitch["before"]);
        EXPECT_GE(pitch["gain"], 0);
        // The gain told to the user must be the one stored, since the stored gains are what later
        // interest is built from.
        EXPECT_EQ(db.query_value<std::int64_t>("SELECT gain FROM recruit_pitches WHERE recruit_id = ?1",
                                               pitch["recruit_id"].get<std::int64_t>()),
                  pitch["gain"].get<std::int64_t>());
    }
    // Counts rows that break any of three rules: each pitch is for program 1, in week 1 and not
    // busted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM recruit_pitches WHERE program_id <> 1 OR week <> 1 OR busted <> 0"), 0);
    // No coach pitches past his allowance: head coach 1 (recruiting 50) 4, assistants 4 (30) 3 and 5 (100) 6.
    EXPECT_LE(count("SELECT COUNT(*) FROM recruit_pitches WHERE coach_id = 1"), 4);
    EXPECT_LE(count("SELECT COUNT(*) FROM recruit_pitches WHERE coach_id = 4"), 3);
    EXPECT_LE(count("SELECT COUNT(*) FROM recruit_pitches WHERE coach_id = 5"), 6);

    // Nothing between: nothing left to do.
    const Answer again = auto_week();
    // A week with nothing left to do is a success with two empty lists, not a refusal.
    ASSERT_TRUE(again.ok) << test::error_of(again);
    EXPECT_TRUE(again.value["scouted"].empty());
    EXPECT_TRUE(again.value["pitches"].empty());
}

// Runs the staff's week, keeps its gains in memory, takes the week back and makes the same pitches
// by hand.
TEST_F(StaffWeek, AStaffPitchGainsWhatTheSameAutomaticPitchByHandGains) {
    db.execute("SAVEPOINT copy");
    const Answer answer = auto_week();
    ASSERT_TRUE(answer.ok) << test::error_of(answer);
    // Keyed by recruit and coach, the two values a pitch by hand needs. The map outlives the
    // rollback that removes the rows.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> staff_gains;
    for (const auto& row : db.query("SELECT recruit_id, coach_id, gain FROM recruit_pitches"))
        staff_gains[{row.get<std::int64_t>(0), row.get<std::int64_t>(1)}] = row.get<std::int64_t>(2);
    ASSERT_FALSE(staff_gains.empty());
    // This takes back the staff's scouting reports as well as the pitches. The equal gains below
    // therefore can't depend on those reports, nor on the staff's order, as the map goes through
    // the pairs in ascending order.
    db.execute("ROLLBACK TO copy");
    db.execute("RELEASE copy");
    for (const auto& [pair, gain] : staff_gains) {
        const Answer by_hand = test::call(ctx, "pitch_auto", {{"recruitId", pair.first}, {"coachId", pair.second}});
        ASSERT_TRUE(by_hand.ok) << test::error_of(by_hand);
        EXPECT_EQ(by_hand.value["result"].get<std::int64_t>(), gain) << pair.first;
    }
}

// Each case changes one field of the game row, so the message can be traced to that field alone.
TEST_F(StaffWeek, Refusals) {
    struct Case {
        const char* name;
        const char* setup;
        const char* error;
    };
    const Case cases[] = {
        {"signing", "UPDATE game SET recruiting_week = 5", "recruiting weeks are over"},
        {"another phase", "UPDATE game SET phase = 'development'", "recruiting weeks are over"},
        {"no program", "UPDATE game SET user_program_id = NULL", "choose a program first"},
    };
    for (const Case& c : cases) {
        db.execute("SAVEPOINT s");
        db.execute(c.setup);
        EXPECT_EQ(test::error_of(auto_week()), c.error) << c.name;
        // Counted before the rollback, so a zero shows that the refused call itself wrote nothing.
        EXPECT_EQ(reports() + pitches(), 0) << c.name;
        db.execute("ROLLBACK TO s");
        db.execute("RELEASE s");
    }
}

}  // namespace
}  // namespace bt
