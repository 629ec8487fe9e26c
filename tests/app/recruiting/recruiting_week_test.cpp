// The end of a pitching week: the computer programs' pitches, the calendar and the refusals.

#include <string>

#include <gtest/gtest.h>

#include "app/recruiting/pitch_session.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "support/app_error.hpp"
#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

// Ends weeks through the user's command. Tests without a user program call
// end_recruiting_week_for_all on the database instead.
struct EndOfWeek : test::RecruitingWeek {
    Answer end_week() { return test::call(ctx, "end_recruiting_week"); }
    std::int64_t week() { return count("SELECT recruiting_week FROM game WHERE id = 1"); }
    // Every row the recruiting weeks and the signing waves write.
    std::string snapshot() {
        // Two saves are compared as one string, so each query has a fixed order; without it SQLite
        // could return the same rows in another order. IFNULL is needed because joining a null
        // program_id with || would turn the player's whole entry into null.
        std::string out = std::to_string(week()) + "/" + std::to_string(count("SELECT signing_wave FROM game"));
        for (const auto& row : db.query("SELECT year || week || ':' || recruit_id || ':' || program_id || ':' || "
                                        "coach_id || ':' || gain || busted FROM recruit_pitches ORDER BY 1"))
            out += " " + row.get<std::string>(0);
        for (const auto& row : db.query("SELECT recruit_id || ':' || program_id || '@' || wave FROM commitments "
                                        "ORDER BY recruit_id"))
            out += " " + row.get<std::string>(0);
        for (const auto& row : db.query("SELECT id || ':' || IFNULL(program_id, 0) || status || first_name || "
                                        "position FROM players ORDER BY id"))
            out += " " + row.get<std::string>(0);
        return out;
    }
};

// Ending a week makes the computer programs pitch but leaves the user's program alone: program 1
// has no pitches unless the user or his staff makes them.
TEST_F(EndOfWeek, OneWeekPerCallAndWeekFourOpensSigning) {
    for (std::int64_t w = 1; w <= 3; ++w) {
        const Answer answer = end_week();
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
        EXPECT_EQ(answer.value["recruiting_week"], w + 1);
        EXPECT_EQ(
            count("SELECT COUNT(*) FROM recruit_pitches WHERE week = " + std::to_string(w) + " AND program_id = 1"), 0);
    }
    EXPECT_GT(count("SELECT COUNT(*) FROM recruit_pitches"), 0);
    // Computer pitches never bust and never lose interest.
    EXPECT_EQ(count("SELECT COUNT(*) FROM recruit_pitches WHERE busted <> 0 OR gain < 0"), 0);

    // The fourth call does more than move the calendar, since it also starts signing. It stops at
    // week 5 if the user has recruits to answer for and reaches week 6 if not; a further call is
    // refused in both cases.
    const Answer fourth = end_week();
    ASSERT_TRUE(fourth.ok) << test::error_of(fourth);
    // Signing opened, and its first run stops for the user or runs to the close.
    EXPECT_TRUE(fourth.value["recruiting_week"] == 5 || fourth.value["recruiting_week"] == 6) << fourth.value.dump();
    EXPECT_EQ(test::error_of(end_week()), "recruiting weeks are over");
}

// With no user, program 1 is run by the computer like the others, so it has pitches of its own.
// Nobody has to be waited for in signing either, so the fourth call goes straight through to week
// 6 and leaves no one in the class with the status of recruit.
TEST_F(EndOfWeek, WithoutAUserProgramFourWeeksFinishRecruiting) {
    db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
    for (int w = 0; w < 4; ++w) end_recruiting_week_for_all(db);
    EXPECT_EQ(week(), 6);
    EXPECT_GT(count("SELECT COUNT(*) FROM recruit_pitches WHERE program_id = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE status = 'recruit' AND hs_class = 2030"), 0);
}

