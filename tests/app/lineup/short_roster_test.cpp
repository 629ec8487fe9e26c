// A program whose releases leave it short of a team: its card drops and the staff's refusal is the
// answer wherever a game needs the team, never a crash.

#include <gtest/gtest.h>

#include "app/lineup/cards.hpp"
#include "app/lineup/rosters.hpp"
#include "support/app_error.hpp"
#include "support/call.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

class ShortRoster : public test::SaveFixture {
protected:
    ShortRoster() {
        test::insert_team(db, 3, 100);
        db.execute("UPDATE game SET phase = 'roster_attrition', user_program_id = 3 WHERE id = 1");
        for (std::int64_t i = 0; i < 9; ++i) {
            db.execute(
                "INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) VALUES (3, 'order', ?1, ?2, "
                "?3)",
                i, 100 + i, to_text(static_cast<Position>(i)));
        }
        for (std::int64_t i = 0; i < 4; ++i) {
            db.execute("INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (3, 'rotation', ?1, ?2)", i,
                       110 + i);
        }
    }
    void release(std::int64_t player) {
        const Answer a = test::call(ctx, "release_player", {{"playerId", player}});
        ASSERT_TRUE(a.ok) << a.value;
    }
    // What a game of program 3 needs of its staff, run as a command body would.
    std::string field_team() {
        return test::error_text([&] {
            with_save(session, [](OpenSave& open) {
                const RosterMap rosters = load_rosters(open.connection, std::nullopt);
                const ProgramRoster& roster = rosters.at(3);
                if (load_lineup_cards(open.connection, rosters).contains(3)) return;
                sim::auto_lineup(roster.hitters);
                sim::plan_pitching(roster.pitchers, std::nullopt, 0, true);
            });
        });
    }
};

TEST_F(ShortRoster, TooFewHittersGetTheStaffsRefusal) {
    EXPECT_EQ(field_team(), "");
    release(104);  // a starter: the card drops and the staff fields the bench hitter
    EXPECT_EQ(field_team(), "");
    release(109);  // eight hitters left
    EXPECT_EQ(field_team(), "need nine hitters");
}

TEST_F(ShortRoster, NoPitcherGetsTheStaffsRefusal) {
    for (std::int64_t id = 110; id <= 115; ++id) release(id);
    EXPECT_EQ(field_team(), "the staff has no pitcher");
}

}  // namespace
}  // namespace bt
