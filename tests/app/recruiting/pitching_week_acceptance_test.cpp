// A pitching week through the command interface: a new save moves into recruiting, and in week 1 the
// user pitches one recruit card by card, has another coach pitch another automatically, uses up one
// coach's allowance and scouts until his staff has nothing left.

#include <string>

#include <gtest/gtest.h>

#include "tests/app/recruiting/roster_turnover.hpp"

namespace bt {
namespace {

TEST(PitchingWeek, PitchesAndScoutingOfTheFirstWeek) {
    test::NewSave save;
    const auto value = [&](const std::string& sql) { return save.db().query_value<std::int64_t>(sql); };
    ASSERT_NO_FATAL_FAILURE(test::take_program_into_roster_turnover(save));
    const Answer advanced = save("advance");
    ASSERT_TRUE(advanced.ok) << test::error_of(advanced);
    ASSERT_EQ(advanced.value["recruiting_week"], 1);

    const std::int64_t year = value("SELECT year FROM game WHERE id = 1");
    std::vector<std::int64_t> recruits;
    for (const auto& row : save.db().query(
             "SELECT id FROM players WHERE status = 'recruit' AND hs_class = ?1 ORDER BY national_rank LIMIT 40", year))
        recruits.push_back(row.get<std::int64_t>(0));
    ASSERT_EQ(recruits.size(), 40U);
    std::vector<std::int64_t> coaches;
    for (const auto& row :
         save.db().query("SELECT id FROM coaches WHERE program_id = 1 ORDER BY role = 'assistant', id"))
        coaches.push_back(row.get<std::int64_t>(0));
    ASSERT_GE(coaches.size(), 2U);

    // Card by card with the head coach, the cheapest card each time, to the close.
    Answer pitch = save("pitch_start", {{"recruitId", recruits[0]}, {"coachId", coaches[0]}});
    ASSERT_TRUE(pitch.ok) << test::error_of(pitch);
    while (pitch.value["status"] == "open") {
        const auto& hand = pitch.value["hand"];
        std::size_t cheapest = 0;
        for (std::size_t i = 1; i < hand.size(); ++i) {
            if (hand[i]["cost"]["max"] < hand[cheapest]["cost"]["max"]) cheapest = i;
        }
        pitch = save("pitch_play", {{"card", cheapest}});
        ASSERT_TRUE(pitch.ok) << test::error_of(pitch);
    }
    const auto gain_of = [&](std::int64_t recruit) {
        return value("SELECT gain FROM recruit_pitches WHERE recruit_id = " + std::to_string(recruit));
    };
    EXPECT_EQ(gain_of(recruits[0]), pitch.value["result"].get<std::int64_t>());

    // An assistant pitches automatically until his allowance is used up.
    std::size_t next = 1;
    for (;; ++next) {
        ASSERT_LT(next, recruits.size());
        const Answer automatic = save("pitch_auto", {{"recruitId", recruits[next]}, {"coachId", coaches[1]}});
        if (!automatic.ok) {
            EXPECT_EQ(test::error_of(automatic), "that coach has no pitches left this week");
            break;
        }
        EXPECT_EQ(gain_of(recruits[next]), automatic.value["result"].get<std::int64_t>());
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM recruit_pitches"), static_cast<std::int64_t>(next));
    EXPECT_EQ(value("SELECT COUNT(*) FROM recruit_pitches WHERE program_id <> 1 OR year <> " + std::to_string(year) +
                    " OR week <> 1"),
              0);

    // An open pitch is dropped with the save: nothing is stored and the coach has not used it.
    ASSERT_TRUE(save("pitch_start", {{"recruitId", recruits[next]}, {"coachId", coaches[0]}}).ok);
    ASSERT_TRUE(save("close_save").ok);
    ASSERT_TRUE(save("open_save", {{"id", save.id}}).ok);
    EXPECT_EQ(test::error_of(save("pitch_play", {{"card", 0}})), "no pitch in progress");
    EXPECT_EQ(value("SELECT COUNT(*) FROM recruit_pitches"), static_cast<std::int64_t>(next));

    // Scouting until the staff has no report left.
    std::size_t scouted = 0;
    for (;; ++scouted) {
        ASSERT_LT(scouted, recruits.size());
        const Answer answer = save("scout", {{"recruitId", recruits[scouted]}});
        if (!answer.ok) {
            EXPECT_EQ(test::error_of(answer), "no scouting left this week");
            break;
        }
    }
    EXPECT_GT(scouted, 0U);
    EXPECT_EQ(value("SELECT COUNT(*) FROM scouting_reports"), static_cast<std::int64_t>(scouted));
}

}  // namespace
}  // namespace bt
