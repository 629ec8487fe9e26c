// A managed game through the command interface on a new save: marked, reached by the week's
// simulation, previewed, started, played one action and then to its end by the staff, and recorded
// like any other game, its lines counted in the season totals.

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt {
namespace {

TEST(GamedayAcceptance, AManagedGameFromItsMarkToItsRecord) {
    test::NewSave save;
    db::Connection& db = save.db();
    const Answer chosen = save.choose_program(12);
    ASSERT_TRUE(chosen.ok) << chosen.value;
    ASSERT_TRUE(save("advance").ok);
    const std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");

    // The user's first game after the season's first day of games, within the week that day opens.
    const auto [game_id, day] = db.query_one(
                                      "SELECT id, day FROM games WHERE year = ?1 AND (home_id = 12 OR away_id = 12) "
                                      "AND day BETWEEN (SELECT MIN(day) FROM games WHERE year = ?1) + 1 AND "
                                      "(SELECT MIN(day) FROM games WHERE year = ?1) / 7 * 7 + 6 "
                                      "ORDER BY day, id LIMIT 1",
                                      year)
                                    .as<std::int64_t, std::int64_t>();
    const Answer marked = save("set_managed", {{"gameId", game_id}, {"on", true}});
    ASSERT_TRUE(marked.ok) << marked.value;

    const Answer week = save("sim", {{"scope", "week"}});
    ASSERT_TRUE(week.ok) << week.value;
    const auto unplayed_on = [&](const char* condition) {
        return db.query_value<std::int64_t>(
            std::string("SELECT COUNT(*) FROM games WHERE year = ?1 AND home_runs IS NULL AND ") + condition, year,
            day);
    };
    EXPECT_EQ(unplayed_on("day < ?2"), 0);
    EXPECT_EQ(unplayed_on("day = ?2"), 1);  // the managed game alone
    EXPECT_GT(unplayed_on("day > ?2"), 0);  // the week stopped after its day

    const Answer preview = save("game_day", {{"pick", json::Json::object()}});
    ASSERT_TRUE(preview.ok) << preview.value;
    EXPECT_FALSE(preview.value["started"].get<bool>());
    EXPECT_EQ(preview.value["game_id"], game_id);
    EXPECT_EQ(preview.value["card"].size(), 9U);
    EXPECT_FALSE(preview.value["starters"].empty());

    // Refusals of the pick: a short order, and a starter of the other team (the day's other games are
    // played all the same, once).
    json::Json eight = json::Json::parse(preview.value["card"].dump());
    eight.erase(eight.size() - 1);
    const Answer short_order = save("game_day", {{"pick", {{"order", eight}}}});
    ASSERT_FALSE(short_order.ok);
    EXPECT_EQ(short_order.value, "a lineup needs nine hitters");
    const std::int64_t opponent = db.query_value<std::int64_t>(
        "SELECT CASE WHEN home_id = 12 THEN away_id ELSE home_id END FROM games WHERE id = ?1", game_id);
    const std::int64_t their_pitcher = db.query_value<std::int64_t>(
        "SELECT id FROM players WHERE program_id = ?1 AND status = 'rostered' AND position IN ('SP', 'RP') "
        "ORDER BY id LIMIT 1",
        opponent);
    const Answer not_ours = save("start_game", {{"pick", {{"starter", their_pitcher}}}});
    ASSERT_FALSE(not_ours.ok);
    EXPECT_EQ(not_ours.value, "he isn't on your staff");
    EXPECT_EQ(unplayed_on("day = ?2"), 1);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM live_games"), 0);
    // Its lines count in the season totals like those of every game the staff played.
    EXPECT_EQ(db.query_value<std::int64_t>(
                  "SELECT games FROM program_season_totals WHERE year = ?1 AND program_id = 12", year),
              db.query_value<std::int64_t>("SELECT COUNT(DISTINCT b.game_id) FROM batting_lines b JOIN games g ON "
                                           "g.id = b.game_id WHERE g.year = ?1 AND b.program_id = 12",
                                           year));

    const Answer started = save("start_game", {{"pick", {{"order", nullptr}, {"starter", nullptr}}}});
    ASSERT_TRUE(started.ok) << started.value;
    EXPECT_TRUE(started.value["started"].get<bool>());
    EXPECT_TRUE(started.value["state"]["plays"].empty());
    EXPECT_EQ(db.query_value<std::string>("SELECT actions FROM live_games WHERE game_id = ?1", game_id), "[]");

    const Answer acted = save("game_action", {{"action", {{"kind", "staff"}}}});
    ASSERT_TRUE(acted.ok) << acted.value;
    EXPECT_FALSE(acted.value["state"]["plays"].empty());

    const Answer ended = save("game_sim", {{"until", "end"}});
    ASSERT_TRUE(ended.ok) << ended.value;
    EXPECT_TRUE(ended.value["state"]["over"].get<bool>());
    const auto [home_runs, away_runs, managed, has_plays] =
        db.query_one("SELECT home_runs, away_runs, managed, plays IS NOT NULL FROM games WHERE id = ?1", game_id)
            .as<std::int64_t, std::int64_t, bool, bool>();
    EXPECT_NE(home_runs, away_runs);
    EXPECT_EQ(home_runs, ended.value["state"]["teams"][1]["runs"].get<std::int64_t>());
    EXPECT_TRUE(managed);
    EXPECT_TRUE(has_plays);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines WHERE game_id = ?1", game_id),
              18 + db.query_value<std::int64_t>(
                       "SELECT COUNT(*) FROM batting_lines WHERE game_id = ?1 AND entered IS NOT NULL", game_id));
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM live_games"), 0);
    // Its lines count in the season totals like those of every game the staff played.
    EXPECT_EQ(db.query_value<std::int64_t>(
                  "SELECT games FROM program_season_totals WHERE year = ?1 AND program_id = 12", year),
              db.query_value<std::int64_t>("SELECT COUNT(DISTINCT b.game_id) FROM batting_lines b JOIN games g ON "
                                           "g.id = b.game_id WHERE g.year = ?1 AND b.program_id = 12",
                                           year));

    const Answer after = save("game_sim", {{"until", "end"}});
    ASSERT_FALSE(after.ok);
    EXPECT_EQ(after.value, "no game today");
}

// A start refused for its pick changes nothing: the day's other games are played only by a start that
// goes ahead.
TEST(GamedayAcceptance, ARefusedStartPlaysNoGameOfTheDay) {
    test::NewSave save;
    db::Connection& db = save.db();
    ASSERT_TRUE(save.choose_program(12).ok);
    ASSERT_TRUE(save("advance").ok);
    const std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    const auto [game_id, day] = db.query_one(
                                      "SELECT id, day FROM games WHERE year = ?1 AND (home_id = 12 OR away_id = 12) "
                                      "ORDER BY day, id LIMIT 1",
                                      year)
                                    .as<std::int64_t, std::int64_t>();
    ASSERT_TRUE(save("set_managed", {{"gameId", game_id}, {"on", true}}).ok);
    const auto played_that_day = [&] {
        return db.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM games WHERE year = ?1 AND day = ?2 AND home_runs IS NOT NULL", year, day);
    };
    const auto box_lines = [&] { return db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines"); };
    const std::int64_t lines_before = box_lines();
    const std::int64_t their_pitcher = db.query_value<std::int64_t>(
        "SELECT p.id FROM players p JOIN games g ON g.id = ?1 AND p.program_id = "
        "CASE WHEN g.home_id = 12 THEN g.away_id ELSE g.home_id END "
        "WHERE p.status = 'rostered' AND p.position IN ('SP', 'RP') ORDER BY p.id LIMIT 1",
        game_id);

    const Answer refused = save("start_game", {{"pick", {{"starter", their_pitcher}}}});
    ASSERT_FALSE(refused.ok);
    EXPECT_EQ(refused.value, "he isn't on your staff");
    EXPECT_EQ(played_that_day(), 0);
    EXPECT_EQ(box_lines(), lines_before);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM live_games"), 0);

    const Answer started = save("start_game", {{"pick", Json::object()}});
    ASSERT_TRUE(started.ok) << started.value;
    EXPECT_GT(played_that_day(), 0);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE year = ?1 AND day = ?2 AND "
                                           "home_runs IS NULL",
                                           year, day),
              1);
}

}  // namespace
}  // namespace bt
