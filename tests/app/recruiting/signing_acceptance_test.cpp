// The signing period through the command interface: a new save moves into recruiting, its calendar is set
// to week 5 by hand, the user signs some of the recruits he leads and passes on the others, lets his staff
// finish, and moves on to the class rankings.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/world_loader.hpp"
#include "tests/app/recruiting/roster_turnover.hpp"

namespace bt {
namespace {

TEST(SigningPeriod, SignsPassesFinishesAndMovesOn) {
    test::NewSave save;
    const auto value = [&](const std::string& sql) { return save.db().query_value<std::int64_t>(sql); };
    ASSERT_NO_FATAL_FAILURE(test::take_program_into_roster_turnover(save));
    ASSERT_TRUE(save("advance").ok);
    save.db().execute("UPDATE game SET recruiting_week = 5 WHERE id = 1");
    const std::int64_t year = value("SELECT year FROM game WHERE id = 1");

    // Sign the first of the recruits the user leads in each wave he has to answer, pass on the rest, for
    // a few waves.
    std::vector<std::int64_t> signed_by_user;
    for (int call = 0; call < 3 && value("SELECT recruiting_week FROM game") == 5; ++call) {
        const auto leaders = recruiting::board_leaders(load_commitment_board(load_recruiting_world(save.db()), save.db()));
        const auto led = leaders.find(1);
        std::vector<std::int64_t> signs;
        if (led != leaders.end() && !led->second.empty()) signs.push_back(led->second.front());
        const Answer answer = save("sign_recruits", {{"recruitIds", signs}});
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
        for (const auto& entry : answer.value["report"]["signed"])
            signed_by_user.push_back(entry["recruit_id"].get<std::int64_t>());
        EXPECT_EQ(answer.value["report"]["signed"].size(), signs.size());
    }
    EXPECT_FALSE(signed_by_user.empty());

    const Answer finished = save("finish_signing");
    ASSERT_TRUE(finished.ok) << test::error_of(finished);
    EXPECT_EQ(finished.value["recruiting_week"], 6);

    const std::string y = std::to_string(year);
    EXPECT_EQ(value("SELECT COUNT(*) FROM players WHERE hs_class = " + y + " AND status = 'recruit'"), 0);
    // Each recruit of the class is rostered with exactly one commitment to his program, or unsigned.
    EXPECT_EQ(value("SELECT COUNT(*) FROM players p WHERE hs_class = " + y +
                    " AND stars IS NOT NULL AND NOT ("
                    "(status = 'rostered' AND (SELECT COUNT(*) FROM commitments c WHERE c.recruit_id = p.id) = 1 AND "
                    "program_id = (SELECT program_id FROM commitments c WHERE c.recruit_id = p.id)) OR "
                    "(status = 'unsigned' AND NOT EXISTS (SELECT 1 FROM commitments c WHERE c.recruit_id = p.id)))"),
              0);
    for (const std::int64_t id : signed_by_user)
        EXPECT_EQ(value("SELECT program_id FROM commitments WHERE recruit_id = " + std::to_string(id)), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM programs g WHERE roster_limit > "
                    "(SELECT COUNT(*) FROM players p WHERE p.program_id = g.id AND p.status = 'rostered')"),
              0);

    const Answer advanced = save("advance");
    ASSERT_TRUE(advanced.ok) << test::error_of(advanced);
    EXPECT_EQ(advanced.value["phase"], "class_rankings");
}

}  // namespace
}  // namespace bt
