/*
 * Loads players from a test save through load_rosters and compares the resulting hitters,
 * pitchers, hands and ratings with the stored rows. Each test gets its own session and save,
 * changes a few rows of players, then loads either one program or all of them. The failing cases
 * show that a bad row stops a load that covers its program and leaves a load of another program
 * alone.
 */
#include "app/lineup/rosters.hpp"

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "support/roster_rows.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using test::error_text;

class Rosters : public ::testing::Test {
protected:
    // The order matters: save is built on session, and db comes from save.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(Rosters, EveryProgramLoadsItsHittersAndPitchersInIdOrder) {
    test::PlayerRow row;
    row.id = 40;
    row.program_id = 1;
    row.position = Position::DH;
    row.bats = "S";
    // Ratings are stored in tenths: 605 loads as 60.5 and 200 as 20.0.
    row.ratings = {605, 604, 200, 800, 333, 500, 500, 500};
    test::insert_player(db, row);
    row.id = 30;
    row.position = Position::RP;
    row.throws = "L";
    row.ratings = {410, 420, 430, 440, 450, 0, 0, 0};
    test::insert_player(db, row);
    // The same pitcher row with a departed status: were it loaded, pitchers would hold three, not
    // two.
    row.id = 41;
    row.status = "departed";
    test::insert_player(db, row);

    const RosterMap all = load_rosters(db, std::nullopt);
    EXPECT_EQ(all.size(), 2U);  // program 3 has no players
    EXPECT_EQ(find_program_roster(all, 3), nullptr);
    const ProgramRoster* north = find_program_roster(all, 1);
    ASSERT_NE(north, nullptr);
    ASSERT_EQ(north->hitters.size(), 3U);
    EXPECT_EQ(north->hitters[0].id, 1);
    EXPECT_EQ(north->hitters[1].id, 3);
    const sim::Hitter& dh = north->hitters[2];
    EXPECT_EQ(dh.id, 40);
    EXPECT_EQ(dh.listed, Position::DH);
    EXPECT_EQ(dh.bats, Hand::Switch);
    EXPECT_EQ(dh.condition, 100);
    EXPECT_EQ(dh.ratings, (std::array<double, 8>{60.5, 60.4, 20.0, 80.0, 33.3, 50.0, 50.0, 50.0}));
    ASSERT_EQ(north->pitchers.size(), 2U);
    EXPECT_EQ(north->pitchers[0].id, 2);
    const sim::Pitcher& rp = north->pitchers[1];
    EXPECT_EQ(rp.id, 30);
    EXPECT_EQ(rp.listed, Position::RP);
    EXPECT_EQ(rp.throws, Hand::Left);
    EXPECT_EQ(rp.ratings, (std::array<double, 5>{41.0, 42.0, 43.0, 44.0, 45.0}));
    EXPECT_EQ(rp.readiness, sim::kFullyRested);

    const RosterMap one = load_rosters(db, 2);
    EXPECT_EQ(one.size(), 1U);
    EXPECT_EQ(one.at(2), all.at(2));
}

TEST_F(Rosters, AStoredHandReadsLeftSwitchOrElseRight) {
    EXPECT_EQ(hand_from_text("L"), Hand::Left);
    EXPECT_EQ(hand_from_text("S"), Hand::Switch);
    EXPECT_EQ(hand_from_text("R"), Hand::Right);
    EXPECT_EQ(hand_from_text("l"), Hand::Right);
    EXPECT_EQ(hand_from_text(""), Hand::Right);
}

TEST_F(Rosters, OnlyThePlayersOwnRatingSetIsRead) {
    // Player 1 (a catcher) has no pitching ratings and player 2 (a starter) no hitting ratings.
    EXPECT_NO_THROW(load_rosters(db, std::nullopt));
    // Player 1 is in program 1, so the NULL goes unread when only program 2 is loaded.
    db.execute("UPDATE players SET arm = NULL WHERE id = 1");
    EXPECT_EQ(error_text([&] { load_rosters(db, 2); }), "");
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the message open.
    EXPECT_EQ(error_text([&] { load_rosters(db, std::nullopt); }).rfind("database error: ", 0), 0U);
}

TEST_F(Rosters, AnUnknownPositionCodeDamagesTheSave) {
    db.execute("UPDATE players SET position = 'XX' WHERE id = 4");
    EXPECT_EQ(error_text([&] { load_rosters(db, std::nullopt); }), "save file is damaged: unknown position: XX");
    EXPECT_EQ(error_text([&] { load_rosters(db, 1); }), "");
}

}  // namespace
}  // namespace bt
