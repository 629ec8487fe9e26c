// play_next_game on a new save: the user's next game marked and every other game up to its day played,
// so that Game Day is pending and sim waits for it.

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt {
namespace {

constexpr std::int64_t kProgram = 40;

TEST(PlayNextGame, PreparesTheUsersNextGameForGameDay) {
    test::NewSave save;
    db::Connection& db = save.db();
    db.execute("UPDATE game SET phase = 'regular_season', user_program_id = ?1 WHERE id = 1", kProgram);
    const std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    // His second game, after a first one the staff plays.
    db.execute(
        "UPDATE games SET home_runs = 1, away_runs = 0 WHERE id = (SELECT id FROM games WHERE year = ?1 AND "
        "?2 IN (home_id, away_id) ORDER BY day, id LIMIT 1)",
        year, kProgram);
    const auto [game_id, day] =
        db.query_one(
              "SELECT id, day FROM games WHERE year = ?1 AND ?2 IN (home_id, away_id) AND home_runs IS NULL "
              "ORDER BY day, id LIMIT 1",
              year, kProgram)
            .as<std::int64_t, std::int32_t>();

    const Answer answer = save("play_next_game");
    ASSERT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value["game_day"]["game_id"], game_id);
    EXPECT_EQ(answer.value["game_day"]["started"], false);
    EXPECT_EQ(answer.value["next_day"], day);

    EXPECT_TRUE(db.query_value<bool>("SELECT managed = 1 AND home_runs IS NULL FROM games WHERE id = ?1", game_id));
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NULL AND "
                                           "(day < ?2 OR (day = ?2 AND id <> ?3))",
                                           year, day, game_id),
              0);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NOT NULL AND "
                                           "day > ?2",
                                           year, day),
              0);

    EXPECT_EQ(test::error_of(save("sim", {{"scope", "week"}})), "today's game comes first");
    // Asking again keeps the same game; unmarked, the staff plays it with its day.
    EXPECT_EQ(save("play_next_game").value["game_day"]["game_id"], game_id);
    ASSERT_TRUE(save("set_managed", {{"gameId", game_id}, {"on", false}}).ok);
    ASSERT_TRUE(save("sim", {{"scope", "day"}}).ok);
    EXPECT_TRUE(db.query_value<bool>("SELECT home_runs IS NOT NULL FROM games WHERE id = ?1", game_id));
}

}  // namespace
}  // namespace bt
