// The training model as the save holds it, and the train and training commands through the dispatcher.

#include <gtest/gtest.h>

#include "app/development/training_model.hpp"
#include "engine/development/training_pick.hpp"
#include "support/call.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;
using test::error_of;

// Picks go through the train command, while the arranging and the checks use plain SQL, so a test
// sees what reached the tables and not only what the command answered.
class TrainingCommands : public test::SaveFixture {
protected:
    // An empty program is stored as NULL, the state of a save whose user has not chosen yet. The
    // year is left as it is.
    void set_game(const char* phase, std::optional<std::int64_t> program) {
        db.execute("UPDATE game SET phase = ?1, user_program_id = ?2 WHERE id = 1", phase, program);
    }
    Answer train(std::int64_t player, std::int64_t rating) {
        return call(ctx, "train", {{"playerId", player}, {"rating", rating}});
    }
    // A column name cannot be bound as a parameter, so it is joined into the text; pass only names
    // written in the test.
    std::int64_t stored(const char* column, std::int64_t player) {
        return db.query_value<std::int64_t>(std::string("SELECT ") + column + " FROM players WHERE id = ?1", player);
    }
    std::int64_t training_rows() { return db.query_value<std::int64_t>("SELECT COUNT(*) FROM training"); }
    // Program 1 left with its head coach alone, rated `development`.
    void one_coach(std::int32_t development) {
        // Every coach brings picks, so the assistants must go before the head coach's rating alone
        // can decide the count.
        db.execute("DELETE FROM coaches WHERE program_id = 1 AND role = 'assistant'");
        db.execute("UPDATE coaches SET development = ?1 WHERE id = 1", development);
    }
};

TEST_F(TrainingCommands, SlotsAndStaffDevelopmentComeFromEveryCoachOfTheProgram) {
    struct Case {
        std::vector<std::int32_t> ratings;
        std::int32_t staff_development;
        std::int32_t slots;
    };
    // Each coach brings one pick plus one more for every full 25 points, so 99, 80, 80, 80 and 10
    // give 4 + 4 + 4 + 4 + 1 = 17. The staff's rating is the sum divided by four, held between 20
    // and 80: 349 / 4 is 87 and drops to 80, while 24 / 4 is 6 and rises to 20.
    const std::vector<Case> cases = {
        {{}, 20, 0},                     // no coach: no picks
        {{24}, 20, 1},                   // 0-24 brings one pick
        {{25}, 20, 2},                   // 25-49 two
        {{-5}, 20, 1},                   // a negative rating counts as 0
        {{50, 50, 50, 50}, 50, 12},      // four coaches rated 50
        {{99, 80, 80, 80, 10}, 80, 17},  // the staff's rating is held at 80; every coach brings picks
    };
    for (const Case& c : cases) {
        // The cases reuse the ids from 100 up, so the staff of the case before has to go first.
        // For the empty case this leaves the program without a coach.
        db.execute("DELETE FROM coaches WHERE program_id = 3");
        for (std::size_t i = 0; i < c.ratings.size(); ++i) {
            db.execute(
                "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development) "
                "VALUES (?1, 3, 'A', 'B', ?2, 50, 50, ?3)",
                100 + static_cast<std::int64_t>(i), i == 0 ? "head" : "assistant", c.ratings[i]);
        }
        const TrainingSlots slots = load_training_slots(db, 3);
        EXPECT_EQ(slots.staff_development, c.staff_development) << ::testing::PrintToString(c.ratings);
        EXPECT_EQ(slots.slots, c.slots) << ::testing::PrintToString(c.ratings);
    }
}

TEST_F(TrainingCommands, MultipliersReadTheLatestBooksAndTheTwoFacilitiesAsTheyStandThisYear) {
    // The save's own facility rows would move the factors away from the 0.84 worked out below.
    db.execute("DELETE FROM facilities");
    // No books and no facilities: staff 50 with input 20 gives a base of 1 + 0.2 * (-0.3) and each side
    // trains at 0.84 of it.
    GrowthMultipliers none = load_growth_multipliers(db, 1, 50);
    // Staff and books weigh 0.7 and 0.3: 35 + 6 is 41, nine below 50, and nine thirtieths is the
    // 0.3 taken off.
    EXPECT_NEAR(none.hitters, 0.94 * 0.84, 1e-12);
    EXPECT_NEAR(none.pitchers, 0.94 * 0.84, 1e-12);

    // The current year 2030 has no books, so the newest earlier ones count. The 2028 row spends
    // nothing on development and would give a lower base if it were read in place of 2029.
    for (const auto& [year, development] : {std::pair{2028, 0}, std::pair{2029, 300000}}) {
        db.execute(
            "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, "
            "university, salaries, scholarships, upkeep, travel, development) VALUES (1, ?1, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0, ?2)",
            year, development);
    }
    // Indoor level 3 new (1.08); the development center level 3 built 15 years ago wears to 2 (1.00).
    db.execute(
        "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (1, 'indoor', 3, 2030), "
        "(1, 'dev_center', 3, 2015)");
    // 300,000 dollars of development are worth an input of 58: base 1 + 0.2 * (0.7 * 50 + 0.3 * 58 - 50) / 30.
    const double base = 1.0 + 0.2 * ((0.7 * 50 + 0.3 * 58 - 50) / 30);
    // The base is 1.016, as 35 + 17.4 is 2.4 above 50 and 0.2 * 2.4 / 30 is 0.016. The indoor
    // facility acts on hitters alone and the development center on pitchers alone, so hitters get
    // 1.09728 and pitchers stay at 1.016.
    const GrowthMultipliers both = load_growth_multipliers(db, 1, 50);
    EXPECT_NEAR(both.hitters, base * 1.08, 1e-12);
    EXPECT_NEAR(both.pitchers, base * 1.00, 1e-12);
}

