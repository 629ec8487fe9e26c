#include "app/preview/odds_cache.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "app/game/game_row.hpp"
#include "app/lineup/team_strengths.hpp"
#include "app/preview/season_odds.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Programs 1 (East) and 2 (West) field full teams; program 3 (East) has no player and plays as a
// short roster. Six open regular-season games of 2030, two of them in the East.
class StandingsOddsTest : public test::SaveFixture {
protected:
    void SetUp() override {
        test::insert_team(db, 1, 100);
        test::insert_team(db, 2, 200);
        db.execute("UPDATE players SET contact = 700, power = 700 WHERE id BETWEEN 200 AND 208");
        const std::pair<std::int64_t, std::int64_t> pairs[] = {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}};
        std::int32_t day = 0;
        for (const auto& [home, away] : pairs) {
            test::add_game(db, {.home_id = home, .away_id = away, .day = day++, .conference = home != 2 && away != 2});
        }
    }

    void set_phase(std::string_view phase) { db.execute("UPDATE game SET phase = ?1 WHERE id = 1", phase); }

    // The `played` values of the stored lines of `year`.
    std::set<std::int64_t> stored_lines(std::int64_t year) {
        std::set<std::int64_t> lines;
        for (const auto& row : db.query("SELECT DISTINCT played FROM standings_odds WHERE year = ?1", year)) {
            lines.insert(row.get<std::int64_t>(0));
        }
        return lines;
    }

    OrderedJson odds() { return test::result_of(ctx, "standings_odds"); }
};

TEST_F(StandingsOddsTest, PreseasonProjectsEveryCallAndStoresNothing) {
    db.execute("INSERT INTO standings_odds VALUES (2029, 12, 1, 0.5, 0.5, 0.5)");
    const OrderedJson answer = odds();
    ASSERT_EQ(answer.size(), 3U);  // the short roster too
    for (std::size_t i = 0; i < answer.size(); ++i) {
        EXPECT_EQ(answer[i]["program_id"], static_cast<std::int64_t>(i + 1));
        EXPECT_TRUE(answer[i]["opening"].is_null());
        EXPECT_EQ(answer[i]["now"].size(), 3U);
    }
    EXPECT_EQ(odds(), answer);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM standings_odds"), 1);
}

TEST_F(StandingsOddsTest, RegularSeasonCachesTheOpeningAndTheCurrentLine) {
    db.execute("INSERT INTO standings_odds VALUES (2029, -1, 1, 0.5, 0.5, 0.5)");
    set_phase("regular_season");

    // The first call stores the opening line and the current line at 0 finished games, and drops 2029.
    const OrderedJson first = odds();
    EXPECT_EQ(stored_lines(2030), (std::set<std::int64_t>{-1, 0}));
    EXPECT_TRUE(stored_lines(2029).empty());
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0]["opening"], first[0]["now"]) << "nothing played: both lines project the same state";

    // A repeat answers from the cache: a stored number comes back as stored.
    db.execute("UPDATE standings_odds SET conf_title = 0.25 WHERE program_id = 1 AND played = 0");
    db.execute("UPDATE standings_odds SET conf_title = 0.75 WHERE program_id = 1 AND played = -1");
    const OrderedJson repeat = odds();
    EXPECT_EQ(repeat[0]["now"]["conf_title"], 0.25);
    EXPECT_EQ(repeat[0]["opening"]["conf_title"], 0.75);
    EXPECT_EQ(repeat[1], first[1]);

    // A finished game brings a new current line; the opening line stays as it was stored.
    db.execute("UPDATE games SET home_runs = 9, away_runs = 1 WHERE id = 1");
    const OrderedJson after = odds();
    EXPECT_EQ(stored_lines(2030), (std::set<std::int64_t>{-1, 1}));
    EXPECT_EQ(after[0]["opening"]["conf_title"], 0.75);
    EXPECT_NE(after[0]["now"]["conf_title"], 0.25);
}