// Leaves program 1 as the only bidder, so its chance has to be worked out with no rival to compare
// it to. The players and coaches of the other programs are deleted before the programs they refer
// to.
TEST_F(EndOfWeek, OneProgramAloneHasNoRival) {
    db.execute_script(R"sql(
        UPDATE game SET user_program_id = NULL WHERE id = 1;
        DELETE FROM players WHERE program_id IN (2, 3);
        DELETE FROM coaches WHERE program_id IN (2, 3);
        DELETE FROM programs WHERE id IN (2, 3);
    )sql");
    for (int w = 0; w < 4; ++w) end_recruiting_week_for_all(db);
    EXPECT_EQ(week(), 6);
    // A sure win chance makes every recruit a target while the program has open spots.
    EXPECT_GT(count("SELECT COUNT(*) FROM commitments WHERE program_id = 1"), 0);
}

TEST_F(EndOfWeek, RefusalsAndThePitchSlot) {
    // A pitch in progress blocks the end of the week and stays.
    const Answer started = test::call(ctx, "pitch_start", {{"recruitId", 100}, {"coachId", 1}});
    ASSERT_TRUE(started.ok) << test::error_of(started);
    // Both the user's end of the week and his staff's work check the pitch slot first. The slot is
    // still filled and the week is still 1 afterwards, so the refusal comes before any change.
    EXPECT_EQ(test::error_of(end_week()), "finish the current pitch first");
    EXPECT_EQ(test::error_of(test::call(ctx, "auto_recruit_week")), "finish the current pitch first");
    // The pitch in progress is held by the open save object, not in a table, so the test looks
    // there and not in the database.
    EXPECT_NE(pitch_in_progress(save.save()), nullptr);
    EXPECT_EQ(week(), 1);

    // A closed pitch is dropped, even when the end of the week is refused.
    save.save().pitch.get<PitchSession>().game.status = recruiting::PitchStatus::Banked;
    // Week 5 makes the call fail for another reason than the pitch. The slot must be empty
    // afterwards, which shows that a closed pitch is cleared before the calendar is checked and
    // isn't put back by the error.
    db.execute("UPDATE game SET recruiting_week = 5 WHERE id = 1");
    EXPECT_EQ(test::error_of(end_week()), "recruiting weeks are over");
    EXPECT_TRUE(save.save().pitch.empty());

    // Week 0 lies below the pitching weeks. The case after it has a valid week 1, so there the
    // phase alone causes the refusal.
    db.execute("UPDATE game SET recruiting_week = 0 WHERE id = 1");
    EXPECT_EQ(test::error_of(end_week()), "recruiting weeks are over");
    db.execute("UPDATE game SET recruiting_week = 1, phase = 'class_rankings' WHERE id = 1");
    EXPECT_EQ(test::error_of(end_week()), "recruiting weeks are over");
}

TEST_F(EndOfWeek, TheSameWeeksGiveTheSameSave) {
    // Marks the starting point to which the save returns before the second run. ROLLBACK TO undoes
    // the changes but keeps the savepoint itself, which is why it's released at the end.
    db.execute("SAVEPOINT copy");
    // The lambda returns nothing because the ASSERT macros leave the enclosing function with a
    // plain return.
    const auto play = [&] {
        for (int w = 0; w < 4; ++w) {
            // The staff sits out the first week and works the other three, so the comparison
            // covers weeks with and without pitches by the user's program.
            if (w > 0) {
                ASSERT_TRUE(test::call(ctx, "auto_recruit_week").ok);
            }
            ASSERT_TRUE(end_week().ok);
        }
        // The fourth week may already have run signing to its close, and finish_signing would then
        // be refused.
        if (week() == 5) {
            ASSERT_TRUE(test::call(ctx, "finish_signing").ok);
        }
    };
    play();
    const std::string first = snapshot();
    db.execute("ROLLBACK TO copy");
    play();
    EXPECT_EQ(snapshot(), first);
    EXPECT_EQ(week(), 6);
    db.execute("RELEASE copy");
}

}  // namespace
}  // namespace bt
