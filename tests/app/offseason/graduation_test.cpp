/*
 * Runs graduate_players for several years and checks which players it marks as departed and that
 * the recruit keeps his status.
 */
#include "app/offseason/graduation.hpp"

#include <gtest/gtest.h>

#include "support/test_save.hpp"

namespace bt {
namespace {

// The test save's players: rostered 1 (class of 2028), 2 (2029), 3 (2027), 4 (2026), 5 (2030); 6 a recruit
// of 2030.
TEST(GraduatePlayers, RosteredPlayersOfTheClassFourYearsBackOrEarlierDepart) {
    struct Case {
        std::int64_t year;
        std::vector<std::int64_t> departed;
    };
    // A player departs once his class is at most the year minus four: 2031 takes the classes up to
    // 2027, so players 3 and 4. In 2034 player 5 of 2030 goes, while recruit 6 of the same class
    // stays.
    const Case cases[] = {{2029, {}}, {2030, {4}}, {2031, {3, 4}}, {2033, {1, 2, 3, 4}}, {2034, {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        Session session;
        test::TestSave save{session};
        db::Connection& db = save.db();
        graduate_players(db, c.year);
        std::vector<std::int64_t> departed;
        for (const auto& row : db.query("SELECT id FROM players WHERE status = 'departed' ORDER BY id"))
            departed.push_back(row.get<std::int64_t>(0));
        EXPECT_EQ(departed, c.departed) << c.year;
        EXPECT_EQ(db.query_value<std::string>("SELECT status FROM players WHERE id = 6"), "recruit") << c.year;
    }
}

}  // namespace
}  // namespace bt
