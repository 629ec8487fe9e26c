/*
 * Checks how stored box lines become the fatigue that decides who plays. One group of tests writes
 * pitching and batting lines to a save, loads them from a first day onwards and compares the logs,
 * or the pitchers' readiness worked out from them. The other group needs no database: it builds
 * appearance logs by hand and passes them to compute_hitter_condition, which gives each hitter a
 * condition and returns the lineup after resting tired starters. Logs are keyed by player id while
 * lineups hold roster indexes, so the tests convert between the two.
 */
#include "app/lineup/fatigue_logs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/box_line_rows.hpp"
#include "support/roster_rows.hpp"
#include "support/save_db.hpp"

namespace bt {
namespace {

using sim::Appearance;

// The small world (seed 7, year 2030) with one finished game of program 1 at program 2 on each of days
// 0 to 15 (game id = day + 1).
class FatigueLogs : public ::testing::Test {
protected:
    db::Connection conn = test::memory_save();

    void SetUp() override {
        test::insert_small_world(conn);
        for (std::int64_t day = 0; day <= 15; ++day) {
            // The runs are what makes these games finished; later tests add a game without them to
            // see it left out.
            conn.execute(
                "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) "
                "VALUES (?1, 2030, ?2, 'regular', 2, 1, 3, 2)",
                day + 1, day);
        }
    }

    void pitcher(std::int64_t id, std::int32_t stamina) {
        test::PlayerRow row;
        row.id = id;
        row.program_id = 1;
        row.position = Position::SP;
        // Ratings are stored in tenths, so 500 is the stamina of 50.0 that the simulation's
        // pitcher carries.
        row.ratings[0] = stamina;
        test::insert_player(conn, row);
    }

    void pitched(std::int64_t game, std::int64_t player, std::int64_t seq, std::int64_t pitches) {
        // Outs and batters faced are fixed filler, as the tests vary only the pitches and who
        // threw them.
        test::insert_pitching_line(conn, {.game_id = game,
                                          .player_id = player,
                                          .program_id = 1,
                                          .seq = seq,
                                          .outs = 3,
                                          .bf = 4,
                                          .pitches = pitches});
    }

