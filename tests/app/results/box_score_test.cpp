/*
 * Stores one played game with its batting and pitching lines and checks the answer of the
 * box_score call, once as the full text and then field by field. The fixture writes the game
 * before each test, and a test then removes or alters rows before it asks. The scores belong to
 * the game and the player lines to tables of their own, so the first can be shown without the
 * second.
 */
#include <gtest/gtest.h>

#include "engine/json/write.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::error_of;

// `game` holds the id of the stored game, which SetUp fills in and the tests pass to box().
struct BoxScoreTest : test::SaveFixture {
    std::int64_t game = 0;

    void SetUp() override {
        // South Tech (2) at North State (1), day 9: North State wins 3-2.
        game = test::add_game(db, {1, 2, 9, 3, 2});
        // The first letter takes two bytes in UTF-8. The short name must keep the whole letter,
        // "É. Cole", and not cut it after one byte.
        db.execute("UPDATE players SET first_name = 'Élan' WHERE id = 3");
        // An empty first name has no initial, so the short name becomes " . Dunn" instead of an
        // error.
        db.execute("UPDATE players SET first_name = '' WHERE id = 4");
        // The lines go in out of order: player 3 of slot 1 comes before player 1 of slot 0, yet
        // the answer lists player 1 first.
        db.execute(
            "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, entered, pa, ab, r, h, "
            "doubles, "
            "triples, hr, rbi, bb, so, hbp, sb, cs, sf) VALUES "
            "(?1, 3, 1, 1, 'SS', 'pinch_runner', 1, 1, 1, 1, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0), "
            "(?1, 1, 1, 0, 'C', NULL, 4, 3, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0, 0, 0), "
            "(?1, 4, 2, 0, 'CF', NULL, 4, 4, 1, 2, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0)",
            game);
        // The second pitcher has no decision, which must come out as null and not as an empty
        // text.
        db.execute(
            "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, "
            "hbp, hr, decision) VALUES "
            "(?1, 2, 1, 0, 27, 33, 110, 6, 2, 1, 2, 9, 0, 0, 'W'), "
            "(?1, 5, 2, 0, 24, 30, 95, 8, 3, 3, 1, 4, 1, 1, NULL)",
            game);
    }

    Answer box(std::int64_t id) { return test::call(ctx, "box_score", {{"gameId", id}}); }
};

TEST_F(BoxScoreTest, TheStoredGameAwayTeamFirst) {
    const Answer a = box(game);
    ASSERT_TRUE(a.ok) << error_of(a);
    const std::string id = std::to_string(game);
    // Compared as text, so the order of the keys counts as well as the values. Runs and hits are
    // the game's own totals, not sums of the lines: the away team shows 6 hits while its one
    // batting line has 2. Day 9 reads as Wednesday of week 2, as it does when days count from a
    // Monday at 0: one full week and two days.
    EXPECT_EQ(json::write_text(a.value),
              R"({"id":)" + id +
                  R"(,"year":2030,"week":2,"weekday":"Wed","stage":"regular","teams":[)"
                  R"({"program_id":2,"school":"South Tech","nickname":"Rams","runs":2,"hits":6,"errors":0,)"
                  R"("innings":[0,0,1],)"
                  R"("batting":[{"player_id":4,"name":" . Dunn","position":"CF","ab":4,"r":1,"h":2,"rbi":1,"bb":0,)"
                  R"("so":1,"doubles":0,"triples":1,"hr":0,"sb":0,"entered":null}],)"
                  R"("pitching":[{"player_id":5,"name":"E. Eads","outs":24,"h":8,"r":3,"er":3,"bb":1,"so":4,"hr":1,)"
                  R"("pitches":95,"decision":null}]},)"
                  R"({"program_id":1,"school":"North State","nickname":"Owls","runs":3,"hits":8,"errors":1,)"
                  R"("innings":[2,0],)"
                  R"("batting":[{"player_id":1,"name":"A. Avery","position":"C","ab":3,"r":0,"h":1,"rbi":0,"bb":1,)"
                  R"("so":2,"doubles":1,"triples":0,"hr":0,"sb":0,"entered":null},)"
                  R"({"player_id":3,"name":"É. Cole","position":"SS","ab":1,"r":1,"h":1,"rbi":2,"bb":0,"so":0,)"
                  R"("doubles":0,"triples":0,"hr":1,"sb":1,"entered":"pinch_runner"}],)"
                  R"("pitching":[{"player_id":2,"name":"B. Banks","outs":27,"h":6,"r":2,"er":1,"bb":2,"so":9,"hr":0,)"
                  R"("pitches":110,"decision":"W"}]}]})");
    // The same answer whatever the current season.
    db.execute("UPDATE game SET year = 2031");
    EXPECT_EQ(json::write_text(box(game).value), json::write_text(a.value));
}

// With both line tables emptied the call still succeeds. The runs and innings stay, and the lists
// of players are empty arrays rather than null or left out. Index 1 is the home team.
TEST_F(BoxScoreTest, PrunedLinesLeaveTheScores) {
    db.execute("DELETE FROM batting_lines");
    db.execute("DELETE FROM pitching_lines");
    const Answer a = box(game);
    ASSERT_TRUE(a.ok) << error_of(a);
    EXPECT_EQ(a.value["teams"][1]["runs"], 3);
    EXPECT_EQ(a.value["teams"][1]["innings"], json::OrderedJson::array({2, 0}));
    EXPECT_EQ(a.value["teams"][0]["batting"], json::OrderedJson::array());
    EXPECT_EQ(a.value["teams"][0]["pitching"], json::OrderedJson::array());
}

TEST_F(BoxScoreTest, UnplayedOrUnknownGamesAreRefusalsNotDamage) {
    // Added without a score, which is what makes the game unplayed.
    const std::int64_t unplayed = test::add_game(db, {2, 1, 12});
    EXPECT_EQ(error_of(box(unplayed)), "that game hasn't been played");
    EXPECT_EQ(error_of(box(99999)), "no such game");
}

// Hits can't be negative, so the stored -1 must fail the call rather than reach the answer.
TEST_F(BoxScoreTest, NegativeCountIsADatabaseError) {
    db.execute("UPDATE games SET away_hits = -1 WHERE id = ?1", game);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(error_of(box(game)).rfind("database error: ", 0), 0U);
}

}  // namespace
}  // namespace bt
