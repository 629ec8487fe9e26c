/*
 * Closes a booster year on a test save and checks what happens to enthusiasm, wishes, departures
 * and arrivals. Season rows are inserted first, since a program without one is passed over, then
 * the boosters, and `close_booster_year` handles all programs in one call. The first test follows
 * single boosters through a table of cases; the second runs the same season on two saves and
 * compares the outcome.
 */
#include "app/budget/booster_year_end.hpp"

#include <gtest/gtest.h>

#include "engine/finance/booster_reaction.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// The year matches the inserted season rows; arrivals are dated one year later, 2031.
const GameRow kGame{7, 2030, Phase::PostseasonWrap, 1};

// The joining year 2020 keeps these boosters apart from arrivals, which the tests find by 2031 or
// by a higher id.
void add_booster(db::Connection& db, std::int64_t id, std::int64_t program, std::int64_t enthusiasm, const char* wish) {
    db.execute(
        "INSERT INTO boosters (id, program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
        "joined_year) VALUES (?1, ?2, 'B', 'Name' || ?1, 'Retired orthopedic surgeon', 100000, ?3, ?4, 2020)",
        id, program, enthusiasm, wish);
}

// Program 1 (prestige 60, room 9) went 30-20, second in its conference, to a regional; program 2 has no
// season row; program 3 went 10-40.
TEST(CloseBoosterYear, EachBoosterReactsThenStaysOrLeaves) {
    struct Case {
        std::int64_t id;
        std::int64_t program;
        std::int64_t enthusiasm;
        const char* wish;
        std::int64_t expected;  // enthusiasm after the season
        const char* kept_wish;  // the wish he holds if he stays unmet; nullptr when met
    };
    // Program 1 won 30 games. "wins:30" is therefore met, and 90 + 3 + 15 + 4 = 112 is capped at
    // 100; "wins:31" is missed by one, giving 50 + 3 - 4 + 4 = 53. Text that is not a wish counts
    // as met and is replaced. The unmet project costs nothing, and booster 6 stops at 0.
    const Case cases[] = {
        {1, 1, 50, "postseason", 50 + 3 + 15 + 4, nullptr}, {2, 1, 50, "wins:31", 50 + 3 - 4 + 4, "wins:31"},
        {3, 1, 50, "not a wish", 50 + 3 + 15 + 4, nullptr}, {4, 1, 90, "wins:30", 100, nullptr},
        {5, 1, 50, "project:field", 53, "project:field"},   {6, 3, 10, "cws", 0, "cws"},
    };
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
        "prestige_before, prestige_after) VALUES (1, 2030, 30, 20, 10, 10, 2, 5, 'regional', 60, 60), "
        "(3, 2030, 10, 40, 3, 17, 6, 60, 'none', 50, 50)");
    for (const auto& c : cases) add_booster(db, c.id, c.program, c.enthusiasm, c.wish);
    // Booster 7 belongs to the program without a season row and must come out unchanged.
    add_booster(db, 7, 2, 50, "cws");
    close_booster_year(db, kGame);

    for (const auto& c : cases) {
        const auto r = db.query_one(
            "SELECT program_id, enthusiasm, prior_enthusiasm, wish, met_wish, met_year, "
            "left_program, left_year FROM boosters WHERE id = ?1",
            c.id);
        EXPECT_EQ(r.get<std::int64_t>(1), c.expected) << c.id;
        // The enthusiasm from before the close is kept in its own column, for leavers as well as
        // stayers.
        EXPECT_EQ(r.get<std::optional<std::int64_t>>(2), c.enthusiasm) << c.id;
        // A null program marks a booster who left. The table does not say who leaves, so either
        // outcome is accepted and the rows are checked to match it.
        const bool left = !r.get<std::optional<std::int64_t>>(0).has_value();
        if (left) {
            EXPECT_EQ(r.get<std::optional<std::int64_t>>(6), c.program) << c.id;
            EXPECT_EQ(r.get<std::optional<std::int64_t>>(7), 2030) << c.id;
            EXPECT_EQ(r.get<std::string>(3), c.wish) << c.id << ": a leaving booster keeps his wish as it was";
            continue;
        }
        if (c.kept_wish) {
            EXPECT_EQ(r.get<std::string>(3), c.kept_wish) << c.id;
            EXPECT_FALSE(r.get<std::optional<std::string>>(4).has_value()) << c.id;
        } else {
            // The new wish is not fixed in the table; it only has to be one that can be parsed,
            // unlike the text booster 3 began with.
            EXPECT_TRUE(parse_booster_wish(r.get<std::string>(3)).has_value()) << c.id << ": a new wish";
            EXPECT_EQ(r.get<std::optional<std::int64_t>>(5), 2030) << c.id;
            EXPECT_TRUE(r.get<std::optional<std::string>>(4).has_value()) << c.id;
        }
    }
    const auto untouched = db.query_one("SELECT program_id, enthusiasm, prior_enthusiasm FROM boosters WHERE id = 7");
    EXPECT_EQ(untouched.get<std::optional<std::int64_t>>(0), 2);
    EXPECT_EQ(untouched.get<std::int64_t>(1), 50);
    EXPECT_FALSE(untouched.get<std::optional<std::int64_t>>(2).has_value()) << "a program that did not play";

    // New boosters join for the coming season, at most two a program, none for program 2.
    for (const std::int64_t program : {1, 2, 3}) {
        const auto joined = db.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM boosters WHERE program_id = ?1 AND joined_year = 2031", program);
        // Only an upper bound: a program with no arrivals passes too.
        EXPECT_LE(joined, program == 2 ? 0 : 2) << program;
    }
}

TEST(CloseBoosterYear, AProgramAtItsRoomDrawsNoArrivalAndTheSameSeasonGivesTheSameRows) {
    // Both saves go through the same steps here, so any difference in the returned string comes
    // from the close itself.
    const auto run = [](db::Connection& db, std::int64_t boosters) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after) VALUES (2, 2030, 30, 20, 10, 10, 2, 5, 'champion', 40, 40)");
        for (std::int64_t id = 1; id <= boosters; ++id) add_booster(db, id, 2, 100, "postseason");
        close_booster_year(db, kGame);
        // Each booster becomes id, program or dash, enthusiasm and wish, so one string comparison
        // covers departures and arrivals as well.
        return db.query_value<std::string>(
            "SELECT group_concat(id || ':' || COALESCE(program_id, '-') || ':' || enthusiasm || ':' || wish, ';') "
            "FROM boosters");
    };
    Session one_session;
    test::TestSave one{one_session};
    Session two_session;
    test::TestSave two{two_session};
    EXPECT_EQ(run(one.db(), 7), run(two.db(), 7));
    // Ids 1 to 7 are the seeded boosters, and higher ids are arrivals.
    const auto staying =
        one.db().query_value<std::int64_t>("SELECT COUNT(*) FROM boosters WHERE program_id = 2 AND id <= 7");
    const auto joined = one.db().query_value<std::int64_t>("SELECT COUNT(*) FROM boosters WHERE id > 7");
    EXPECT_LE(staying + joined, booster_room(40));
    // If someone left, an arrival may take the free place, so zero arrivals can be demanded only
    // when those who stayed fill the room by themselves.
    if (staying == booster_room(40)) {
        EXPECT_EQ(joined, 0);
    }
}

}  // namespace
}  // namespace bt