    void batted(std::int64_t game, std::int64_t player, std::int64_t slot, std::string_view position,
                std::optional<std::string_view> entered) {
        // A NULL entered marks a starter, and a text tells how a substitute came in. The loaded
        // appearance turns this into its started flag.
        test::insert_batting_line(conn, {.game_id = game,
                                         .player_id = player,
                                         .program_id = 1,
                                         .position = std::string(position),
                                         .pa = 4,
                                         .ab = 4,
                                         .slot = slot,
                                         .entered = entered ? std::optional<std::string>(*entered) : std::nullopt});
    }
};

struct ReadinessCase {
    const char* name;
    std::int32_t stamina;                               // tenths
    std::vector<std::pair<std::int32_t, int>> pitches;  // (day, pitches)
    std::int32_t day;
    sim::Readiness expected;
};

TEST_F(FatigueLogs, ReadinessFromStoredPitchingLines) {
    // Each expected readiness opens with a freshness from 0 to 100, the pitches in the window and
    // the days in a row pitched up to the day before. At stamina 50, 100 pitches give 20, 47 and
    // 74 on the second to fourth day, 27 more each day, and the fifth stops at 100. The last two
    // numbers reach 0 in the cases where the two flags before them are true.
    const std::vector<ReadinessCase> cases{
        {"100 pitches, the same day", 500, {{10, 100}}, 10, {0, 100, 0, true, false, false, 5, 5}},
        {"100 pitches, the day after", 500, {{10, 100}}, 11, {0, 100, 1, false, false, false, 4, 4}},
        {"100 pitches, two days on", 500, {{10, 100}}, 12, {20, 100, 0, false, false, false, 3, 3}},
        {"100 pitches, three days on", 500, {{10, 100}}, 13, {47, 100, 0, false, false, false, 2, 2}},
        {"100 pitches, four days on", 500, {{10, 100}}, 14, {74, 100, 0, false, false, false, 1, 1}},
        {"100 pitches, five days on", 500, {{10, 100}}, 15, {100, 100, 0, false, true, true, 0, 0}},
        {"a stamina of 80 recovers faster", 800, {{10, 100}}, 14, {88, 100, 0, false, true, true, 0, 0}},
        {"a stamina of 20 recovers slower", 200, {{10, 100}}, 14, {59, 100, 0, false, false, false, 2, 1}},
        {"three days in a row", 500, {{8, 20}, {9, 20}, {10, 20}}, 11, {84, 60, 3, false, false, false, 1, 1}},
        {"two short outings", 500, {{9, 25}, {10, 25}}, 11, {88, 50, 2, false, true, true, 0, 0}},
        {"seven days back is out of the window", 500, {{4, 120}}, 11, {100, 0, 0, false, true, true, 0, 0}},
        {"a later outing never counts", 500, {{12, 120}}, 11, {100, 0, 0, false, true, true, 0, 0}},
        {"no outing at all", 500, {}, 11, {}},
    };
    std::int64_t id = 100;
    for (const ReadinessCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own pitcher, since the lines of earlier cases stay in the same save.
        ++id;
        pitcher(id, c.stamina);
        for (const auto& [day, pitches] : c.pitches) pitched(day + 1, id, 0, pitches);
        sim::Pitcher p;
        p.id = id;
        p.ratings[sim::pitching::kStamina] = c.stamina / 10.0;
        // The window is seven days counting the day itself: for day 11 it opens on day 5, so an
        // outing on day 4 isn't loaded. No last day is passed, so an outing on day 12 has to be
        // ignored when readiness is worked out.
        const PitchLog log = load_pitch_counts(conn, 2030, c.day - 6);
        const std::vector<sim::Pitcher> ready = compute_pitcher_readiness(std::vector{p}, log, c.day);
        ASSERT_EQ(ready.size(), 1U);
        EXPECT_EQ(ready[0].readiness, c.expected);
        // Readiness is filled in beside the ratings, which must come through unchanged.
        EXPECT_EQ(ready[0].ratings, p.ratings);
    }
}

TEST_F(FatigueLogs, PitchLogHoldsTheWindowsFinishedGamesInOrder) {
    pitcher(20, 500);
    pitcher(21, 500);
    // Games 40 and 41 fall on day 9, inside the window, so only the absent score and the other
    // year can exclude them. Game 30 shares that day with game 10 to test the order within a day.
    conn.execute_script(R"sql(
        INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (40, 2030, 9, 'regular', 1, 2);
        INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs)
            VALUES (41, 2029, 9, 'regular', 1, 2, 1, 0), (30, 2030, 9, 'regular', 1, 2, 1, 0);
    )sql");
    pitched(11, 20, 1, 30);  // day 10
    pitched(11, 21, 0, 80);
    pitched(30, 20, 0, 12);  // day 9, after game 10 of the same day
    pitched(10, 20, 0, 15);  // day 9
    pitched(3, 20, 0, 99);   // day 2: before the window
    pitched(40, 20, 1, 50);  // not finished
    pitched(41, 20, 2, 50);  // another year
    const PitchLog log = load_pitch_counts(conn, 2030, 4);
    ASSERT_EQ(log.size(), 2U);
    // Sorted by day and then by game id, whatever the order of insertion: 15 pitches from game 10,
    // 12 from game 30, then the 30 of day 10.
    const std::vector<std::pair<std::int32_t, std::uint32_t>> expected{{9, 15}, {9, 12}, {10, 30}};
    std::vector<std::pair<std::int32_t, std::uint32_t>> got;
    for (const sim::PitchLogEntry& e : log.at(20)) got.emplace_back(e.day, e.pitches);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(log.at(21).size(), 1U);
}

TEST_F(FatigueLogs, AppearancesCarryTheirSeededLoad) {
    batted(10, 1, 0, "C", std::nullopt);     // day 9, started
    batted(11, 1, 3, "1B", "defense");       // day 10, came in
    batted(11, 3, 4, "XX", "pinch_hitter");  // day 10, a text that is no position
    batted(2, 1, 0, "C", std::nullopt);      // day 1: before the window
    conn.execute("INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (40, 2030, 10, 'regular', 1, 2)");
    batted(40, 1, 0, "C", std::nullopt);  // not finished
    const AppearanceLog log = load_batting_days(conn, 2030, 4);
    ASSERT_EQ(log.size(), 2U);
    // The load is drawn from the world's seed 7, the game id and the player id, so the same call
    // here gives the exact value the loader must return. For example, the start on day 9 was in
    // game 10.
    const std::vector<Appearance> expected1{sim::draw_appearance_load(9, Position::C, true, 7, 10, 1),
                                            sim::draw_appearance_load(10, Position::FirstBase, false, 7, 11, 1)};
    EXPECT_EQ(log.at(1), expected1);
    // A text that is no position doesn't lose the appearance; it is loaded with an empty position.
    const std::vector<Appearance> expected3{sim::draw_appearance_load(10, std::nullopt, false, 7, 11, 3)};
    EXPECT_EQ(log.at(3), expected3);
}

// Nine starters listed C to DH (ids 1-9) and a bench hitter (id 10, a catcher).
std::vector<sim::Hitter> hitters() {
    std::vector<sim::Hitter> out;
    for (std::int64_t id = 1; id <= 10; ++id) {
        sim::Hitter h;
        h.id = id;
        h.ratings.fill(50.0);
        // Hitter id n sits at index n - 1, so the bench catcher is id 10 in a log and index 9 in a
        // lineup.
        h.listed = id == 10 ? Position::C : static_cast<Position>(id - 1);
        out.push_back(h);
    }
    return out;
}

struct ConditionCase {
    const char* name;
    std::vector<Appearance> appearances;  // of hitter 1
    std::int32_t day;
    std::uint8_t condition;
};

// Both ends are included: 5 to 10 gives six starts, each with a load of 100.
std::vector<Appearance> starts(std::int32_t first, std::int32_t last, Position position) {
    std::vector<Appearance> out;
    for (std::int32_t d = first; d <= last; ++d) out.push_back({d, 100, position, true});
    return out;
}

TEST(HitterCondition, FollowsTheLastWeeksAppearances) {
    // The loss depends on the load, the position and how recent the work is. One catcher's start
    // with a load of 100 leaves 82 the next day and six in a row leave 51, while the same six at
    // shortstop leave 75.
    const std::vector<ConditionCase> cases{
        {"no appearance", {}, 11, 100},
        {"a catcher's start the day before", {{10, 100, Position::C, true}}, 11, 82},
        {"a catcher's heavy start the same day", {{11, 150, Position::C, true}}, 11, 55},
        {"a shortstop's six days in a row", starts(5, 10, Position::SS), 11, 75},
        {"a catcher's six days in a row", starts(5, 10, Position::C), 11, 51},
        {"a substitute DH the day before", {{10, 150, Position::DH, false}}, 11, 100},
        {"an appearance after the day", {{12, 150, Position::C, true}}, 11, 100},
    };
    const std::vector<sim::Hitter> roster = hitters();
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppearanceLog log;
        // The case without appearances adds no key, so it covers a hitter who is absent from the
        // log.
        if (!c.appearances.empty()) log[1] = c.appearances;
        const HitterCondition got = compute_hitter_condition(roster, log, c.day, nullptr);
        ASSERT_EQ(got.hitters.size(), roster.size());
        EXPECT_EQ(got.hitters[0].condition, c.condition);
        // Only hitter 1 has work logged, and it mustn't wear down anyone else.
        for (std::size_t i = 1; i < got.hitters.size(); ++i) EXPECT_EQ(got.hitters[i].condition, 100);
    }
}

