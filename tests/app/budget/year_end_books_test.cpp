/*
 * Runs close_season_finances for 2030 on a small league and checks the budget rows, reserves,
 * booster gifts and coach pool it leaves behind. The fixture stores the season, brackets and
 * boosters first, since the close works from them. Some figures are checked as fixed amounts, and
 * then one balance equation is applied to every program. A second close is run for the next year,
 * where it must carry the gifts on, and for the same year, where it must fail.
 */
#include "app/budget/year_end_books.hpp"

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// The budget's projects column is not held here, so a full sum of the allocations has to read it
// separately.
struct Books {
    std::int64_t conference, tickets, postseason, boosters, donors, camps, university;
    std::int64_t salaries, scholarships, upkeep, travel, operations, development, recruiting;
};

Books load_books(db::Connection& db, std::int64_t program) {
    const auto r = db.query_one(
        "SELECT conference, tickets, postseason, boosters, donors, camps, university, salaries, "
        "scholarships, upkeep, travel, operations, development, recruiting FROM budgets "
        "WHERE program_id = ?1 AND year = 2030",
        program);
    Books b{};
    // The pointers stand in the order of the SELECT list, because column i is written through
    // fields[i]. A column added or moved in one must be added or moved in the other, and the bound
    // of 14 changed with them.
    std::int64_t* fields[] = {&b.conference, &b.tickets,    &b.postseason,  &b.boosters,     &b.donors,
                              &b.camps,      &b.university, &b.salaries,    &b.scholarships, &b.upkeep,
                              &b.travel,     &b.operations, &b.development, &b.recruiting};
    for (int i = 0; i < 14; ++i) *fields[i] = r.get<std::int64_t>(i);
    return b;
}

// Three fields are left out on purpose: university is added by the balance check itself, while
// development and recruiting are allocations, counted there on the side of the reserves.
std::int64_t net_of(const Books& b) {
    return b.conference + b.tickets + b.postseason + b.boosters + b.donors + b.camps -
           (b.salaries + b.scholarships + b.upkeep + b.travel + b.operations);
}

// The user coaches program 1 (conference 1 with program 3); program 2 is alone in conference 2. Program 1
// was a regional host and super regional host that won the title; programs 2 and 3 have no season row.
class YearEndBooks : public ::testing::Test {
protected:
    // Members are built in this order: the save needs the session, and db refers into the save.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    // The year must stay 2030, as the rows in SetUp and the query in load_books name it too.
    const GameRow game{7, 2030, Phase::ProgramInvestment, 1};

    void SetUp() override {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after) VALUES (1, 2030, 40, 10, 15, 5, 1, 1, 'Champion', 60, 60)");
        db.execute(
            "INSERT INTO brackets (id, year, stage, number, format, first_day) VALUES (1, 2030, 'regional', 1, "
            "'double_elim', 100), (2, 2030, 'super', 1, 'series', 110)");
        // Program 2 is in the regional as second seed and still books 0 for the postseason, so a
        // place in the bracket without the first seed brings no hosting money.
        db.execute("INSERT INTO bracket_teams (bracket_id, program_id, seed) VALUES (1, 1, 1), (2, 1, 1), (1, 2, 2)");
        db.execute(
            "INSERT INTO boosters (program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
            "joined_year, last_gift) VALUES (1, 'A', 'B', 'x', 100000, 50, 'cws', 2020, 7), "
            "(1, 'C', 'D', 'y', 100000, 120, 'cws', 2020, 0), (2, 'E', 'F', 'z', 100000, -5, 'cws', 2020, 0)");
        db.execute("UPDATE programs SET university_grant = 100000, reserves = 50000 WHERE id = 3");
    }
};

