/*
 * Checks the view that setup_game_teams builds of the user's game from the stored rows, the two
 * sides and the engine's state. Before the start it also lists pitchers who could start and the
 * odds; once the game has started those lists are empty. The fixture mixes stored with generated
 * players to show both kinds in one view. A separate test covers the order in which
 * sort_live_pitchers puts a staff.
 */
#include "app/gameday/game_teams.hpp"

#include <gtest/gtest.h>

#include "app/stats/season_totals.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/live/live_game.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "support/app_error.hpp"
#include "support/box_line_rows.hpp"
#include "support/save_fixture.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt {
namespace {

// The user's program 1 visits program 2 in game 40 on day 13; the sides carry the stored players 1 and
// 4 in their lineups, the rest are generated players the save does not know.
struct GameTeams : test::SaveFixture {
    // The away side comes first, so the user's program 1 is side 0, while the game row below names
    // home program 2 before away program 1.
    GameSides sides{test::sample_side(4, 1000), test::sample_side(4, 2000)};
    TodaysGame today{{40, "regular", 2, 1, 13, true}, true};

    void SetUp() override {
        db.execute("UPDATE game SET phase = 'regular_season', user_program_id = 1 WHERE id = 1");
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, managed) VALUES (40, 2030, 13, 'regular', 2, "
            "1, 1)");
        // Program 2 wins the first game 5-1 at home and loses the second 2-1 away, which gives the
        // 1-1 record the view shows. Program 1 has played nothing and stays at 0-0.
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES "
            "(30, 2030, 2, 'regular', 2, 3, 5, 1), (31, 2030, 3, 'regular', 3, 2, 2, 1)");
        // These ids link one hitter of each side to a stored player; without them no name could be
        // looked up.
        sides[0].lineup[0].hitter.id = 1;
        sides[1].lineup[0].hitter.id = 4;
    }

    // Lets the engine run with no actions to its first pause, so the view is built on a state the
    // engine really produces.
    sim::Assessment first_pitch() const {
        return sim::play_live_game(sides[0], sides[1], 0, {}, sim::Until::Pause, true, Rng{}).state;
    }
};

TEST_F(GameTeams, AStartedGameShowsItsTeamsAndPlayersOnly) {
    const LiveView view = setup_game_teams(db, load_game_row(db), today, sides, first_pitch(), true);
    EXPECT_EQ(view.game_id, 40);
    EXPECT_TRUE(view.started);
    EXPECT_EQ(view.user_side, 0U);
    // Day 13 is 7 + 6, the last day of the second week, which falls on a Sunday.
    EXPECT_EQ(view.week, 2);
    EXPECT_EQ(view.weekday, "Sun");
    EXPECT_EQ(view.teams[0], (ViewTeam{1, "North State", "Owls", 0, 0}));
    EXPECT_EQ(view.teams[1], (ViewTeam{2, "South Tech", "Rams", 1, 1}));
    EXPECT_TRUE(view.starters.empty());
    EXPECT_TRUE(view.card.empty());
    EXPECT_TRUE(view.start_odds.empty());
    EXPECT_TRUE(view.bat_odds.empty());

    std::size_t expected = 0;
    // The 1 stands for the starter. An equal count means that the user's other stored players,
    // such as pitcher 2, are left out once the game has started.
    for (const sim::Side& side : sides) expected += side.lineup.size() + side.bench.size() + 1 + side.bullpen.size();
    EXPECT_EQ(view.players.size(), expected);
    EXPECT_EQ(view.players.at(1).name, "Al Avery");
    EXPECT_EQ(view.players.at(4).last, "Dunn");
    // A player the save doesn't know still gets an entry, with an empty name instead of an error.
    EXPECT_EQ(view.players.at(sides[0].lineup[1].hitter.id).name, "");

    const sim::Pitcher& starter = sides[1].starter;
    const ViewPlayer& s = view.players.at(starter.id);
    // The starter and the relievers take their pitch limits from different rules, so both are
    // compared.
    EXPECT_EQ(s.limit, sim::start_pitch_limit(starter));
    EXPECT_EQ(s.condition, std::nullopt);
    EXPECT_EQ(view.players.at(sides[1].bullpen[0].id).limit, sim::relief_pitch_limit(sides[1].bullpen[0]));

    const sim::Hitter& h = sides[0].lineup[3].hitter;
    const ViewPlayer& hv = view.players.at(h.id);
    // Holds one rounded fielding value for each position, indexed by Position. The size is
    // asserted first because the next check indexes into it.
    ASSERT_EQ(hv.ovr.size(), 9U);
    EXPECT_EQ(hv.ovr[static_cast<std::size_t>(Position::C)],
              static_cast<std::int32_t>(std::round(sim::fielding_value(h, Position::C))));
    EXPECT_EQ(hv.condition, h.condition);
    EXPECT_EQ(hv.ratings.size(), 8U);
}