TEST(HitterCondition, TheCardsDepthChartRestsATiredStarter) {
    const std::vector<sim::Hitter> roster = hitters();
    std::vector<sim::Assignment> order;
    for (std::size_t i = 0; i < 9; ++i) order.push_back({i, static_cast<Position>(i)});
    // The depth spot says that hitter index 9 takes over at C when the starter's condition is
    // below 90.
    const ResolvedCard card{order, {0, 1, 2, 3}, std::nullopt, std::nullopt, {{Position::C, 9, 90}}};
    AppearanceLog log;
    log[1] = starts(5, 10, Position::C);  // condition 51 on day 11

    // The starter's 51 is under the line of 90 and the backup has no work logged, so the backup
    // plays.
    const HitterCondition rested = compute_hitter_condition(roster, log, 11, &card);
    std::vector<sim::Assignment> expected = order;
    expected[0].hitter = 9;  // the bench catcher takes the leadoff slot at C
    EXPECT_EQ(rested.lineup, expected);

    ResolvedCard high_line = card;
    high_line.depth[0].rest_below = 51;  // not below the line: he plays
    EXPECT_EQ(compute_hitter_condition(roster, log, 11, &high_line).lineup, order);

    // Both catchers now stand at 51. The starter is still below 90, but a backup must be fresher
    // to replace him, so the order stays as the card has it.
    log[10] = starts(5, 10, Position::C);  // the backup is no fresher
    EXPECT_EQ(compute_hitter_condition(roster, log, 11, &card).lineup, order);
}