TEST_F(StandingsOddsTest, TheFirstLinesAreStoredTogetherOrNotAtAll) {
    set_phase("regular_season");
    db.execute(
        "CREATE TRIGGER refuse_current BEFORE INSERT ON standings_odds WHEN NEW.played >= 0 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(test::call(ctx, "standings_odds").ok);
    EXPECT_TRUE(stored_lines(2030).empty()) << "the opening line went without the current one";
}

TEST_F(StandingsOddsTest, NullOutsideThePreseasonAndTheRegularSeason) {
    db.execute("INSERT INTO standings_odds VALUES (2030, -1, 1, 0.5, 0.5, 0.5)");
    for (const char* phase : {"postseason", "postseason_wrap", "recruiting"}) {
        set_phase(phase);
        EXPECT_TRUE(odds().is_null()) << phase;
    }
}

TEST_F(StandingsOddsTest, AProgramWithoutAnOpeningLineAnswersNull) {
    set_phase("regular_season");
    store_cached_odds(db, 2030, kOpeningLine, {{2, OddsLine{0.1, 0.2, 0.3}}});
    store_cached_odds(db, 2030, 0, {{1, OddsLine{0.4, 0.5, 0.6}}, {2, OddsLine{0.7, 0.8, 0.9}}});
    const OrderedJson answer = odds();
    ASSERT_EQ(answer.size(), 2U);
    EXPECT_EQ(answer[0]["program_id"], 1);
    EXPECT_TRUE(answer[0]["opening"].is_null());
    EXPECT_EQ(answer[1]["opening"]["cws"], 0.3);
    EXPECT_EQ(answer[1]["now"]["field"], 0.8);
}

TEST_F(StandingsOddsTest, AStoreKeepsTheOpeningLineAndOneCurrentLine) {
    const OddsMap line{{1, OddsLine{0.1, 0.2, 0.3}}};
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, std::int64_t>> stores;  // (year, played) in order
        std::set<std::int64_t> left_2030;
        std::size_t rows_before_2030;
    };
    const Case cases[] = {
        {"opening, 30, 60", {{2030, -1}, {2030, 30}, {2030, 60}}, {-1, 60}, 0},
        {"an opening store drops the current line", {{2030, 30}, {2030, -1}}, {-1}, 0},
        {"a new year drops every older row", {{2029, -1}, {2029, 5}, {2030, 0}}, {0}, 0},
        {"an older year's store leaves the newer rows", {{2030, 3}, {2029, -1}}, {3}, 1},
    };
    for (const Case& c : cases) {
        db.execute("DELETE FROM standings_odds");
        for (const auto& [year, played] : c.stores) store_cached_odds(db, year, played, line);
        EXPECT_EQ(stored_lines(2030), c.left_2030) << c.name;
        EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM standings_odds WHERE year < 2030"),
                  static_cast<std::int64_t>(c.rows_before_2030))
            << c.name;
    }
    EXPECT_EQ(load_cached_odds(db, 2029, -1), line);
    EXPECT_TRUE(load_cached_odds(db, 2029, 0).empty());
}

TEST_F(StandingsOddsTest, AFailedStoreLeavesTheCacheAsItWas) {
    store_cached_odds(db, 2030, 4, {{1, OddsLine{0.1, 0.2, 0.3}}});
    const OddsMap broken{{1, OddsLine{0.4, 0.5, 0.6}}, {99, OddsLine{}}};  // program 99 does not exist
    EXPECT_ANY_THROW(store_cached_odds(db, 2030, 5, broken));
    EXPECT_EQ(stored_lines(2030), (std::set<std::int64_t>{4}));
    EXPECT_EQ(load_cached_odds(db, 2030, 4).at(1).cws, 0.3);
}

// The projection of the save: the same state twice is the same to the bit, the opening flag ignores
// finished games, and a season with every game finished gives the real record exactly.
TEST_F(StandingsOddsTest, ProjectionOfTheSave) {
    const GameRow game = load_game_row(db);
    const ProgramStrengths strengths = load_team_strengths(db, std::nullopt);
    ASSERT_FALSE(strengths.contains(3));
    const ProjectionMap open = simulate_season_odds(db, game, strengths, false);
    EXPECT_EQ(simulate_season_odds(db, game, strengths, false), open);
    ASSERT_TRUE(open.contains(3)) << "a program without players plays as a short roster";

    GameRow next_year = game;
    next_year.year += 1;
    db.execute("UPDATE games SET year = 2031");
    EXPECT_NE(simulate_season_odds(db, next_year, strengths, false), open) << "another year, another stream";
    db.execute("UPDATE games SET year = 2030");

    // Every home team wins but program 3 against program 2, a tie: program 1 is 2-2, 1-1 in the East.
    db.execute("UPDATE games SET home_runs = 4, away_runs = 2");
    db.execute("UPDATE games SET home_runs = 3, away_runs = 3 WHERE home_id = 3 AND away_id = 2");  // an away win
    EXPECT_EQ(simulate_season_odds(db, game, strengths, true), open);
    const ProjectionMap played = simulate_season_odds(db, game, strengths, false);
    const SeasonProjection& one = played.at(1);
    EXPECT_EQ(one.wins, 2.0);
    EXPECT_EQ(one.losses, 2.0);
    EXPECT_EQ(one.conf_wins, 1.0);
    EXPECT_EQ(one.conf_losses, 1.0);
    EXPECT_EQ(one.win_counts, (std::vector<double>{0, 0, 1, 0, 0}));
    EXPECT_EQ(played.at(2).wins, 3.0);
    EXPECT_EQ(played.at(3).wins, 1.0);
}

// A game that names a program the save does not hold cannot be projected: the damaged-save error,
// answered and logged, and nothing is stored.
TEST_F(StandingsOddsTest, AGameOfAMissingProgramIsADamagedSave) {
    db.execute("PRAGMA foreign_keys = 0");
    test::add_game(db, {.home_id = 1, .away_id = 77, .day = 9});
    db.execute("PRAGMA foreign_keys = 1");
    set_phase("regular_season");
    const Answer answer = test::call(ctx, "standings_odds");
    EXPECT_EQ(test::error_of(answer), "save file is damaged: program 77 has no conference");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM standings_odds"), 0);
    std::string log;
    if (FILE* f = std::fopen((home.data_folder() / "logs" / "app.log").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) log.append(buffer, n);
        std::fclose(f);
    }
    EXPECT_NE(log.find("program 77 has no conference"), std::string::npos);
}

}  // namespace
}  // namespace bt
