// A whole recruiting season through the command interface: a new save (whose founding year already played
// one) moves into recruiting; each week the staff works the user's week and the week ends; the user passes
// on his leads twice, his staff signs to the close, and the year moves on to the next preseason.

#include <string>

#include <gtest/gtest.h>

#include "app/recruiting/pitch_allowance.hpp"
#include "tests/app/recruiting/roster_turnover.hpp"

namespace bt {
namespace {

TEST(RecruitingSeason, FoundingYearSignedTheFreshmen) {
    test::NewSave save;
    const auto value = [&](const std::string& sql) { return save.db().query_value<std::int64_t>(sql); };
    const std::string founding = std::to_string(value("SELECT year FROM game WHERE id = 1") - 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM players WHERE status IN ('recruit', 'unsigned')"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM commitments"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM recruit_pitches"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM scouting_reports"), 0);
    // The freshmen are the recruited class: signed recruits with stars and ranks, and walk-ons without.
    EXPECT_GT(value("SELECT COUNT(*) FROM players WHERE hs_class = " + founding +
                    " AND status = 'rostered' AND stars IS NOT NULL AND national_rank IS NOT NULL"),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM programs g WHERE roster_limit > "
                    "(SELECT COUNT(*) FROM players p WHERE p.program_id = g.id AND p.status = 'rostered')"),
              0);
}

TEST(RecruitingSeason, StaffWeeksSigningAndTheNextPreseason) {
    test::NewSave save;
    const auto value = [&](const std::string& sql) { return save.db().query_value<std::int64_t>(sql); };
    ASSERT_NO_FATAL_FAILURE(test::take_program_into_roster_turnover(save));
    ASSERT_TRUE(save("advance").ok);
    const std::int64_t year = value("SELECT year FROM game WHERE id = 1");

    for (std::int64_t week = 1; week <= 4; ++week) {
        const Answer staff = save("auto_recruit_week");
        ASSERT_TRUE(staff.ok) << test::error_of(staff);
        EXPECT_FALSE(staff.value["pitches"].empty()) << "week " << week;
        // No coach of the user's pitches past his allowance.
        for (const auto& row : save.db().query("SELECT id, recruiting, role FROM coaches WHERE program_id = 1")) {
            const auto [coach, recruiting, role] = row.as<std::int64_t, std::int64_t, std::string>();
            EXPECT_LE(count_coach_pitches(save.db(), year, week, coach),
                      coach_pitch_allowance(save.db(), 1, recruiting, role))
                << "coach " << coach << " week " << week;
        }
        const Answer ended = save("end_recruiting_week");
        ASSERT_TRUE(ended.ok) << test::error_of(ended);
        if (week < 4) {
            EXPECT_EQ(ended.value["recruiting_week"], week + 1);
        }
    }
    EXPECT_GT(value("SELECT COUNT(*) FROM recruit_pitches WHERE program_id <> 1 AND year = " + std::to_string(year)),
              0);
    // The user passes on his leads twice, then his staff signs for him to the close.
    for (int call = 0; call < 2 && value("SELECT recruiting_week FROM game") == 5; ++call) {
        const Answer signing = save("sign_recruits", {{"recruitIds", Json::array()}});
        ASSERT_TRUE(signing.ok) << test::error_of(signing);
    }
    if (value("SELECT recruiting_week FROM game") == 5) {
        const Answer finished = save("finish_signing");
        ASSERT_TRUE(finished.ok) << test::error_of(finished);
    }
    EXPECT_EQ(value("SELECT recruiting_week FROM game"), 6);
    EXPECT_EQ(value("SELECT COUNT(*) FROM players WHERE status = 'recruit'"), 0);

    for (int step = 0; step < 6; ++step) {
        const Answer advanced = save("advance");
        ASSERT_TRUE(advanced.ok) << test::error_of(advanced);
        if (advanced.value["phase"] == "preseason") break;
    }
    EXPECT_EQ(value("SELECT phase = 'preseason' FROM game"), 1);
    EXPECT_EQ(value("SELECT year FROM game"), year + 1);
}

}  // namespace
}  // namespace bt
