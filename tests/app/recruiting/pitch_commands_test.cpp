#include "app/recruiting/pitch_session.hpp"

#include <gtest/gtest.h>

#include "app/db/transaction.hpp"
#include "app/recruiting/pitch_allowance.hpp"
#include "support/app_error.hpp"
#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

using recruiting::PitchStatus;

struct Pitches : test::RecruitingWeek {
    Answer call(const std::string& name, Json args = Json::object()) { return test::call(ctx, name, std::move(args)); }
    Answer start(std::int64_t recruit, std::int64_t coach) {
        return call("pitch_start", {{"recruitId", recruit}, {"coachId", coach}});
    }
    Answer play(Json card) { return call("pitch_play", {{"card", std::move(card)}}); }
    Answer auto_pitch(std::int64_t recruit, std::int64_t coach) {
        return call("pitch_auto", {{"recruitId", recruit}, {"coachId", coach}});
    }
    std::int64_t pitch_rows() { return count("SELECT COUNT(*) FROM recruit_pitches"); }

    // A recorded pitch of a coach of program `program`.
    void pitched(std::int64_t recruit, std::int64_t coach, std::int64_t program = 1, std::int64_t week = 1) {
        db.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
            "VALUES (2030, ?1, ?2, ?3, ?4, 5, 0)",
            week, recruit, program, coach);
    }
};

TEST_F(Pitches, ValidationRefusesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::int64_t recruit;
        std::int64_t coach;
        const char* error;
    };
    const Case cases[] = {
        {"another phase",
         {"UPDATE game SET phase = 'preseason', user_program_id = NULL"},
         100,
         1,
         "recruiting weeks are over"},
        {"week 0", {"UPDATE game SET recruiting_week = 0"}, 100, 1, "recruiting weeks are over"},
        {"week 5", {"UPDATE game SET recruiting_week = 5"}, 100, 1, "recruiting weeks are over"},
        {"week 6",
         {"UPDATE game SET recruiting_week = 6, user_program_id = NULL"},
         100,
         1,
         "recruiting weeks are over"},
        {"no program", {"UPDATE game SET user_program_id = NULL"}, 999, 999, "choose a program first"},
        {"no coach", {}, 100, 999, "no such coach"},
        {"another program's coach", {}, 100, 2, "that coach isn't on your staff"},
        {"a coach without a program",
         {"UPDATE coaches SET program_id = NULL WHERE id = 4"},
         100,
         4,
         "that coach isn't on your staff"},
        // Assistant 4 (recruiting 30) makes 3 a week; his allowance is checked before the recruit.
        {"allowance used up",
         {"INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) VALUES "
          "(2030, 1, 101, 1, 4, 1, 0), (2030, 1, 102, 1, 4, 1, 1), (2030, 1, 103, 1, 4, 0, 0)"},
         999,
         4,
         "that coach has no pitches left this week"},
        {"no player", {}, 999, 4, "not a recruit in this class"},
        {"an unstarred recruit", {}, 6, 4, "not a recruit in this class"},
        {"a recruit of another class",
         {"UPDATE players SET hs_class = 2029 WHERE id = 100"},
         100,
         4,
         "not a recruit in this class"},
        {"pitched by another of the user's coaches",
         {"INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) VALUES "
          "(2030, 1, 100, 1, 5, 1, 0)"},
         100,
         4,
         "already pitched this week"},
    };
    for (const auto& c : cases) {
        db::Transaction tx(db);  // each case's rows are rolled back
        for (const std::string& sql : c.setup) db.execute(sql);
        EXPECT_EQ(test::error_text([&] { validate_pitch(db, c.recruit, c.coach); }), c.error) << c.name;
    }
}

TEST_F(Pitches, AnotherProgramsPitchOrAnotherWeeksDoesNotBlock) {
    pitched(100, 2, 2);
    pitched(101, 4, 1, 2);
    db.execute("UPDATE game SET recruiting_week = 2");
    EXPECT_EQ(test::error_text([&] { validate_pitch(db, 100, 4); }), "");
    EXPECT_EQ(test::error_text([&] { validate_pitch(db, 101, 5); }), "already pitched this week");
}

TEST_F(Pitches, ValidationDealsOnTheStreamOfYearWeekAndRecruit) {
    db.execute("UPDATE game SET recruiting_week = 3");
    const PitchSession pitch = validate_pitch(db, 104, 5);
    EXPECT_EQ(pitch.recruit_id, 104);
    EXPECT_EQ(pitch.coach_id, 5);
    EXPECT_EQ(pitch.year, 2030);
    EXPECT_EQ(pitch.week, 3U);
    EXPECT_FALSE(pitch.recorded);
    Rng stream = recruiting::pitch_stream(7, 2030, 3, 104);
    EXPECT_EQ(pitch.game, recruiting::deal_pitch(100, recruiting::kPitchRules, stream));
    EXPECT_EQ(pitch.stream.state, stream.state);
    EXPECT_EQ(pitch_rows(), 0);
}

