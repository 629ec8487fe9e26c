#include "app/development/ai_training.hpp"

#include <gtest/gtest.h>

#include "app/game/game_row.hpp"
#include "support/app_error.hpp"
#include "support/roster_rows.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using Picks = std::vector<std::pair<std::int64_t, std::string>>;

// The test save: program 1's coaches bring 8 picks for its three players (1 C, 2 SP, 3 SS); program
// 2's head coach, rated 55, brings 3 for players 4 (CF) and 5 (RP); program 3 has a coach but no
// players.
class AiTraining : public ::testing::Test {
protected:
    Picks picks() {
        Picks out;
        for (const db::Row& row : db.query("SELECT player_id, rating FROM training WHERE year = 2030 ORDER BY "
                                           "player_id, rating")) {
            out.emplace_back(row.get<std::int64_t>(0), row.get<std::string>(1));
        }
        return out;
    }
    void run(std::optional<std::int64_t> user_program) {
        GameRow game = load_game_row(db);
        game.user_program_id = user_program;
        game.phase = Phase::RegularSeason;
        run_ai_training(db, game);
    }
    void add(std::int64_t id, std::int64_t program, Position position, std::array<std::int32_t, 8> ratings) {
        test::PlayerRow row;
        row.id = id;
        row.program_id = program;
        row.position = position;
        row.ratings = ratings;
        test::insert_player(db, row);
    }

    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(AiTraining, EveryComputerProgramTrainsItsPlayersInTheRatingThatWeighsMost) {
    struct Case {
        std::optional<std::int64_t> user_program;
        Picks trained;
    };
    const Case cases[] = {
        // No program chosen: every program trains; more picks than players leave picks unused.
        {std::nullopt, {{1, "C Glove"}, {2, "Fastball"}, {3, "IF Glove"}, {4, "Contact"}, {5, "Fastball"}}},
        {1, {{4, "Contact"}, {5, "Fastball"}}},  // never the user's program
        {2, {{1, "C Glove"}, {2, "Fastball"}, {3, "IF Glove"}}},
    };
    for (const Case& c : cases) {
        db.execute("DELETE FROM training");
        run(c.user_program);
        EXPECT_EQ(picks(), c.trained) << c.user_program.value_or(0);
    }
}

TEST_F(AiTraining, APickRaisesTheRatingByTheGainItRecords) {
    const auto c_glove = db.query_value<std::int32_t>("SELECT c_glove FROM players WHERE id = 1");
    run(std::nullopt);
    const auto after = db.query_value<std::int32_t>("SELECT c_glove FROM players WHERE id = 1");
    EXPECT_GT(after, c_glove);
    EXPECT_EQ(db.query_value<std::int32_t>("SELECT gain FROM training WHERE player_id = 1"),
              (after + 5) / 10 - (c_glove + 5) / 10);
}

TEST_F(AiTraining, TheBestPlayersByOverallTakeTheSlotsAndTheLowerIdWinsATie) {
    // Program 3's coach rated 24 brings one pick; program 2's coach rated 30 two.
    db.execute("UPDATE coaches SET development = 24 WHERE id = 3");
    db.execute("UPDATE coaches SET development = 30 WHERE id = 2");
    add(31, 3, Position::SecondBase, {600, 500, 500, 500, 500, 600, 500, 500});
    add(30, 3, Position::SecondBase, {600, 500, 500, 500, 500, 600, 500, 500});  // the same overall, lower id
    add(32, 3, Position::C, {400, 400, 400, 400, 400, 400, 400, 400});
    add(41, 2, Position::DH, {800, 800, 800, 200, 200, 200, 200, 200});       // program 2's best
    db.execute("UPDATE coaches SET program_id = NULL WHERE program_id = 1");  // program 1: no coach, no picks
    run(std::nullopt);
    // A second baseman (contact and if_glove weigh the same) trains contact, a DH power.
    EXPECT_EQ(picks(), (Picks{{4, "Contact"}, {30, "Contact"}, {41, "Power"}}));
}

TEST_F(AiTraining, ADamagedPositionStopsTheStep) {
    db.execute("UPDATE players SET position = 'P' WHERE id = 4");
    EXPECT_EQ(test::error_text([&] { run(1); }), "save file is damaged: unknown position: P");
}

}  // namespace
}  // namespace bt