TEST(HitterCondition, WithoutACardTheStaffLineupAndChartApply) {
    const std::vector<sim::Hitter> roster = hitters();
    // Without a card or any logged work, the result must be exactly this automatic lineup.
    const std::vector<sim::Assignment> staff = sim::auto_lineup(roster);
    EXPECT_EQ(compute_hitter_condition(roster, {}, 11, nullptr).lineup, staff);

    // The staff's catcher worn down to 22: the staff's chart gives his slot to the bench catcher.
    const auto catcher =
        std::find_if(staff.begin(), staff.end(), [](const sim::Assignment& a) { return a.position == Position::C; });
    ASSERT_NE(catcher, staff.end());
    AppearanceLog log;
    // The lineup gives a roster index and the log needs an id, hence the step through roster.
    // Starts with a load of 150 on the day before and on the day itself bring him down to 22.
    log[roster[catcher->hitter].id] = {{10, 150, Position::C, true}, {11, 150, Position::C, true}};
    const HitterCondition tired = compute_hitter_condition(roster, log, 11, nullptr);
    EXPECT_EQ(tired.hitters[catcher->hitter].condition, 22);
    const std::size_t slot = static_cast<std::size_t>(catcher - staff.begin());
    // Resting replaces one hitter in place: his slot and position stay, and the other spots must
    // match the staff's lineup.
    for (std::size_t i = 0; i < staff.size(); ++i) {
        if (i == slot) {
            EXPECT_NE(tired.lineup[i].hitter, staff[i].hitter);
            EXPECT_EQ(tired.lineup[i].position, Position::C);
        } else {
            EXPECT_EQ(tired.lineup[i], staff[i]);
        }
    }
}

// A staff lineup worked out once for the roster fields the same lineup, rested the same way, as one
// worked out for the game.
TEST(HitterCondition, AStaffLineupKeptForTheRosterRestsLikeOneWorkedOutForTheGame) {
    const std::vector<sim::Hitter> roster = hitters();
    // The kept lineup holds indexes into this roster, so it is valid only with a roster in the
    // same order.
    const StaffLineup kept = staff_lineup(roster);
    // The second start falls on the day itself for 11 and on the day before for 12, so the two
    // ways are compared at different distances from the work.
    for (const std::int32_t day : {11, 12}) {
        SCOPED_TRACE(day);
        AppearanceLog log;
        // Wearing down the staff's own catcher gives the depth chart something to do; with a fresh
        // team only the batting orders would be compared.
        for (const sim::Assignment& a : kept.order) {
            if (a.position == Position::C)
                log[roster[a.hitter].id] = {{10, 150, Position::C, true}, {11, 150, Position::C, true}};
        }
        // With the pointer the kept lineup is used; without it the call has to work out the
        // staff's lineup from the roster itself.
        EXPECT_EQ(compute_hitter_condition(roster, log, day, nullptr, &kept).lineup,
                  compute_hitter_condition(roster, log, day, nullptr).lineup);
    }
}

}  // namespace
}  // namespace bt
