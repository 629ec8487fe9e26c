// The position board and relisting players in the preseason.

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;
using test::error_of;

// The user coaches program 1 (players 1 C, 2 SP, 3 SS) in the preseason of 2030.
class PositionBoard : public test::SaveFixture {
protected:
    // Relisting is open in this phase and for this program, so a test that expects a refusal has
    // to change one of the two first.
    PositionBoard() { set_game("preseason", 1); }

    // An empty program is stored as NULL, which the commands read as no program chosen.
    void set_game(const char* phase, std::optional<std::int64_t> program) {
        db.execute("UPDATE game SET phase = ?1, user_program_id = ?2 WHERE id = 1", phase, program);
    }
    // A catcher of program 1 who joins next season.
    void add_signee(std::int64_t id) {
        // A high school class equal to the current year, 2030, is what makes him a signee; he is
        // rostered with program 1 but not yet there to play.
        test::PlayerRow signee;
        signee.id = id;
        signee.program_id = 1;
        signee.hs_class = 2030;
        test::insert_player(db, signee);
    }
    // Gives an empty string on success and the error text otherwise, so one comparison covers both
    // outcomes. Tests that need the answer itself use the command directly.
    std::string relist(std::int64_t player, const char* position) {
        const Answer a = call(ctx, "relist_player", {{"playerId", player}, {"position", position}});
        return a.ok ? std::string() : a.value.get<std::string>();
    }
    // Reads the player's row instead of the board, so it shows what was really stored.
    std::string listed(std::int64_t player) {
        return db.query_value<std::string>("SELECT position FROM players WHERE id = ?1", player);
    }
    // No record for 2030 gives nullopt, meaning that he hasn't moved this preseason or is back
    // where he began. The year is fixed to the fixture's season.
    std::optional<std::string> from_position(std::int64_t player) {
        const auto row = db.query_optional(
            "SELECT from_position FROM position_changes WHERE player_id = ?1 AND year = 2030", player);
        return row ? std::optional(row->get<std::string>(0)) : std::nullopt;
    }
};

TEST_F(PositionBoard, TheBoardListsTheRosterWithOvrAtEachPositionOfHisGroup) {
    add_signee(30);
    // Player 2 was trained this year and player 3 last year, so a board that ignored the year
    // would mark both.
    db.execute("INSERT INTO training (player_id, year, rating, gain) VALUES (2, 2030, 'iq', 4), (3, 2029, 'arm', 3)");

    const Answer a = call(ctx, "position_board");
    ASSERT_TRUE(a.ok) << a.value;
    ASSERT_EQ(a.value.size(), 3U);  // the signee is left out
    // Comparing the text also pins the order of the keys. A hitter has nine values, from C to DH;
    // the first, 63, is his rating at his listed position.
    EXPECT_EQ(a.value[0].dump(),
              R"({"id":1,"name":"Al Avery","class":"SO","potential":"B","listed":"C","original":"C",)"
              R"("ovr_at":[63,53,51,51,54,52,48,53,56],"trained":false})");
    EXPECT_EQ(a.value[1]["id"], 3);
    EXPECT_EQ(a.value[1]["trained"], false);  // his training row is of another year
    // A pitcher has just two values, 57 as SP and 56 as RP. He comes last although his id is 2,
    // because the board follows positions and not ids.
    EXPECT_EQ(a.value[2].dump(),
              R"({"id":2,"name":"Bo Banks","class":"FR","potential":"A-","listed":"SP","original":"SP",)"
              R"("ovr_at":[57,56],"trained":true})");
}

TEST_F(PositionBoard, TheBoardNeedsAProgramButNoPhase) {
    set_game("development", 1);
    EXPECT_TRUE(call(ctx, "position_board").ok);
    set_game("preseason", std::nullopt);
    EXPECT_EQ(error_of(call(ctx, "position_board")), "choose a program first");
}

