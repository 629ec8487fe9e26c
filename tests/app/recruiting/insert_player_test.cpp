#include "app/recruiting/insert_player.hpp"

#include <gtest/gtest.h>

#include "support/app_error.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

GeneratedPlayer player(Position position, std::vector<std::int32_t> ratings) {
    GeneratedPlayer p;
    p.ratings = std::move(ratings);
    p.first_name = "Cal";
    p.last_name = "Reyes";
    p.bats = Hand::Switch;
    p.throws = Hand::Left;
    p.hometown = "Macon";
    p.home_state = "GA";
    p.home_lat = 32.84;
    p.home_lon = -83.63;
    p.hs_class = 2026;
    p.position = position;
    p.potential = Grade::BMinus;
    return p;
}

TEST(InsertPlayer, WritesThePositionsRatingSetOnly) {
    db::Connection db = test::memory_save();
    test::insert_small_world(db);
    const std::int64_t hitter =
        insert_player(db, 1, "rostered", player(Position::SS, {210, 320, 430, 540, 650, 760, 770, 800}));
    const std::int64_t pitcher =
        insert_player(db, std::nullopt, "recruit", player(Position::RP, {200, 300, 400, 500, 600}));
    EXPECT_EQ(pitcher, hitter + 1);

    const auto h = db.query_one(
        "SELECT program_id, status, first_name, last_name, position, bats, throws, hs_class, "
        "hometown, home_state, home_lat, home_lon, potential, contact, arm, stamina, iq "
        "FROM players WHERE id = ?1",
        hitter);
    EXPECT_EQ(h.get<std::int64_t>(0), 1);
    EXPECT_EQ(h.get<std::string>(1), "rostered");
    EXPECT_EQ(h.get<std::string>(4), "SS");
    EXPECT_EQ(h.get<std::string>(5), "S");
    EXPECT_EQ(h.get<std::string>(6), "L");
    EXPECT_EQ(h.get<std::int64_t>(7), 2026);
    EXPECT_EQ(h.get<std::string>(8), "Macon");
    EXPECT_DOUBLE_EQ(h.get<double>(10), 32.84);
    EXPECT_EQ(h.get<std::string>(12), "B-");
    EXPECT_EQ(h.get<std::int64_t>(13), 210);
    EXPECT_EQ(h.get<std::int64_t>(14), 800);
    EXPECT_EQ(h.get<std::optional<std::int64_t>>(15), std::nullopt);

    const auto p =
        db.query_one("SELECT program_id, status, position, contact, stamina, iq FROM players WHERE id = ?1", pitcher);
    EXPECT_EQ(p.get<std::optional<std::int64_t>>(0), std::nullopt);
    EXPECT_EQ(p.get<std::string>(1), "recruit");
    EXPECT_EQ(p.get<std::string>(2), "RP");
    EXPECT_EQ(p.get<std::optional<std::int64_t>>(3), std::nullopt);
    EXPECT_EQ(p.get<std::int64_t>(4), 200);
    EXPECT_EQ(p.get<std::int64_t>(5), 600);
}

TEST(InsertPlayer, RatingListOfTheWrongSetIsADatabaseError) {
    db::Connection db = test::memory_save();
    test::insert_small_world(db);
    EXPECT_EQ(test::error_text([&] {
                  insert_player(db, 1, "rostered", player(Position::SP, {500, 500}));
              }),
              "database error: 2 ratings for a player at SP, whose set has 5");
}

}  // namespace
}  // namespace bt
