// A finished game's work added to the logs in memory reads like the same game read back from the save.

#include "app/season/game_workload.hpp"

#include <gtest/gtest.h>

#include "support/box_line_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Extends the shared save fixture with one helper per kind of row, so that a test can write a
// finished game to the database and compare what the loaders read back with what was built in
// memory.
struct GameWorkload : test::SaveFixture {
    // Read from the save itself because the loaders get only the connection: both sides must work
    // from the same seed. The base fixture is constructed first, so db is open here.
    std::int64_t seed = db.query_value<std::int64_t>("SELECT seed FROM game WHERE id = 1");

    // Writes the one score to both columns, so a played game is stored as 1-1 and an unplayed one
    // has null in both. Returns the new row's id, which the line helpers below need.
    std::int64_t game(std::int64_t year, std::int32_t day, bool played = true) {
        db.execute(
            "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs) "
            "VALUES (?1, ?2, 'regular', 1, 2, ?3, ?3)",
            year, day, played ? std::optional<int>(1) : std::nullopt);
        return db.last_insert_rowid();
    }
    void pitched(std::int64_t game_id, std::int64_t player, std::int64_t seq, std::int64_t pitches) {
        test::insert_pitching_line(db, {.game_id = game_id,
                                        .player_id = player,
                                        .program_id = 1,
                                        .seq = seq,
                                        .outs = 3,
                                        .bf = 4,
                                        .pitches = pitches});
    }
    // The text arguments are views, so they are copied into owned strings for the row. A null
    // entered stays null in the row rather than becoming an empty text.
    void batted(std::int64_t game_id, std::int64_t player, std::int64_t slot, std::string_view position,
                std::optional<std::string_view> entered) {
        test::insert_batting_line(db, {.game_id = game_id,
                                       .player_id = player,
                                       .program_id = 1,
                                       .position = std::string(position),
                                       .pa = 4,
                                       .ab = 4,
                                       .h = 1,
                                       .so = 1,
                                       .slot = slot,
                                       .entered = entered ? std::optional<std::string>(*entered) : std::nullopt});
    }
};

TEST_F(GameWorkload, AGameAddedInMemoryReadsLikeTheSameGameReadBack) {
    const std::int64_t g = game(2030, 10);
    pitched(g, 2, 0, 100);
    batted(g, 1, 0, "C", std::nullopt);
    batted(g, 3, 1, "DH", "defense");

    // Mirrors the rows just written: the same three players, the 100 pitches, and the one batter
    // with an entry of defense. Only the home side is filled, since both line helpers write for
    // program 1, the home team.
    sim::GameResult result;
    sim::PitchingResult starter;
    starter.player_id = 2;
    starter.pitches = 100;
    result.home_pitching.push_back(starter);
    sim::GameBattingLine catcher;
    catcher.player_id = 1;
    catcher.position = Position::C;
    sim::GameBattingLine sub;
    sub.player_id = 3;
    sub.position = Position::DH;
    sub.entered = sim::Entry::Defense;
    result.home_batting = {catcher, sub};
    PitchLog pitch_log;
    AppearanceLog appearances;
    add_game_workload(result, 10, seed, g, pitch_log, appearances);
    EXPECT_EQ(pitch_log, load_pitch_counts(db, 2030, 4));
    EXPECT_EQ(appearances, load_batting_days(db, 2030, 4));

    // Stamina 50 after 100 pitches the day before: not ready, back in four days.
    sim::Pitcher pitcher;
    // The game was on day 10, so day 11 is the day after. Four more days lead to day 15, where the
    // last check expects full readiness.
    pitcher.id = 2;
    pitcher.ratings = {50, 50, 50, 50, 50};
    const sim::Pitcher ready = compute_pitcher_readiness(std::vector{pitcher}, pitch_log, 11).at(0);
    EXPECT_EQ(ready.readiness.percent, 0);
    EXPECT_EQ(ready.readiness.consecutive_days, 1);
    EXPECT_EQ(ready.readiness.start_ready_in, 4);
    EXPECT_EQ(compute_pitcher_readiness(std::vector{pitcher}, pitch_log, 15).at(0).readiness.percent, 100);
}

// Work dropped on a day is work that no later readiness or condition reads: a pitcher who threw every
// day and a hitter who played every day read the same from the day on, and the days before its week
// are gone (a player left with none leaves the log).
TEST(StaleWorkload, DroppingItChangesNoReadinessOrConditionFromTheDayOn) {
    constexpr std::int32_t kDay = 20;
    PitchLog pitches;
    AppearanceLog appearances;
    // Each day gets its own amounts, 20 to 39 pitches and 60 to 79 for the batter, so losing or
    // keeping a wrong day would show in the sums.
    for (std::int32_t day = 0; day < kDay; ++day) {
        pitches[7].push_back({day, 20U + static_cast<std::uint32_t>(day)});
        appearances[8].push_back({day, static_cast<std::uint8_t>(60 + day), Position::C, day % 2 == 0});
    }
    // Player 9 has a single entry, one day before the first day that is kept, so dropping it
    // empties his list and his key must go too.
    pitches[9].push_back({fitness_since(kDay) - 1, 90});
    appearances[9].push_back({fitness_since(kDay) - 1, 120, Position::SS, true});
    // The full logs stay untouched as the reference; only the copies are trimmed.
    PitchLog kept_pitches = pitches;
    AppearanceLog kept_appearances = appearances;
    drop_stale_workload(kDay, kept_pitches, kept_appearances);

    EXPECT_FALSE(kept_pitches.contains(9));
    EXPECT_FALSE(kept_appearances.contains(9));
    // The boundary day itself is kept. The entries were pushed in day order, so the front is the
    // oldest one left.
    EXPECT_EQ(kept_pitches.at(7).front().day, fitness_since(kDay));
    EXPECT_EQ(kept_appearances.at(8).front().day, fitness_since(kDay));
    // Days 20 to 28 are compared, since work dropped on day 20 must not be missed on a later day
    // either.
    for (std::int32_t day = kDay; day <= kDay + 8; ++day) {
        EXPECT_EQ(sim::compute_readiness(day, kept_pitches.at(7), 50.0),
                  sim::compute_readiness(day, pitches.at(7), 50.0))
            << day;
        EXPECT_EQ(sim::hitter_condition(kept_appearances.at(8), day), sim::hitter_condition(appearances.at(8), day))
            << day;
    }
}

}  // namespace
}  // namespace bt