TEST_F(Pitches, AllowanceFromRatingAndTheHeadCoachsBudget) {
    struct Case {
        const char* name;
        std::int64_t recruiting;
        const char* role;
        std::optional<std::int64_t> allocation;
        std::uint32_t allowance;
    };
    const Case cases[] = {
        {"assistant rated 100", 100, "assistant", 5'000'000, 6},
        {"assistant rated 24", 24, "assistant", 5'000'000, 2},
        {"head rated 24 with 250,000", 24, "head", 250'000, 4},
        {"head without books", 50, "head", std::nullopt, 4},
        {"head with a negative allocation", 75, "head", -300'000, 5},
        {"head with 99,999", 0, "head", 99'999, 2},
        {"the bonus caps at 10", 0, "head", 5'000'000, 12},
        {"a role text other than head", 0, "Head", 5'000'000, 2},
    };
    for (const auto& c : cases) {
        db::Transaction tx(db);
        if (c.allocation) {
            budget(1, 0, 2029);
            budget(1, *c.allocation);  // the latest books count
        }
        EXPECT_EQ(coach_pitch_allowance(db, 1, c.recruiting, c.role), c.allowance) << c.name;
    }
}

TEST_F(Pitches, CountingEveryRecordedPitchOfTheCoachInTheWeek) {
    pitched(100, 4);
    pitched(101, 4);
    pitched(102, 4, 1, 2);
    pitched(103, 5);
    EXPECT_EQ(count_coach_pitches(db, 2030, 1, 4), 2);
    EXPECT_EQ(count_coach_pitches(db, 2030, 2, 4), 1);
    EXPECT_EQ(count_coach_pitches(db, 2031, 1, 4), 0);
}

TEST_F(Pitches, StartingAgainForTheSameRecruitAnswersTheOpenPitch) {
    const Answer first = start(100, 1);
    ASSERT_TRUE(first.ok) << test::error_of(first);
    EXPECT_EQ(first.value["status"], "open");
    EXPECT_EQ(first.value["hand"].size(), 3U);
    EXPECT_TRUE(first.value["plays"].empty());
    EXPECT_TRUE(first.value["result"].is_null());
    const std::vector<std::string> keys{"recruit_id", "coach_id", "budget", "remaining", "gained",
                                        "status",     "hand",     "plays",  "result"};
    std::vector<std::string> written;
    for (const auto& [key, value] : first.value.items()) written.push_back(key);
    EXPECT_EQ(written, keys);
    EXPECT_EQ(first.value["hand"][0].begin().key(), "cost");

    const Answer again = start(100, 999);  // the coach is not looked at
    EXPECT_EQ(again.value, first.value);
    EXPECT_EQ(test::error_of(start(101, 1)), "finish the current pitch first");
    EXPECT_EQ(test::error_of(auto_pitch(100, 4)), "finish the current pitch first");
    EXPECT_EQ(test::error_of(auto_pitch(101, 4)), "finish the current pitch first");
    EXPECT_EQ(pitch_rows(), 0);
}

TEST_F(Pitches, BankingAFreshPitchRecordsNothingGained) {
    ASSERT_TRUE(start(100, 4).ok);
    const Answer banked = play(nullptr);
    ASSERT_TRUE(banked.ok) << test::error_of(banked);
    EXPECT_EQ(banked.value["status"], "banked");
    EXPECT_TRUE(banked.value["hand"].is_null());
    EXPECT_EQ(banked.value["result"], 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM recruit_pitches WHERE year = 2030 AND week = 1 AND recruit_id = 100 AND "
                    "program_id = 1 AND coach_id = 4 AND gain = 0 AND busted = 0"),
              1);
    EXPECT_EQ(count_coach_pitches(db, 2030, 1, 4), 1);

    // A closed pitch stays in the slot: every further card is refused and nothing more is written.
    EXPECT_EQ(test::error_of(play(nullptr)), "that pitch is over");
    EXPECT_EQ(test::error_of(play(0)), "that pitch is over");
    EXPECT_EQ(pitch_rows(), 1);
    // It is replaced by the next pitch, which may not be to the same recruit this week.
    EXPECT_EQ(test::error_of(start(100, 5)), "already pitched this week");
    ASSERT_TRUE(start(101, 5).ok);
}

TEST_F(Pitches, AnAbsentCardBanksToo) {
    ASSERT_TRUE(start(100, 4).ok);
    const Answer banked = call("pitch_play");
    ASSERT_TRUE(banked.ok) << test::error_of(banked);
    EXPECT_EQ(banked.value["status"], "banked");
}

TEST_F(Pitches, CardThreeLeavesTheOpenPitchUntouched) {
    const Answer dealt = start(100, 1);
    EXPECT_EQ(test::error_of(play(3)), "that pitch is over");
    EXPECT_EQ(test::error_of(play(-1)).rfind("invalid args `card`", 0), 0U);
    EXPECT_EQ(start(100, 1).value, dealt.value);

    // The next card plays as if the refused one had never been asked for.
    PitchSession expected = validate_pitch(db, 100, 1);
    recruiting::play_pitch_card(expected.game, 1, expected.stream);
    const Answer played = play(1);
    ASSERT_TRUE(played.ok) << test::error_of(played);
    EXPECT_EQ(played.value["remaining"], expected.game.remaining);
    EXPECT_EQ(played.value["gained"], expected.game.gained);
}

TEST_F(Pitches, PlayRefusalsWithoutAPitchOrAProgram) {
    EXPECT_EQ(test::error_of(play(0)), "no pitch in progress");
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_EQ(test::error_of(play(0)), "no save is open");
    EXPECT_EQ(test::error_of(auto_pitch(100, 4)), "no save is open");
}

// Each recruit's pitch is played to its close with the dearest card; both ways a pitch can end by a
// card are met, and each closed pitch leaves one row whose gain is the answered result.
TEST_F(Pitches, PlayingCardByCardToTheClose) {
    int busted = 0;
    int exhausted = 0;
    for (std::int64_t recruit = 100; recruit < 110; ++recruit) {
        const std::int64_t coach = recruit < 106 ? 5 : 1;  // six pitches a week and four
        Answer answer = start(recruit, coach);
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
        for (int plays = 0; answer.value["status"] == "open"; ++plays) {
            ASSERT_LT(plays, 100);
            const auto& hand = answer.value["hand"];
            std::size_t dearest = 0;
            for (std::size_t i = 1; i < hand.size(); ++i) {
                if (hand[i]["cost"]["max"] > hand[dearest]["cost"]["max"]) dearest = i;
            }
            const std::int64_t before = answer.value["gained"];
            answer = play(dearest);
            ASSERT_TRUE(answer.ok) << test::error_of(answer);
            EXPECT_EQ(answer.value["gained"], before + answer.value["plays"].back()["effect"].get<std::int64_t>());
        }
        const auto [gain, was_busted] =
            db.query_one("SELECT gain, busted FROM recruit_pitches WHERE recruit_id = ?1 AND coach_id = ?2", recruit,
                         coach)
                .as<std::int64_t, bool>();
        EXPECT_EQ(answer.value["result"], gain);
        if (answer.value["status"] == "busted") {
            ++busted;
            EXPECT_TRUE(was_busted);
            EXPECT_EQ(gain, 0);
            EXPECT_LT(answer.value["remaining"], 0);
            EXPECT_GT(answer.value["gained"], 0);
        } else {
            ASSERT_EQ(answer.value["status"], "exhausted");
            ++exhausted;
            EXPECT_FALSE(was_busted);
            EXPECT_EQ(gain, answer.value["gained"]);
            EXPECT_EQ(answer.value["remaining"], 0);
        }
    }
    EXPECT_GT(busted, 0);
    EXPECT_GT(exhausted, 0);
    EXPECT_EQ(pitch_rows(), 10);
}

TEST_F(Pitches, AutomaticPitchesEndExhaustedOrBankedAndAreRecorded) {
    ASSERT_TRUE(start(100, 1).ok);
    ASSERT_TRUE(play(nullptr).ok);  // a closed pitch in the slot is replaced
    for (std::int64_t recruit = 101; recruit < 104; ++recruit) {
        const Answer answer = auto_pitch(recruit, 5);
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
        EXPECT_TRUE(answer.value["hand"].is_null());
        EXPECT_TRUE(answer.value["status"] == "exhausted" || answer.value["status"] == "banked") << answer.value;
        EXPECT_EQ(answer.value["result"], answer.value["gained"]);
        EXPECT_EQ(
            count("SELECT gain FROM recruit_pitches WHERE busted = 0 AND recruit_id = " + std::to_string(recruit)),
            answer.value["result"].get<std::int64_t>());

        Rng stream = recruiting::pitch_stream(7, 2030, 1, recruit);
        recruiting::PitchGame game = recruiting::deal_pitch(100, recruiting::kPitchRules, stream);
        EXPECT_EQ(answer.value["result"], recruiting::auto_play_pitch(game, stream));
    }
    EXPECT_EQ(test::error_of(auto_pitch(101, 1)), "already pitched this week");
    EXPECT_EQ(pitch_rows(), 4);
    EXPECT_EQ(test::error_of(play(nullptr)), "that pitch is over");
}

TEST_F(Pitches, AFailedRecordLeavesTheClosedPitchUnrecorded) {
    ASSERT_TRUE(start(100, 4).ok);
    db.execute(
        "CREATE TEMP TRIGGER refuse_pitch BEFORE INSERT ON recruit_pitches BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    EXPECT_EQ(test::error_of(play(nullptr)), "database error: refused");
    EXPECT_EQ(test::error_of(play(nullptr)), "that pitch is over");
    EXPECT_EQ(test::error_of(auto_pitch(101, 4)), "database error: refused");
    db.execute("DROP TRIGGER refuse_pitch");
    EXPECT_EQ(pitch_rows(), 0);
    // Nothing blocks a new pitch to the same recruit.
    EXPECT_TRUE(start(100, 4).ok);
}

}  // namespace
}  // namespace bt
