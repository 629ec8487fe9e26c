#include "app/lineup/team_strengths.hpp"

#include <gtest/gtest.h>

#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// The test save: programs 1 and 2 have a few players each, too few to field a team, and program 3 has
// none. Program 4 gets a full team: hitters 400-408 (C to DH), bench 409, starters 410-413, relievers
// 414 (rated 52, short of the starters' 50 + 3 as a starter) and 415 (rated 40).
class TeamStrengthsTest : public test::SaveFixture {
protected:
    void SetUp() override {
        db.execute(
            "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit) "
            "VALUES (4, 2, 'West State', 'Elks', 'Weston', 'WS', 33.0, -100.0, 55, 34)");
        test::insert_team(db, 4, 400);
        db.execute(
            "UPDATE players SET stamina = 520, fastball = 520, offspeed = 520, control = 520, iq = 520 "
            "WHERE id = 414");
        db.execute(
            "UPDATE players SET stamina = 400, fastball = 400, offspeed = 400, control = 400, iq = 400 "
            "WHERE id = 415");
    }

    // A card for program 4: everyone at his listed spot, starters 410-413, 415 closing.
    void save_card(int starters) {
        const char* codes[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"};
        for (int i = 0; i < 9; ++i) {
            db.execute(
                "INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) "
                "VALUES (4, 'order', ?1, ?2, ?3)",
                i, 400 + i, codes[i]);
        }
        for (int i = 0; i < starters; ++i) {
            db.execute("INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (4, 'rotation', ?1, ?2)", i,
                       410 + i);
        }
        db.execute("INSERT INTO lineup_cards (program_id, kind, slot, player_id) VALUES (4, 'closer', 0, 415)");
    }
};

TEST_F(TeamStrengthsTest, StaffRatesEveryProgramWithPlayers) {
    const auto strengths = load_team_strengths(db, std::nullopt);
    ASSERT_EQ(strengths.size(), 3U);  // program 3 has no player
    EXPECT_EQ(strengths.at(1), (UnitStrengths{20, 20, 20, 20}));
    EXPECT_EQ(strengths.at(2), (UnitStrengths{20, 20, 20, 20}));
    const UnitStrengths& full = strengths.at(4);
    EXPECT_NEAR(full.lineup, 50.0, 1e-9);
    EXPECT_NEAR(full.rotation, 50.0, 1e-9);
    EXPECT_NEAR(full.bullpen, (0.28 * 52 + 0.24 * 40) / 0.52, 1e-9);  // the RP order: 414, then 415
}

TEST_F(TeamStrengthsTest, UserProgramRatedFromItsValidCard) {
    save_card(4);
    const double staff = load_team_strengths(db, std::nullopt).at(4).bullpen;
    EXPECT_NEAR(staff, (0.28 * 52 + 0.24 * 40) / 0.52, 1e-9);
    // The closer heads the bullpen.
    EXPECT_NEAR(load_team_strengths(db, 4).at(4).bullpen, (0.28 * 40 + 0.24 * 52) / 0.52, 1e-9);
    // Another program's card plays no part.
    EXPECT_NEAR(load_team_strengths(db, 1).at(4).bullpen, staff, 1e-12);
}

TEST_F(TeamStrengthsTest, CardThatFailsItsCheckLeavesTheStaffsChoice) {
    save_card(3);  // "the rotation needs four starters"
    EXPECT_EQ(load_team_strengths(db, 4), load_team_strengths(db, std::nullopt));
}

}  // namespace
}  // namespace bt
