#include "app/development/position_reset.hpp"

#include <gtest/gtest.h>

#include "app/stats/season_totals.hpp"
#include "support/app_error.hpp"
#include "support/box_line_rows.hpp"
#include "support/roster_rows.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

class PositionReset : public ::testing::Test {
protected:
    PositionReset() {
        for (std::int64_t id = 1; id <= 20; ++id) {
            db.execute(
                "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES (?1, 2030, "
                "?1, ?2, 1, 2, 3, 2)",
                id, id == 20 ? "cws" : "regular");
        }
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES (21, 2029, 0, "
            "'regular', 1, 2, 3, 2)");
    }
    // The year's positions changed; the lines written by hand are counted first, by a recount of the year.
    void change(std::int64_t year) {
        recount_season_totals(db, year);
        change_positions(db, year);
    }
    // Batting lines of `player` at `position` in the next `games` games of the year.
    void bat(std::int64_t player, const char* position, int games) {
        for (int i = 0; i < games; ++i) {
            test::insert_batting_line(
                db, {.game_id = next_game(player), .player_id = player, .program_id = 1, .position = position});
        }
    }
    // Pitching appearances of `player`, `starts` of them as the first pitcher.
    void pitch(std::int64_t player, int appearances, int starts) {
        for (int i = 0; i < appearances; ++i) {
            test::insert_pitching_line(
                db, {.game_id = next_game(player), .player_id = player, .program_id = 1, .seq = i < starts ? 0 : 1});
        }
    }
    std::int64_t next_game(std::int64_t player) { return ++games_[player]; }
    void add(std::int64_t id, const char* position, const char* status = "rostered") {
        test::PlayerRow row;
        row.id = id;
        row.program_id = 1;
        row.status = status;
        test::insert_player(db, row);
        db.execute("UPDATE players SET position = ?2 WHERE id = ?1", id, position);
    }
    std::string position(std::int64_t id) {
        return db.query_value<std::string>("SELECT position FROM players WHERE id = ?1", id);
    }

    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    std::map<std::int64_t, std::int64_t> games_;
};

TEST_F(PositionReset, EachPlayerIsListedWhereHisSeasonSays) {
    struct Line {
        const char* position;
        int games;
    };
    struct Case {
        const char* listed;
        std::vector<Line> batting;
        int appearances;
        int starts;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"SS", {{"2B", 12}, {"SS", 8}}, 0, 0, "2B"},
        {"SS", {{"2B", 6}, {"SS", 6}}, 0, 0, "2B"},             // equal counts go to the earlier spot
        {"SS", {{"2B", 5}, {"SS", 4}}, 0, 0, "SS"},             // nine games are too few
        {"LF", {{"LF", 5}, {"CF", 5}}, 0, 0, "LF"},             // the tie goes to his own spot
        {"1B", {{"1B", 5}, {"DH", 3}, {"LF", 3}}, 0, 0, "1B"},  // no spot has half of eleven
        {"C", {{"DH", 10}, {"", 6}}, 0, 0, "DH"},               // pinch appearances count nowhere
        {"DH", {{"SP", 12}, {"1B", 2}}, 0, 0, "DH"},            // a hitter is never listed on the mound
        {"RP", {}, 6, 3, "SP"},                                 // half his appearances were starts
        {"SP", {}, 10, 4, "RP"},
        {"RP", {}, 5, 5, "RP"},  // five appearances are too few
        {"SP", {{"SP", 10}}, 8, 8, "SP"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto id = static_cast<std::int64_t>(100 + i);
        add(id, cases[i].listed);
        for (const Line& line : cases[i].batting) bat(id, line.position, line.games);
        pitch(id, cases[i].appearances, cases[i].starts);
    }
    // A departed player with a season that would move him, and a player whose games were last year.
    add(200, "SS", "departed");
    bat(200, "2B", 12);
    add(201, "SS");
    test::insert_batting_line(db, {.game_id = 21, .player_id = 201, .program_id = 1, .position = "CF"});

    change(2030);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(position(static_cast<std::int64_t>(100 + i)), cases[i].after) << "case " << i;
    }
    EXPECT_EQ(position(200), "SS");
    EXPECT_EQ(position(201), "SS");
}

TEST_F(PositionReset, AListedPositionThatIsNoCodeDamagesTheSaveOnlyForAPlayerWithLines) {
    add(100, "XX");  // no lines: left alone
    change(2030);
    EXPECT_EQ(position(100), "XX");

    add(101, "QQ");
    bat(101, "SS", 12);
    EXPECT_EQ(test::error_text([&] { change(2030); }), "save file is damaged: unknown position: QQ");
}

}  // namespace
}  // namespace bt