TEST_F(GameTeams, BeforeTheStartTheUsersPitchersAndOddsAreListed) {
    const LiveView view = setup_game_teams(db, load_game_row(db), today, sides, first_pitch(), false);
    // Program 1's roster: hitters 1 and 3 (too few for the staff's order), pitcher 2.
    EXPECT_TRUE(view.card.empty());
    // Pitcher 2 is on neither side, so he reaches the view through the stored roster alone.
    EXPECT_EQ(view.starters, (std::vector<std::int64_t>{2}));
    const ViewPlayer& bo = view.players.at(2);
    EXPECT_EQ(bo.name, "Bo Banks");
    EXPECT_EQ(bo.limit, 105U);  // (60 + 45) rested
    ASSERT_EQ(view.start_odds.size(), 1U);
    EXPECT_EQ(view.start_odds[0].id, 2);
    // Each hitter of the user's lineup and bench gets odds, beginning with the first of the
    // lineup, who was given id 1 in SetUp.
    EXPECT_EQ(view.bat_odds.size(), sides[0].lineup.size() + sides[0].bench.size());
    EXPECT_EQ(view.bat_odds[0].id, 1);
}

TEST_F(GameTeams, AStarterWhoPitchedYesterdayIsLessReadyAndRanksAfterThoseWhoMayStart) {
    // Day 12 is the day before today's game, so the pitcher has had no day of rest.
    db.execute(
        "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES "
        "(32, 2030, 12, 'regular', 1, 3, 4, 2)");
    // 105 pitches equal his full rested limit from the test above, so today both his readiness and
    // his limit must be lower.
    db.execute(
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, "
        "hbp, hr) VALUES (32, 2, 1, 0, 21, 28, 105, 5, 2, 2, 1, 6, 0, 0)");
    const LiveView view = setup_game_teams(db, load_game_row(db), today, sides, first_pitch(), false);
    const ViewPlayer& bo = view.players.at(2);
    // Asserted, because the lines below reach into the optional.
    ASSERT_TRUE(bo.readiness);
    EXPECT_LT(bo.readiness->percent, 100);
    EXPECT_FALSE(bo.readiness->start_available);
    EXPECT_LT(*bo.limit, 105U);
}

TEST_F(GameTeams, PlayersShowTheirSeasonLines) {
    test::insert_batting_line(
        db, {.game_id = 30, .player_id = 4, .program_id = 2, .position = "CF", .pa = 4, .ab = 3, .h = 2});
    test::insert_pitching_line(db, {.game_id = 31, .player_id = 5, .program_id = 2, .outs = 6, .so = 3});
    recount_season_totals(db, 2030);  // lines written by hand are counted by a recount of their year
    // Gives a reliever of program 2 the id of stored player 5, so that the pitching line added
    // above appears in the view.
    sides[1].bullpen[0].id = 5;
    const LiveView view = setup_game_teams(db, load_game_row(db), today, sides, first_pitch(), true);
    const ViewPlayer& dee = view.players.at(4);
    ASSERT_TRUE(dee.batting.is_object());
    EXPECT_EQ(dee.batting["player_id"], 4);
    EXPECT_EQ(dee.batting["h"], 2);
    // A player without lines of a kind gets null rather than an object full of zeros.
    EXPECT_TRUE(dee.pitching.is_null());
    ASSERT_TRUE(view.players.at(5).pitching.is_object());
    EXPECT_EQ(view.players.at(5).pitching["so"], 3);
    EXPECT_TRUE(view.players.at(1).batting.is_null());
}

TEST_F(GameTeams, WithoutAUserProgramNothingIsRead) {
    db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
    EXPECT_EQ(test::error_text([&] { setup_game_teams(db, load_game_row(db), today, sides, first_pitch(), false); }),
              "choose a program first");
}

TEST(SortLivePitchers, ThoseWhoMayStartFirstThenByScoreKeepingOrderOnTies) {
    // Copies of one sample starter differ only in id, stamina and readiness, so nothing else can
    // affect the order.
    const auto pitcher = [](std::int64_t id, double stamina, std::uint8_t percent, bool may_start) {
        sim::Pitcher p = test::sample_side(1, 1).starter;
        p.id = id;
        p.ratings = {stamina, 50, 50, 50, 50};
        p.readiness.percent = percent;
        p.readiness.start_available = may_start;
        return p;
    };
    const std::vector<sim::Pitcher> sorted = sort_live_pitchers({
        pitcher(1, 80, 100, false),  // the best arm, but he may not start
        pitcher(2, 50, 100, true), pitcher(3, 60, 100, true),
        pitcher(4, 50, 100, true),  // ties with 2: stays behind him
        pitcher(5, 60, 40, true),   // tired: loses on fatigue
    });
    std::vector<std::int64_t> ids;
    for (const sim::Pitcher& p : sorted) ids.push_back(p.id);
    // 3 leads on stamina, 60 against 50. 2 and 4 tie and keep their input order, 5 falls behind
    // them at 40 percent, and 1 comes last despite his 80.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 2, 4, 5, 1}));
}

}  // namespace
}  // namespace bt