TEST_F(PositionBoard, RelistingRefusesInTheCheckOrder) {
    add_signee(30);
    // Player 1 is trained from the start, yet his refusal only shows at the end, once the earlier
    // checks are passed.
    db.execute("INSERT INTO training (player_id, year, rating, gain) VALUES (1, 2030, 'contact', 5)");

    // Phase and program are both wrong here, so each message shows which check runs first: the
    // position's name, then the phase, then the program. Names must match exactly, without lower
    // case or spaces.
    set_game("regular_season", std::nullopt);
    EXPECT_EQ(relist(3, "ss"), "no such position");
    EXPECT_EQ(relist(3, " SS"), "no such position");
    EXPECT_EQ(relist(3, "2B"), "positions change in the preseason");
    set_game("preseason", std::nullopt);
    EXPECT_EQ(relist(3, "2B"), "choose a program first");
    set_game("preseason", 1);
    EXPECT_EQ(relist(4, "2B"), "that player isn't on your roster");  // another program's
    EXPECT_EQ(relist(6, "2B"), "that player isn't on your roster");  // a recruit
    EXPECT_EQ(relist(999, "2B"), "that player isn't on your roster");
    // He belongs to program 1 and so passes the roster check; being a signee is refused separately
    // after it.
    EXPECT_EQ(relist(30, "2B"), "signees arrive next season");
    EXPECT_EQ(relist(2, "DH"), "pitchers move between SP and RP");
    EXPECT_EQ(relist(3, "SP"), "hitters can't move to the mound");
    // Training blocks even a relist at his present position, so that check comes before the
    // shortcut for a move that changes nothing.
    EXPECT_EQ(relist(1, "C"), "he's already been trained at his position this preseason");
    EXPECT_EQ(relist(1, "1B"), "he's already been trained at his position this preseason");
    EXPECT_EQ(listed(1), "C");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM position_changes"), 0);

    // The requested position is valid, but his stored one can't be read, and the move is refused
    // as damage to the save instead of overwriting it.
    db.execute("UPDATE players SET position = 'X' WHERE id = 3");
    EXPECT_EQ(relist(3, "2B"), "save file is damaged: unknown position: X");
}

TEST_F(PositionBoard, RelistsFormAChainBackToWhereHeStarted) {
    EXPECT_EQ(relist(3, "2B"), "");
    EXPECT_EQ(from_position(3), "SS");
    // The second move changes where he is listed but must not touch the record: with CF replacing
    // 2B, the start of the chain is still SS. Storing 2B here would lose the way back.
    EXPECT_EQ(relist(3, "CF"), "");
    EXPECT_EQ(from_position(3), "SS");  // still where he was before his first relist
    EXPECT_EQ(listed(3), "CF");

    // He stays at index 1 after the move, since CF also falls between the catcher and the pitcher.
    const Answer board = call(ctx, "position_board");
    EXPECT_EQ(board.value[1]["listed"], "CF");
    EXPECT_EQ(board.value[1]["original"], "SS");

    // Returning to SS deletes the record instead of storing a move from SS to SS. The command
    // answers with the new board, so no second call is needed to see it.
    const Answer back = call(ctx, "relist_player", {{"playerId", 3}, {"position", "SS"}});
    ASSERT_TRUE(back.ok) << back.value;
    EXPECT_EQ(from_position(3), std::nullopt);
    EXPECT_EQ(listed(3), "SS");
    EXPECT_EQ(back.value[1]["listed"], "SS");
    EXPECT_EQ(back.value[1]["original"], "SS");

    // The moves that stay within a group: a starter to the bullpen, and a catcher to DH, which
    // counts as a hitter's position.
    EXPECT_EQ(relist(2, "RP"), "");
    EXPECT_EQ(listed(2), "RP");
    EXPECT_EQ(relist(1, "DH"), "");
    EXPECT_EQ(listed(1), "DH");
}

TEST_F(PositionBoard, RelistingAtHisOwnPositionWritesNothing) {
    const Answer a = call(ctx, "relist_player", {{"playerId", 3}, {"position", "SS"}});
    ASSERT_TRUE(a.ok) << a.value;
    // The answer is still the full board, the same as after a real move, so callers needn't tell
    // the two apart.
    EXPECT_EQ(a.value, call(ctx, "position_board").value);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM position_changes"), 0);
}

TEST_F(PositionBoard, AFailedRelistLeavesNoRecordBehind) {
    db.execute_script(
        "CREATE TRIGGER no_moves BEFORE UPDATE OF position ON players BEGIN SELECT RAISE(ABORT, 'no moves'); END");
    EXPECT_EQ(relist(3, "2B"), "database error: no moves");
    // The trigger stops the update of the player. The record of the move must go with it, or the
    // board would show an original position for a move that never happened.
    EXPECT_EQ(from_position(3), std::nullopt);
    EXPECT_EQ(listed(3), "SS");
}

}  // namespace
}  // namespace bt