TEST_F(YearEndBooks, EveryProgramBooksItsSeasonAndKeepsItsReservesAboveZero) {
    // Read before the close, which overwrites the reserves that the balance check starts from.
    const auto before = db.query("SELECT id, reserves FROM programs ORDER BY id");
    close_season_finances(db, game);

    const Books user = load_books(db, 1);
    EXPECT_EQ(user.conference, 1'200'000) << "average prestige 55 in conference 1";
    EXPECT_EQ(load_books(db, 3).conference, 1'200'000) << "each member books the whole share";
    EXPECT_EQ(load_books(db, 2).conference, 900'000);
    EXPECT_EQ(user.postseason, 900'000 + 250'000 + 200'000);
    // The three gifts fit capacity * (0.2 + 0.8 * enthusiasm / 100) with enthusiasm held to
    // 0..100: 50 gives 60,000, 120 counts as 100 and gives 100,000, and -5 counts as 0 and gives
    // 20,000.
    EXPECT_EQ(user.boosters, 60'000 + 100'000);
    EXPECT_EQ(load_books(db, 2).boosters, 20'000);
    EXPECT_EQ(user.salaries, 90'000 + 40'000 + 45'000);
    EXPECT_EQ(load_books(db, 2).travel, 60'000) << "alone in its conference";
    EXPECT_EQ(load_books(db, 2).donors, 90'000) << "no season row: a 0 winning percentage";
    EXPECT_EQ(load_books(db, 2).postseason, 0);
    EXPECT_EQ(user.development + user.recruiting, 0) << "the user sets his own allocations";
    // A booster's first gift has no gift before it (his last gift still the 0 of a new booster).
    EXPECT_EQ(db.query_value<std::string>("SELECT group_concat(last_gift || '/' || COALESCE(prior_gift, 'none'), ',') "
                                          "FROM (SELECT last_gift, prior_gift FROM boosters ORDER BY id)"),
              "60000/7,100000/none,20000/none");

    for (const auto& row : before) {
        const auto id = row.get<std::int64_t>(0);
        const Books b = load_books(db, id);
        const auto after = db.query_one("SELECT reserves, university_grant FROM programs WHERE id = ?1", id);
        const std::int64_t allocations = b.development + b.recruiting +
                                         db.query_value<std::int64_t>(
                                             "SELECT projects FROM budgets WHERE program_id "
                                             "= ?1 AND year = 2030",
                                             id);
        // Money is neither lost nor made: what is left plus what was allocated equals the old
        // reserves plus the university's money plus the net.
        EXPECT_EQ(after.get<std::int64_t>(0) + allocations, row.get<std::int64_t>(1) + b.university + net_of(b)) << id;
        EXPECT_GE(after.get<std::int64_t>(0), 0) << id;
        EXPECT_TRUE(after.get<std::optional<std::int64_t>>(1).has_value()) << id;
    }
    // Program 3 had a grant of 100,000 and 50,000 in reserves: a loss beyond both is covered exactly.
    const Books third = load_books(db, 3);
    // With a net of -200,000 the university would pay 150,000 and the reserves come to 50,000 -
    // 200,000 + 150,000 = 0 before allocations. With -120,000 the grant of 100,000 is enough and
    // 30,000 stays.
    const std::int64_t net = net_of(third);
    EXPECT_EQ(third.university, 100'000 + std::max<std::int64_t>(-(50'000 + net + 100'000), 0));
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM coaches WHERE program_id IS NULL AND retired = 0"),
              150)
        << "the coach pool is topped up";

    // The next year's close has the gift before.
    GameRow next_year = game;
    // The year has to move on, since a second close of 2030 is refused. The prior gifts expected
    // below are the amounts given in the first close.
    ++next_year.year;
    close_season_finances(db, next_year);
    EXPECT_EQ(db.query_value<std::string>("SELECT group_concat(COALESCE(prior_gift, 'none'), ',') FROM "
                                          "(SELECT prior_gift FROM boosters ORDER BY id)"),
              "60000,100000,20000");
}

// Any error text will do here; the wording is not fixed.
TEST_F(YearEndBooks, BooksOfTheYearWrittenTwiceFailTheStep) {
    close_season_finances(db, game);
    EXPECT_NE(test::error_text([&] { close_season_finances(db, game); }), "");
}

}  // namespace
}  // namespace bt
