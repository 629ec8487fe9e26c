// Day simulation on a new save of the built-in league: the days each call plays, the user's managed
// game, the rollback of a failed call, the workload carried between games and the repeatability of
// a simulated week.

#include "app/season/day_simulation.hpp"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "support/app_error.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

// Lies beyond the last game day, so a run with it ends when no games are left or at the user's
// managed game.
constexpr std::int32_t kEveryDay = 1000;

// The members build on each other in the order they are declared: the save first, then its
// connection, then the year read through it. Moving one ahead of what it uses would read an object
// that does not exist yet.
struct DaySimulation : ::testing::Test {
    test::NewSave save;
    db::Connection& db = save.db();
    std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    std::int32_t first_day = 0;

    void SetUp() override {
        // Sets the phase directly, which skips the preseason steps and leaves the schedule
        // unplayed.
        db.execute("UPDATE game SET phase = 'regular_season' WHERE id = 1");
        // Throws when the schedule has no day left to play, so a broken new save fails here and
        // not in the middle of a test.
        first_day = load_next_day(db, year).value();
    }

    // A game counts as played once its home runs are filled in; the other helpers use the same
    // mark.
    std::set<std::int32_t> played_days() {
        std::set<std::int32_t> days;
        for (const auto& row :
             db.query("SELECT DISTINCT day FROM games WHERE year = ?1 AND home_runs IS NOT NULL", year)) {
            days.insert(row.get<std::int32_t>(0));
        }
        return days;
    }
    std::int64_t count(std::string_view sql) { return db.query_value<std::int64_t>(sql); }
    std::int64_t unplayed_on(std::int32_t day) {
        return db.query_value<std::int64_t>(
            "SELECT COUNT(*) FROM games WHERE year = ?1 AND day = ?2 AND home_runs IS NULL", year, day);
    }
    DayGame first_game_on(std::int32_t day) { return load_day_games(db, year, day).at(0); }
    // MIN over no rows gives NULL, so callers must ask about a day that still has a game day after
    // it.
    std::int32_t game_day_after(std::int32_t day) {
        return db.query_value<std::int32_t>("SELECT MIN(day) FROM games WHERE year = ?1 AND day > ?2", year, day);
    }
    // Sequence 0 is the first pitcher a team used in the game.
    std::int64_t starter_of(std::int64_t game, std::int64_t program) {
        return db.query_value<std::int64_t>(
            "SELECT player_id FROM pitching_lines WHERE game_id = ?1 AND program_id = ?2 AND seq = 0", game, program);
    }
};