TEST_F(TrainingCommands, TrainRefusesInOrderAndARefusedPickWritesNothing) {
    // He still carries the user's program id, so only his status can keep him off the roster.
    test::PlayerRow departed;
    departed.id = 20;
    departed.program_id = 1;
    departed.status = "departed";
    test::insert_player(db, departed);

    struct Case {
        const char* phase;
        std::optional<std::int64_t> program;
        std::int64_t player;
        // A place counted from zero in the rating columns of the player's position: 0 to 7 for a
        // hitter, 0 to 4 for a pitcher. That makes 8 and 5 the first values out of range.
        std::int64_t rating;
        const char* error;
    };
    // In the last case the low 32 bits of 2^40 are all zero, so a value narrowed before the range
    // check would turn into index 0 and train contact.
    const Case cases[] = {
        // The phase comes first, even without a program and with a player of another program.
        {"regular_season", std::nullopt, 4, 9, "training picks are made in the preseason"},
        {"development", 1, 1, 0, "training picks are made in the preseason"},
        {"preseason", std::nullopt, 1, 0, "choose a program first"},
        {"preseason", 1, 4, 0, "that player isn't on your roster"},   // another program's
        {"preseason", 1, 6, 0, "that player isn't on your roster"},   // a recruit
        {"preseason", 1, 20, 0, "that player isn't on your roster"},  // departed
        {"preseason", 1, 99, 0, "that player isn't on your roster"},  // no such player
        {"preseason", 1, 2, 5, "no such rating"},                     // a pitcher has five
        {"preseason", 1, 1, 8, "no such rating"},                     // a hitter eight
        {"preseason", 1, 1, std::int64_t{1} << 40, "no such rating"},
    };
    for (const Case& c : cases) {
        set_game(c.phase, c.program);
        EXPECT_EQ(error_of(train(c.player, c.rating)), c.error) << c.phase << " " << c.player << " " << c.rating;
    }
    EXPECT_EQ(training_rows(), 0);

    // Arguments that do not decode never reach the body.
    set_game("preseason", 1);
    // Phase, program and player would all allow this pick, so the refusal can come only from the
    // argument, which must be a whole number of zero or more.
    EXPECT_NE(error_of(call(ctx, "train", {{"playerId", 1}, {"rating", -1}})).find("invalid args `rating`"),
              std::string::npos);
    EXPECT_NE(error_of(call(ctx, "train", {{"playerId", 1}, {"rating", 1.5}})).find("invalid args `rating`"),
              std::string::npos);
}

TEST_F(TrainingCommands, ARatingIsTrainedOnceAYearAndPicksRunOut) {
    set_game("preseason", 1);
    one_coach(30);  // two picks
    const std::int64_t c_glove = stored("c_glove", 1);
    ASSERT_TRUE(train(1, 4).ok);
    // Kept to show that the refused repeat does not raise the rating a second time.
    const std::int64_t trained = stored("c_glove", 1);
    EXPECT_EQ(error_of(train(1, 4)), "that rating has already been trained this preseason");
    EXPECT_EQ(stored("c_glove", 1), trained);
    ASSERT_TRUE(train(1, 7).ok) << "another rating of the same player is allowed";
    // Pitcher 2's IQ is untrained and he is on the roster, so the spent picks are the only ground
    // for refusal.
    EXPECT_EQ(error_of(train(2, 4)), "no training picks left");
    // The already-trained check comes before the count of picks.
    EXPECT_EQ(error_of(train(1, 4)), "that rating has already been trained this preseason");
    EXPECT_EQ(training_rows(), 2);
    EXPECT_GE(stored("c_glove", 1), c_glove);

    // A new year's preseason has its picks again, and last year's training does not block the rating.
    db.execute("UPDATE game SET year = 2031 WHERE id = 1");
    EXPECT_TRUE(train(1, 4).ok);
}

