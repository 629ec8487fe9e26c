/*
 * Checks that `generate_booster` stores exactly the booster that `draw_new_booster` draws. The
 * first test copies the random generator, runs the insert with one copy and the bare draw with the
 * other, and compares row and generator state. The second fills one program with thirty boosters
 * to show that each call takes the earlier ones into account.
 */
#include "app/budget/booster_generation.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/finance/booster.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "support/save_db.hpp"
#include "tests/support/world.hpp"

namespace bt {
namespace {

// Every facility has a different level, so mixing up two of them would change the input of the
// draw.
const std::array<FacilityLevel, 5> kLevels{{{FacilityKind::Stadium, 1},
                                            {FacilityKind::Clubhouse, 2},
                                            {FacilityKind::Indoor, 3},
                                            {FacilityKind::DevCenter, 4},
                                            {FacilityKind::Field, 5}}};

TEST(BoosterGeneration, InsertsTheDrawnBoosterApartFromTheProgramsOwn) {
    db::Connection db = test::memory_save();
    test::insert_small_world(db);
    // Program 2's booster and a former booster of program 1 do not count for program 1.
    db.execute(
        "INSERT INTO boosters (program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
        "joined_year) VALUES (2, 'A', 'B', 'Farm equipment dealer', 1000, 50, 'cws', 2020)");

    Rng rng = rng_new(21, increments::kFounding);
    // The copy has to be taken before `generate_booster` advances `rng`; otherwise the replay
    // would start from a later state.
    Rng replay = rng;
    generate_booster(db, test::world_data(), 1, 60, "NS", kLevels, 2031, rng);

    // The empty list says that program 1 has no boosters yet, although the table already holds one
    // of program 2.
    const NewBooster expected = draw_new_booster(test::world_data(), 60, "NS", kLevels, {}, replay);
    const auto row = db.query_one(
        "SELECT program_id, first_name, last_name, background, capacity, enthusiasm, wish, "
        "joined_year, last_gift, prior_gift, met_wish, left_program FROM boosters "
        "WHERE program_id = 1");
    EXPECT_EQ(row.get<std::int64_t>(0), 1);
    EXPECT_EQ(row.get<std::string>(1), expected.first_name);
    EXPECT_EQ(row.get<std::string>(2), expected.last_name);
    EXPECT_EQ(row.get<std::string>(3), expected.background);
    EXPECT_EQ(row.get<std::int64_t>(4), expected.capacity);
    EXPECT_EQ(row.get<std::int64_t>(5), expected.enthusiasm);
    EXPECT_EQ(row.get<std::string>(6), booster_wish_key(expected.wish));
    EXPECT_EQ(row.get<std::int64_t>(7), 2031);
    // A new booster starts with a last gift of 0, while the prior gift, the met wish and the
    // program he left are null.
    EXPECT_EQ(row.get<std::int64_t>(8), 0);
    EXPECT_EQ(row.get<std::optional<std::int64_t>>(9), std::nullopt);
    EXPECT_EQ(row.get<std::optional<std::string>>(10), std::nullopt);
    EXPECT_EQ(row.get<std::optional<std::int64_t>>(11), std::nullopt);
    // Equal states mean that the insert used no random numbers beyond the draw itself. An extra
    // one would shift whatever is drawn from the same generator afterwards.
    EXPECT_EQ(rng.state, replay.state);
}

TEST(BoosterGeneration, ThirtyBoostersOfOneProgramUseEveryBackgroundOnce) {
    db::Connection db = test::memory_save();
    test::insert_small_world(db);
    Rng rng = rng_new(8, increments::kFounding);
    // One generator runs through all thirty calls, and each call finds the rows of those before
    // it.
    for (int i = 0; i < 30; ++i) generate_booster(db, test::world_data(), 2, 40, "ST", kLevels, 2030, rng);
    std::set<std::string> backgrounds;
    for (const auto& row : db.query("SELECT background FROM boosters WHERE program_id = 2")) {
        backgrounds.insert(row.get<std::string>(0));
    }
    // The set drops duplicates, so thirty entries from thirty rows mean that no background came
    // twice.
    EXPECT_EQ(backgrounds.size(), 30U);
    // The state passed to the call is already written into the stored text.
    EXPECT_TRUE(backgrounds.contains("Owns radio stations across ST"));
}

}  // namespace
}  // namespace bt