TEST_F(DaySimulation, NothingToPlayWritesNothing) {
    simulate_days(db, first_day - 1);
    EXPECT_TRUE(played_days().empty());

    // Marks the whole season as finished without any lines, so a line found afterwards could come
    // only from the simulation.
    db.execute("UPDATE games SET home_runs = 0, away_runs = 0 WHERE year = ?1", year);
    simulate_days(db, kEveryDay);
    EXPECT_EQ(count("SELECT COUNT(*) FROM batting_lines"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pitching_lines"), 0);
}

TEST_F(DaySimulation, PlaysEveryDayUpToTheLastOne) {
    const std::int32_t second_day = game_day_after(first_day);
    simulate_days(db, first_day);
    EXPECT_EQ(played_days(), std::set<std::int32_t>{first_day});
    EXPECT_EQ(unplayed_on(first_day), 0);

    // Without a free day between the two, the next call would stop at first_day again and not test
    // a range that ends on a day without games.
    ASSERT_GT(second_day, first_day + 1);
    simulate_days(db, second_day - 1);
    EXPECT_EQ(played_days(), std::set<std::int32_t>{first_day});

    simulate_days(db, second_day);
    // The first game day beyond the limit, used to show that the run stopped there.
    const std::int32_t third_day = game_day_after(second_day);
    EXPECT_EQ(played_days(), (std::set<std::int32_t>{first_day, second_day}));
    EXPECT_GT(unplayed_on(third_day), 0);
    // Every finished game has both teams' lines; the user has no program, so no game keeps its plays.
    EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL AND (SELECT COUNT(DISTINCT program_id) "
                    "FROM pitching_lines WHERE game_id = games.id) <> 2"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE plays IS NOT NULL"), 0);
}

TEST_F(DaySimulation, AFailureOnAnyDayLeavesEveryDayUnplayed) {
    const std::int32_t later_day = game_day_after(first_day);
    const DayGame game = first_game_on(later_day);
    // Leaves one team without a pitcher, so a game within the requested days cannot be played.
    db.execute("UPDATE players SET status = 'departed' WHERE program_id = ?1 AND position IN ('SP', 'RP')",
               game.home_id);
    const std::string school = db.query_value<std::string>("SELECT school FROM programs WHERE id = ?1", game.home_id);

    EXPECT_EQ(test::error_text([&] { simulate_days(db, later_day); }),
              school + " can't field a team: the staff has no pitcher");
    // All days of a call stand or fall together: whatever was simulated before the failure is
    // taken back.
    EXPECT_TRUE(played_days().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM batting_lines"), 0);
    // An open transaction would take in later writes and could lose them.
    EXPECT_FALSE(db.in_transaction());
}

TEST_F(DaySimulation, TheUsersManagedGameStopsTheRunAfterItsDay) {
    // The third game day, so there are days before it to play and a season after it that must stay
    // untouched.
    const std::int32_t managed_day = game_day_after(game_day_after(first_day));
    const std::vector<DayGame> games = load_day_games(db, year, managed_day);
    ASSERT_GE(games.size(), 2U);
    const DayGame& mine = games[0];
    const DayGame& others = games[1];
    db.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", mine.home_id);
    // Both games carry the managed mark but only the first is set up as the user's. The mark alone
    // must not hold a game back.
    db.execute("UPDATE games SET managed = 1 WHERE id IN (?1, ?2)", mine.id, others.id);

    simulate_days(db, kEveryDay);
    // The set is sorted, so its last element is the latest day played.
    EXPECT_EQ(*played_days().rbegin(), managed_day);
    // The rest of that day is still played; the one game waiting is the user's own.
    EXPECT_EQ(unplayed_on(managed_day), 1);
    EXPECT_EQ(db.query_value<bool>("SELECT home_runs IS NULL AND managed = 1 FROM games WHERE id = ?1", mine.id), true);
    EXPECT_EQ(db.query_value<bool>("SELECT home_runs IS NOT NULL FROM games WHERE id = ?1", others.id), true);

    // Until Game Day plays it, every further call stops on the same day.
    simulate_days(db, kEveryDay);
    EXPECT_EQ(*played_days().rbegin(), managed_day);
    EXPECT_EQ(unplayed_on(managed_day), 1);
}

TEST_F(DaySimulation, TheUsersGamesKeepTheirPlays) {
    const DayGame game = first_game_on(first_day);
    db.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", game.away_id);
    simulate_days(db, first_day);
    // Counts the team's games that day instead of assuming one. Any other game that kept its plays
    // would make the left side larger.
    EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE plays IS NOT NULL"),
              db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE ?1 IN (home_id, away_id) AND day = ?2",
                                           game.away_id, first_day));
}

TEST_F(DaySimulation, ASecondGameOnOneDayCarriesTheFirstGamesWork) {
    const DayGame first = first_game_on(first_day);
    // A second meeting of the same two teams on the same day, so both staffs have to find two
    // starters.
    db.execute("INSERT INTO games (year, day, stage, home_id, away_id) VALUES (?1, ?2, 'regular', ?3, ?4)", year,
               first_day, first.home_id, first.away_id);
    const std::int64_t second = db.last_insert_rowid();
    simulate_days(db, first_day);
    for (const std::int64_t program : {first.home_id, first.away_id}) {
        // Both starters are read from the stored lines. If the second game ignored the first one's
        // work, the same best-rested pitcher could start twice.
        EXPECT_NE(starter_of(first.id, program), starter_of(second, program)) << "program " << program;
        // Nobody who pitched in the first game starts the second.
        EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM pitching_lines WHERE game_id = ?1 AND "
                                               "program_id = ?2 AND player_id = ?3",
                                               first.id, program, starter_of(second, program)),
                  0);
    }
}

// Every stored row of the season's games, as text.
std::string dump_games(db::Connection& db) {
    std::string out;
    // Fixed orders make the text depend on the stored values alone, and selecting all columns
    // brings later additions into the comparison by itself.
    for (const char* sql :
         {"SELECT * FROM games ORDER BY id", "SELECT * FROM batting_lines ORDER BY game_id, player_id",
          "SELECT * FROM pitching_lines ORDER BY game_id, player_id"}) {
        for (const auto& row : db.query(sql)) {
            for (const auto& value : row.values()) {
                if (const auto* i = std::get_if<std::int64_t>(&value))
                    out += std::to_string(*i);
                else if (const auto* t = std::get_if<std::string>(&value))
                    out += *t;
                else if (const auto* d = std::get_if<double>(&value))
                    out += std::to_string(*d);
                // Written for a NULL too, which adds no text of its own. An unplayed game thus
                // keeps its columns in place and cannot look like a row with shifted values.
                out += ',';
            }
            out += '\n';
        }
    }
    return out;
}

TEST(DaySimulationRepeat, TwoCopiesOfOneSaveSimulateTheSameWeek) {
    std::string dumps[2];
    // Each pass builds its own save from the same seed and drops it before the next, so the two
    // runs share nothing but the starting world.
    for (std::string& dump : dumps) {
        test::NewSave save;
        db::Connection& db = save.db();
        // With a program of the user's, the plays of its games are stored and become part of the
        // comparison.
        db.execute("UPDATE game SET phase = 'regular_season', user_program_id = 5 WHERE id = 1");
        const Answer answer = save("sim", {{"scope", "week"}});
        ASSERT_TRUE(answer.ok) << answer.value;
        // Two weeks in which nothing was played would also be equal, so the run must have left
        // lines behind.
        ASSERT_GT(db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines"), 0);
        dump = dump_games(db);
    }
    EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
}  // namespace bt
