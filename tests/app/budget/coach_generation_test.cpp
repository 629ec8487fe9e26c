/*
 * Checks how new coaches are written to a save and how the pool of free coaches is refilled. One
 * test writes coaches directly and reads back the columns, including those left to their defaults.
 * The others call the top-up, which counts the free coaches who aren't retired and adds new ones
 * until there are 150. The new ones are drawn from a random stream fixed by the seed and the year,
 * so a test can derive the same stream and foretell them. The saves live in memory and start
 * without coaches.
 */
#include "app/budget/coach_generation.hpp"

#include <gtest/gtest.h>

#include "app/db/connection.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

// Counts by the pool's own terms, no program and not retired, so a coach who fails either one
// doesn't take up a place.
std::int64_t pool_size(db::Connection& db) {
    return db.query_value<std::int64_t>("SELECT COUNT(*) FROM coaches WHERE program_id IS NULL AND retired = 0");
}

// The coaches are identical, which is enough here because the top-up goes by their number. They
// are written through generate_coach, so the first test's checks of that function carry over.
void add_free_coaches(db::Connection& db, int count) {
    GeneratedCoach coach{"Sam", "Free", 40, 40, 40, CoachRole::Assistant};
    for (int i = 0; i < count; ++i) generate_coach(db, std::nullopt, coach);
}

TEST(CoachGeneration, WritesTheCoachWithDefaultsForTheRest) {
    db::Connection db = test::memory_save();
    test::insert_small_world(db);
    // The three abilities differ, so two columns swapped in the insert would show up in the
    // comparison below.
    generate_coach(db, 1, GeneratedCoach{"Ann", "Hale", 61, 7, 99, CoachRole::Head});
    generate_coach(db, std::nullopt, GeneratedCoach{"Bo", "Free", 1, 2, 3, CoachRole::Assistant});
    const auto rows = db.query(
        "SELECT program_id, first_name, last_name, role, recruiting, scouting, development, "
        "salary, retired, points, hired_year, hire_prestige FROM coaches ORDER BY id");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ((rows[0].as<std::optional<std::int64_t>, std::string, std::string, std::string, int, int, int>()),
              std::make_tuple(std::optional<std::int64_t>(1), std::string("Ann"), std::string("Hale"),
                              std::string("head"), 61, 7, 99));
    EXPECT_EQ(rows[1].get<std::optional<std::int64_t>>(0), std::nullopt);
    EXPECT_EQ(rows[1].get<std::string>(3), "assistant");
    for (const auto& row : rows) {
        EXPECT_EQ(row.get<std::int64_t>(7), 0);  // salary
        EXPECT_EQ(row.get<std::int64_t>(8), 0);  // retired
        EXPECT_EQ(row.get<std::int64_t>(9), 0);  // points
        EXPECT_EQ(row.get<std::optional<std::int64_t>>(10), std::nullopt);
        EXPECT_EQ(row.get<std::optional<std::int64_t>>(11), std::nullopt);
    }
}

TEST(CoachGeneration, TopUpFillsThePoolToOneHundredFifty) {
    struct Case {
        int before;
        std::int64_t added;
    };
    // The cases sit on both sides of the limit. At 149 a single coach is added, at 150 none, and a
    // pool of 160 keeps its surplus instead of being cut down.
    for (const Case c : {Case{0, 150}, Case{149, 1}, Case{150, 0}, Case{160, 0}}) {
        db::Connection db = test::memory_save();
        add_free_coaches(db, c.before);
        // A retired free coach and an employed one are not in the pool.
        db.execute(
            "INSERT INTO coaches (first_name, last_name, role, recruiting, retired) VALUES ('Old', 'Timer', "
            "'assistant', 50, 1)");
        top_up_coach_pool(db, 99, 2030);
        const auto total = db.query_value<std::int64_t>("SELECT COUNT(*) FROM coaches");
        // The 1 taken off is the retired coach, who is in the total but not in the pool. If the
        // top-up counted him, the case of 149 would add nobody.
        EXPECT_EQ(total - c.before - 1, c.added) << c.before;
        EXPECT_EQ(pool_size(db), std::max<std::int64_t>(c.before, 150));
    }
}

TEST(CoachGeneration, PoolCoachesComeFromTheYearsStream) {
    db::Connection db = test::memory_save();
    // The ids run from 1 to 148 in a fresh save, so the query below picks out the two new coaches
    // by id > 148.
    add_free_coaches(db, 148);
    top_up_coach_pool(db, 4242, 2031);
    const auto rows = db.query(
        "SELECT first_name, last_name, recruiting, scouting, development, role, salary, retired "
        "FROM coaches WHERE id > 148 ORDER BY id");
    ASSERT_EQ(rows.size(), 2U);
    // The seed, the purpose tag and the year together fix the stream. Two coaches are compared
    // because the second shows that the top-up goes on drawing from one stream; deriving it anew
    // for each coach would make two copies of the first. The draws must also keep their order, or
    // the names and abilities after them would shift.
    Rng rng = derive_stream(4242, tags::kCoachPool, 2031);
    const WorldData world = load_world_data();
    for (const auto& row : rows) {
        const GeneratedCoach expected = generate_free_agent_coach(world, rng);
        EXPECT_EQ(row.get<std::string>(0), expected.first_name);
        EXPECT_EQ(row.get<std::string>(1), expected.last_name);
        EXPECT_EQ(row.get<int>(2), expected.recruiting);
        EXPECT_EQ(row.get<int>(3), expected.scouting);
        EXPECT_EQ(row.get<int>(4), expected.development);
        EXPECT_EQ(row.get<std::string>(5), "assistant");
        EXPECT_EQ(row.get<std::int64_t>(6), 0);
        EXPECT_EQ(row.get<std::int64_t>(7), 0);
    }
}

}  // namespace
}  // namespace bt
