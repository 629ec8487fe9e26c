// The pregame: both teams of the user's next game as they take the field, with his pick applied.

#include "app/season/pregame.hpp"

#include <gtest/gtest.h>

#include "app/game/save_readers.hpp"
#include "app/lineup/rosters.hpp"
#include "app/season/day_simulation.hpp"
#include "engine/sim/game/loop.hpp"
#include "engine/sim/game/stored.hpp"
#include "engine/sim/game/stream.hpp"
#include "support/app_error.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

// Each test starts from a fresh save with one unplayed game picked out, so `sides` can be called
// with any pick and user. Member order matters: `db` refers into `save`, and `year` and `seed` are
// read through `db` while the fixture is constructed, before SetUp runs.
struct PregameTest : ::testing::Test {
    test::NewSave save;
    db::Connection& db = save.db();
    std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    std::int64_t seed = db.query_value<std::int64_t>("SELECT seed FROM game WHERE id = 1");
    GameSlot game;
    ProgramRoster mine;

    // The user's program is taken to be the home side of the next day's first game, so `mine` is
    // the home roster. A save without a next day or without games on it makes `.value()` or
    // `.at(0)` throw, which fails the test at once.
    void SetUp() override {
        db.execute("UPDATE game SET phase = 'regular_season' WHERE id = 1");
        const std::int32_t day = load_next_day(db, year).value();
        const DayGame first = load_day_games(db, year, day).at(0);
        game = GameSlot{first.id, first.stage, first.home_id, first.away_id, day, false};
        mine = load_rosters(db, game.home_id).at(game.home_id);
    }

    PregameSides sides(std::optional<Pick> pick, std::optional<std::int64_t> user) {
        return build_pregame(db, game, game.day, user, pick);
    }
    // Reads the order back from a build without a pick, so it starts out valid and a test can
    // spoil exactly one thing in it.
    std::vector<Slot> staff_order() {
        std::vector<Slot> order;
        for (const sim::LineupEntry& entry : sides(std::nullopt, game.home_id).home.lineup) {
            order.push_back(Slot{entry.hitter.id, entry.position});
        }
        return order;
    }
};

TEST_F(PregameTest, WithoutAPickTheGameIsTheOneTheDaySimulationPlays) {
    const PregameSides teams = sides(std::nullopt, game.home_id);
    const sim::GameResult result = sim::simulate_game(teams.away, teams.home, true, sim::game_stream(seed, game.id));
    // The day is played only now, because this writes results to the save; the teams above had to
    // be built from the state before it.
    simulate_days(db, game.day);
    const auto [home_runs, away_runs, linescore] =
        db.query_one("SELECT home_runs, away_runs, linescore FROM games WHERE id = ?1", game.id)
            .as<std::int64_t, std::int64_t, std::string>();
    EXPECT_EQ(home_runs, result.home_runs);
    EXPECT_EQ(away_runs, result.away_runs);
    // The innings are compared too, since two different games can still end with the same score.
    EXPECT_EQ(linescore, sim::linescore_text(result.away_innings, result.home_innings));
}

TEST_F(PregameTest, APickWithABadOrderIsRefused) {
    const std::vector<Slot> staff = staff_order();
    std::vector<Slot> with_pitcher = staff;
    // This id is on the user's team, but among its pitchers. It gets the same answer as a
    // stranger, because the order is checked against the hitters.
    with_pitcher[3].player_id = mine.pitchers.at(0).id;
    std::vector<Slot> with_stranger = staff;
    with_stranger[0].player_id = load_rosters(db, game.away_id).at(game.away_id).hitters.at(0).id;
    std::vector<Slot> eight = staff;
    eight.pop_back();
    std::vector<Slot> twice = staff;
    // The order keeps nine entries with all their positions, so the repeated player is the only
    // thing wrong.
    twice[1].player_id = twice[0].player_id;
    std::vector<Slot> no_catcher = staff;
    for (Slot& slot : no_catcher) {
        // The catcher becomes a second DH: nine different hitters remain, but C is empty and DH is
        // filled twice.
        if (slot.position == Position::C) slot.position = Position::DH;
    }
    struct Case {
        std::vector<Slot> order;
        std::string answer;
    };
    const Case cases[] = {
        {with_pitcher, "he isn't on your roster"},
        {with_stranger, "he isn't on your roster"},
        {eight, "a lineup needs nine hitters"},
        {twice, "a player can only bat once"},
        {no_catcher, "every position and DH needs exactly one player"},
    };
    for (const Case& c : cases) {
        // The user has to be the home program here; a pick for somebody else's game is ignored and
        // would raise no error.
        EXPECT_EQ(test::error_text([&] { sides(Pick{std::nullopt, c.order}, game.home_id); }), c.answer);
    }
}

TEST_F(PregameTest, ThePickAppliesToTheUsersSideOnly) {
    const PregameSides staff = sides(std::nullopt, game.home_id);
    const sim::Pitcher& reliever = staff.home.bullpen.back();

    // His starter with the staff's order; the staff's starter sits out.
    PregameSides picked = sides(Pick{reliever.id, std::nullopt}, game.home_id);
    EXPECT_EQ(picked.home.starter.id, reliever.id);
    EXPECT_EQ(picked.home.lineup, staff.home.lineup);
    // The reliever must leave the bullpen when he starts, or he could pitch twice in one game.
    for (const sim::Pitcher& p : picked.home.bullpen) {
        EXPECT_NE(p.id, reliever.id);
        EXPECT_NE(p.id, staff.home.starter.id);
    }
    EXPECT_EQ(picked.away, staff.away);

    // A starter who is none of his pitchers changes nothing.
    picked = sides(Pick{mine.hitters.at(0).id, std::nullopt}, game.home_id);
    // The whole side is compared, so the unusable id may not disturb the lineup or the bullpen
    // either.
    EXPECT_EQ(picked.home, staff.home);

    // His order, reversed, bats as given.
    std::vector<Slot> reversed = staff_order();
    std::reverse(reversed.begin(), reversed.end());
    picked = sides(Pick{std::nullopt, reversed}, game.home_id);
    // This stops the test before `front()` is called on an empty lineup.
    ASSERT_EQ(picked.home.lineup.size(), 9U);
    EXPECT_EQ(picked.home.lineup.front().hitter.id, reversed.front().player_id);
    EXPECT_EQ(picked.home.starter, staff.home.starter);

    // A pick for a game of two other programs is ignored.
    const PregameSides others = sides(Pick{reliever.id, reversed}, std::int64_t{100000});
    // User 100000 matches neither side, so both parts of the pick are dropped, although each is
    // valid for the home team.
    EXPECT_EQ(others.home, staff.home);
    EXPECT_EQ(others.away, staff.away);
}

}  // namespace
}  // namespace bt
