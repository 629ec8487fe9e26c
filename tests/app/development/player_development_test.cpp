#include "app/development/player_development.hpp"

#include <gtest/gtest.h>

#include "app/development/training_model.hpp"
#include "app/game/game_row.hpp"
#include "app/stats/season_totals.hpp"
#include "engine/development/development.hpp"
#include "engine/development/rating_sets.hpp"
#include "support/app_error.hpp"
#include "support/box_line_rows.hpp"
#include "support/game_rows.hpp"
#include "support/roster_rows.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// The test save in year 2030 (seed 7): program 1 with coaches rated 50, 20 and 99 and players 1 (C, B,
// class of 2028), 2 (SP, A-, 2029) and 3 (SS, C+, 2027); program 2 with one coach, player 4 (CF, B+,
// 2026) and player 5 (RP, class of 2030, who has not played a college season yet).
class PlayerDevelopment : public ::testing::Test {
protected:
    void bat(std::int64_t game, std::int64_t player, std::int64_t program, std::int64_t pa) {
        test::insert_batting_line(db, {.game_id = game, .player_id = player, .program_id = program, .pa = pa});
    }
    void pitch(std::int64_t game, std::int64_t player, std::int64_t program, std::int64_t outs) {
        test::insert_pitching_line(db, {.game_id = game, .player_id = player, .program_id = program, .outs = outs});
    }
    DevelopingPlayer stored_player(std::int64_t id) {
        const db::Row row = db.query_one(
            "SELECT program_id, position, potential, contact, power, eye, speed, c_glove, if_glove, of_glove, arm, "
            "stamina, fastball, offspeed, control, iq FROM players WHERE id = ?1",
            id);
        DevelopingPlayer p;
        p.id = id;
        p.program_id = row.get<std::int64_t>(0);
        p.position = parse_position(row.get<std::string>(1));
        p.grade = parse_grade(row.get<std::string>(2));
        const int first = is_pitcher(p.position) ? 11 : 3;
        for (std::size_t i = 0; i < rating_columns(p.position).size(); ++i) {
            p.ratings.push_back(row.get<std::int32_t>(first + static_cast<int>(i)));
        }
        return p;
    }
    GameRow game() { return load_game_row(db); }

    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(PlayerDevelopment, EveryReturningPlayerGrowsByHisProgramAndHisShareOfPlayingTime) {
    test::add_program(db, 4, 2, "West U");
    test::PlayerRow coachless;  // a program without a coach grows at 1.0
    coachless.id = 40;
    coachless.program_id = 4;
    coachless.position = Position::DH;
    coachless.hs_class = 2029;
    test::insert_player(db, coachless);

    for (std::int64_t id = 1; id <= 3; ++id) {
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES (?1, 2030, ?1, "
            "?2, 1, 2, 3, 2)",
            id, id == 3 ? "cws" : "regular");
    }
    db.execute(
        "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES (9, 2029, 0, "
        "'regular', 1, 2, 3, 2)");
    // Program 1's 25 plate appearances: 3 for player 1 (a share of 0.12), 21 for player 3 (the postseason
    // game counts) and 1 for player 2, who also pitched all of its outs. Last year's lines count for
    // nothing.
    bat(1, 1, 1, 3);
    bat(1, 3, 1, 10);
    bat(3, 3, 1, 10);
    bat(2, 3, 1, 1);
    bat(2, 2, 1, 1);
    pitch(1, 2, 1, 27);
    bat(9, 4, 2, 50);
    for (const std::int64_t year : {2029, 2030}) recount_season_totals(db, year);  // lines written by hand
    const std::map<std::int64_t, double> shares{{1, 3.0 / 25}, {2, 1.0 / 25 + 1.0}, {3, 21.0 / 25}};

    const GrowthMultipliers one = load_growth_multipliers(db, 1, 42);  // (99 + 50 + 20) / 4, truncated
    const GrowthMultipliers two = load_growth_multipliers(db, 2, 20);  // 55 / 4, raised to 20
    struct Case {
        std::int64_t player;
        std::optional<GrowthMultipliers> program;
    };
    const Case cases[] = {{1, one}, {2, one}, {3, one}, {4, two}, {40, std::nullopt}};
    std::map<std::int64_t, DevelopedPlayer> expected;
    for (const Case& c : cases) {
        const auto share = shares.find(c.player);
        expected.emplace(c.player, develop_player(stored_player(c.player), c.program,
                                                  share == shares.end() ? 0.0 : share->second, 7, 2030));
    }
    const DevelopingPlayer newcomer = stored_player(5);

    develop_players(db, game());

    for (const auto& [id, developed] : expected) {
        const DevelopingPlayer now = stored_player(id);
        EXPECT_EQ(now.ratings, developed.ratings) << id;
        const db::Row row = db.query_one(
            "SELECT ovr_before, ovr_after, ratings_before, ratings_after FROM development WHERE player_id = ?1 AND "
            "year = 2030",
            id);
        EXPECT_EQ(row.get<std::int32_t>(0), developed.record.ovr_before) << id;
        EXPECT_EQ(row.get<std::int32_t>(1), developed.record.ovr_after) << id;
        EXPECT_EQ(row.get<std::string>(2), developed.record.ratings_before) << id;
        EXPECT_EQ(row.get<std::string>(3), developed.record.ratings_after) << id;
        EXPECT_EQ(row.get<std::int32_t>(1), player_ovr(now.position, now.ratings)) << id;
    }
    // Player 5 played no season yet; the recruit is not on a roster.
    EXPECT_EQ(stored_player(5).ratings, newcomer.ratings);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM development"), 5);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM development WHERE player_id IN (5, 6)"), 0);
}

TEST_F(PlayerDevelopment, APlayerWithoutLinesGrowsAtTheIdlePace) {
    // The same player in the same save develops faster with the full share than with none, and the
    // stored before-object is his set in whole points.
    const DevelopingPlayer catcher = stored_player(1);
    const GrowthMultipliers one = load_growth_multipliers(db, 1, 42);
    const DevelopedPlayer idle = develop_player(catcher, one, 0.0, 7, 2030);
    const DevelopedPlayer everyday = develop_player(catcher, one, 0.12, 7, 2030);
    develop_players(db, game());
    EXPECT_EQ(stored_player(1).ratings, idle.ratings);
    EXPECT_NE(idle.ratings, everyday.ratings);
    EXPECT_EQ(db.query_value<std::string>("SELECT ratings_before FROM development WHERE player_id = 1"),
              R"({"contact":60,"power":55,"eye":50,"speed":45,"c_glove":70,"if_glove":40,"of_glove":30,"arm":65})");
}

TEST_F(PlayerDevelopment, AYearIsDevelopedOnceAndADamagedRowStopsTheStep) {
    develop_players(db, game());
    EXPECT_EQ(test::error_text([&] { develop_players(db, game()); }).rfind("database error: ", 0), 0U);

    db.execute("DELETE FROM development");
    db.execute("UPDATE players SET potential = 'Q' WHERE id = 3");
    EXPECT_EQ(test::error_text([&] { develop_players(db, game()); }), "save file is damaged: unknown grade: Q");
    db.execute("UPDATE players SET potential = 'B', position = 'ZZ' WHERE id = 3");
    EXPECT_EQ(test::error_text([&] { develop_players(db, game()); }), "save file is damaged: unknown position: ZZ");
    db.execute("UPDATE players SET position = 'SS', arm = NULL WHERE id = 3");
    EXPECT_EQ(test::error_text([&] { develop_players(db, game()); }).rfind("database error: ", 0), 0U);
}

}  // namespace
}  // namespace bt
