/*
 * Checks that generate_schedule stores exactly the season that build_schedule draws for the save.
 * `drawn` makes the expected games straight from the builder, and `stored` reads the saved rows
 * back as the same type, so whole seasons are compared rather than fixed dates. The tests also
 * cover changed league rules, repeated calls and an insert that fails midway.
 */
#include "app/season/season_start.hpp"

#include <gtest/gtest.h>

#include "app/game/rules_store.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/calendar.hpp"
#include "engine/schedule/schedule.hpp"
#include "support/app_error.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// The test save: year 2030, seed 7, programs 1 and 3 in conference 1 and 2 in conference 2.
class GenerateScheduleTest : public test::SaveFixture {
protected:
    // Counts games of every stage, so a postseason game is included as well.
    std::int64_t count(std::int64_t year) {
        return db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE year = ?1", year);
    }

    // What the builder draws for the test save's programs under `rules`.
    std::vector<ScheduledGame> drawn(const Rules& rules) {
        // These repeat the fixture's programs by hand; a change to them there has to be made here
        // too, or the two draws will differ.
        const std::vector<ScheduleProgram> programs{{1, 1, 40.5, -90.25}, {2, 2, 30.0, -95.0}, {3, 1, 35.0, -92.0}};
        // Seed, purpose tag and year select the stream. It is derived anew on each call, so the
        // same rules give the same games every time.
        Rng rng = derive_stream(7, tags::kSchedule, 2030);
        return build_schedule(programs, rules.conference_weekends, rules.midweek_games, rng);
    }

    std::vector<ScheduledGame> stored() {
        std::vector<ScheduledGame> games;
        // Ids follow the order of insertion, and comparing vectors depends on order, so the games
        // must also be stored in the order the builder returns them.
        for (const db::Row& row : db.query("SELECT home_id, away_id, day, conference FROM games "
                                           "WHERE year = 2030 ORDER BY id")) {
            const auto [home_id, away_id, day, conference] = row.as<std::int64_t, std::int64_t, std::int32_t, bool>();
            games.push_back(ScheduledGame{home_id, away_id, day, conference});
        }
        return games;
    }
};

TEST_F(GenerateScheduleTest, StoresTheDrawnSeasonOnce) {
    generate_schedule(db);
    const auto games = stored();
    EXPECT_EQ(games, drawn(Rules{}));
    // Two empty seasons would be equal as well, so the comparison above proves nothing without
    // this.
    ASSERT_FALSE(games.empty());
    // Every row is a bare regular-season game: no bracket, slot 0, no result, not managed.
    EXPECT_EQ(db.query_value<std::int64_t>(
                  "SELECT COUNT(*) FROM games WHERE year = 2030 AND stage = 'regular' AND bracket_id IS NULL "
                  "AND slot = 0 AND home_runs IS NULL AND away_runs IS NULL AND linescore IS NULL AND managed = 0"),
              static_cast<std::int64_t>(games.size()));

    const std::int64_t before = count(2030);
    generate_schedule(db);
    EXPECT_EQ(count(2030), before);
}

TEST_F(GenerateScheduleTest, FollowsTheLeagueRules) {
    Rules rules;
    rules.midweek_games = false;
    rules.conference_weekends = 6;
    // The rules have to be in the save before the next call, which takes no rules of its own and
    // reads them from there.
    store_rules(db, rules);
    generate_schedule(db);
    const auto games = stored();
    EXPECT_EQ(games, drawn(rules));
    // If the builder ignored `midweek_games`, both sides of the comparison above would be wrong
    // alike, so the weekdays are checked separately.
    for (const auto& g : games) EXPECT_NE(weekday_of(g.day), kMidweekWeekday);
}

TEST_F(GenerateScheduleTest, YearWithARegularGameIsLeftAlone) {
    // A regular game of another year must not count as this year's season.
    db.execute("INSERT INTO games (year, day, stage, home_id, away_id) VALUES (2029, 4, 'regular', 1, 2)");
    db.execute("INSERT INTO games (year, day, stage, home_id, away_id) VALUES (2030, 99, 'regional', 1, 2)");
    generate_schedule(db);  // 2030 has only a postseason game: it gets its season
    // The 1 is the regional game, which stays beside the new season.
    EXPECT_EQ(count(2030), 1 + static_cast<std::int64_t>(drawn(Rules{}).size()));

    db.execute("UPDATE game SET year = 2031 WHERE id = 1");
    db.execute("INSERT INTO games (year, day, stage, home_id, away_id) VALUES (2031, 8, 'regular', 2, 3)");
    generate_schedule(db);
    // Only the row inserted by hand is there: a single regular game is enough for the year to
    // count as scheduled.
    EXPECT_EQ(count(2031), 1);
}

TEST_F(GenerateScheduleTest, FailedInsertLeavesNoPartOfTheSeason) {
    // Games up to day 50 are let in and a later one aborts, so the failure can come with part of
    // the season written.
    db.execute_script(
        "CREATE TEMP TRIGGER refuse_late_games AFTER INSERT ON games WHEN NEW.day > 50 "
        "BEGIN SELECT RAISE(ABORT, 'no late games'); END;");
    EXPECT_EQ(test::error_text([&] { generate_schedule(db); }), "database error: no late games");
    EXPECT_EQ(count(2030), 0);
    EXPECT_FALSE(db.in_transaction());

    db.execute_script("DROP TRIGGER refuse_late_games;");
    // With no regular game left from the failed attempt, the year still counts as unscheduled, and
    // the retry draws the same full season.
    generate_schedule(db);
    EXPECT_EQ(stored(), drawn(Rules{}));
}

}  // namespace
}  // namespace bt