TEST_F(TrainingCommands, APickRaisesTheRatingAndAnswersItsRiseAsShown) {
    set_game("preseason", 1);
    db.execute("DELETE FROM facilities");
    // Pitcher 2 (A-) and catcher 1 (B); the gain is drawn from the pick's own stream.
    const TrainingSlots slots = load_training_slots(db, 1);
    // Loaded once for all cases, since a pick changes neither coaches, books nor facilities.
    const GrowthMultipliers multipliers = load_growth_multipliers(db, 1, slots.staff_development);
    struct Case {
        std::int64_t player;
        std::int64_t index;
        Position position;
        Grade grade;
        const char* column;
        const char* label;
    };
    const Case cases[] = {
        {2, 4, Position::SP, Grade::AMinus, "iq", "IQ"},
        {2, 1, Position::SP, Grade::AMinus, "fastball", "Fastball"},
        {1, 5, Position::C, Grade::B, "if_glove", "IF Glove"},
    };
    for (const Case& c : cases) {
        const auto before = static_cast<std::int32_t>(stored(c.column, c.player));
        // Worked out before the command runs, because it starts from the untrained rating. 7 and
        // 2030 are the save's seed and year; with the player and the index they fix the draw, so
        // the command must reach the same result.
        const TrainedRating expected = train_rating(7, 2030, c.player, static_cast<std::size_t>(c.index), c.position,
                                                    c.grade, before, multipliers);
        const Answer a = train(c.player, c.index);
        ASSERT_TRUE(a.ok) << a.value;
        EXPECT_EQ(a.value, expected.gain) << c.label;
        EXPECT_EQ(stored(c.column, c.player), expected.rating) << c.label;
        // If training did nothing, the equalities above could still hold; this makes sure the
        // rating really rose.
        EXPECT_GT(expected.rating, before) << c.label;
        // The row names the rating by its label, "IF Glove", not by the column if_glove or by the
        // index.
        EXPECT_EQ(db.query_value<std::int64_t>("SELECT gain FROM training WHERE player_id = ?1 AND year = 2030 AND "
                                               "rating = ?2",
                                               c.player, c.label),
                  expected.gain);
    }

    // Listed by player, then by label text.
    const Answer listed = call(ctx, "training");
    ASSERT_TRUE(listed.ok) << listed.value;
    EXPECT_EQ(listed.value["used"], 3);
    EXPECT_EQ(listed.value["max"], 8);  // coaches rated 50, 20 and 99: 3 + 1 + 4
    std::vector<std::pair<std::int64_t, std::string>> keys;
    for (const auto& pick : listed.value["picks"]) {
        keys.emplace_back(pick["player_id"].get<std::int64_t>(), pick["rating"].get<std::string>());
    }
    // The picks were made as IQ, Fastball, IF Glove, so this order cannot come from the order of
    // insertion.
    EXPECT_EQ(keys, (std::vector<std::pair<std::int64_t, std::string>>{{1, "IF Glove"}, {2, "Fastball"}, {2, "IQ"}}));
}

TEST_F(TrainingCommands, APlayerAtTheTopStillSpendsThePickForNoGain) {
    set_game("preseason", 1);
    // Index 3 of a pitcher is control, and 800 is the ceiling for a stored rating.
    db.execute("UPDATE players SET control = 800 WHERE id = 2");
    const Answer a = train(2, 3);
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_EQ(a.value, 0);
    EXPECT_EQ(stored("control", 2), 800);
    EXPECT_EQ(call(ctx, "training").value["used"], 1);
}

TEST_F(TrainingCommands, TrainingListsOnlyTheUsersProgramInTheCurrentYearInAnyPhase) {
    // The fresh save is in the preseason with no program chosen, so this has to run before
    // set_game.
    EXPECT_EQ(error_of(call(ctx, "training")), "choose a program first");
    set_game("postseason", 1);
    EXPECT_EQ(call(ctx, "training").value.dump(), R"({"used":0,"max":8,"picks":[]})");
    // The first row falls out by its year and the second because player 4 belongs to program 2.
    // Contact goes in before Arm and also has the lower index, so listing Arm first shows the sort
    // by label.
    db.execute(
        "INSERT INTO training (player_id, year, rating, gain) VALUES (1, 2029, 'Arm', 2), (4, 2030, 'Speed', 1), "
        "(3, 2030, 'Contact', 3), (3, 2030, 'Arm', 1)");
    EXPECT_EQ(call(ctx, "training").value.dump(),
              R"({"used":2,"max":8,"picks":[{"player_id":3,"rating":"Arm","gain":1},)"
              R"({"player_id":3,"rating":"Contact","gain":3}]})");
}

TEST_F(TrainingCommands, ADamagedGradeRefusesThePickAndWritesNothing) {
    set_game("preseason", 1);
    db.execute("UPDATE players SET potential = 'Z' WHERE id = 1");
    const std::int64_t contact = stored("contact", 1);
    EXPECT_EQ(error_of(train(1, 0)), "save file is damaged: unknown grade: Z");
    EXPECT_EQ(stored("contact", 1), contact);
    EXPECT_EQ(training_rows(), 0);
    db.execute("UPDATE players SET position = 'XX' WHERE id = 1");
    // The grade is still Z here, so this message also shows that the position is read before the
    // grade.
    EXPECT_EQ(error_of(train(1, 0)), "save file is damaged: unknown position: XX");
}

}  // namespace
}  // namespace bt
