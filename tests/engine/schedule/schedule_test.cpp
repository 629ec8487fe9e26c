#include "engine/schedule/schedule.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rng/purpose_tags.hpp"
#include "engine/schedule/calendar.hpp"
#include "tests/support/builtin_league.hpp"

namespace bt {
namespace {

// Programs with ids 101, 102, ... in ascending order; conference i holds sizes[i] programs and has id
// 10 * (i + 1). Places sit on a small grid, a few miles apart.
std::vector<ScheduleProgram> league(const std::vector<int>& sizes) {
    std::vector<ScheduleProgram> programs;
    std::int64_t id = 101;
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        for (int i = 0; i < sizes[c]; ++i, ++id) {
            const auto k = static_cast<double>(programs.size());
            programs.push_back(ScheduleProgram{id, static_cast<std::int64_t>(10 * (c + 1)), 35.0 + 0.37 * k,
                                               -90.0 + 0.53 * static_cast<double>((programs.size() * 7) % 11)});
        }
    }
    return programs;
}

std::vector<ScheduledGame> build(const std::vector<ScheduleProgram>& programs, std::int32_t weekends = 10,
                                 bool midweek = true, std::int64_t seed = 7, std::int64_t year = 2030) {
    Rng rng = derive_stream(static_cast<std::uint64_t>(seed), tags::kSchedule, year);
    return build_schedule(programs, weekends, midweek, rng);
}

std::int32_t week_of(const ScheduledGame& g) { return g.day / kDaysPerWeek; }
bool is_midweek(const ScheduledGame& g) { return g.day % kDaysPerWeek == kMidweekWeekday; }

std::map<std::int64_t, int> games_per_program(const std::vector<ScheduledGame>& games, bool conference_only = false) {
    std::map<std::int64_t, int> count;
    for (const auto& g : games) {
        if (conference_only && !g.conference) continue;
        ++count[g.home_id];
        ++count[g.away_id];
    }
    return count;
}

// Week index -> the programs with a weekend game that week (conference or not, as asked).
std::map<std::int32_t, std::set<std::int64_t>> weekend_players(const std::vector<ScheduledGame>& games,
                                                               bool conference) {
    std::map<std::int32_t, std::set<std::int64_t>> result;
    for (const auto& g : games) {
        if (is_midweek(g) || g.conference != conference) continue;
        result[week_of(g)].insert(g.home_id);
        result[week_of(g)].insert(g.away_id);
    }
    return result;
}

// Sound in every league: game days on the calendar, in day order, nobody twice in a day or against
// himself, and a weekend series is three games of the same two sides with one host.
void expect_well_formed(const std::vector<ScheduledGame>& games) {
    std::set<std::pair<std::int32_t, std::int64_t>> busy;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const auto& g = games[i];
        if (i > 0) {
            EXPECT_LE(games[i - 1].day, g.day);
        }
        EXPECT_NE(g.home_id, g.away_id);
        EXPECT_GE(g.day, 1);
        EXPECT_LE(g.day, 97);
        const std::int32_t weekday = g.day % kDaysPerWeek;
        EXPECT_TRUE(weekday == 1 || weekday >= 4) << g.day;
        if (weekday == 1) {
            EXPECT_FALSE(g.conference);
        }
        EXPECT_TRUE(busy.insert({g.day, g.home_id}).second) << g.home_id << " twice on day " << g.day;
        EXPECT_TRUE(busy.insert({g.day, g.away_id}).second) << g.away_id << " twice on day " << g.day;
        if (weekday == 4) {
            for (int k = 1; k <= 2; ++k) {
                const ScheduledGame same{g.home_id, g.away_id, g.day + k, g.conference};
                EXPECT_NE(std::find(games.begin(), games.end(), same), games.end());
            }
        }
    }
}

TEST(BuildSchedule, TwelveProgramConferenceUnderDefaultRules) {
    const auto programs = league({12, 12});
    const auto games = build(programs);
    expect_well_formed(games);

    const auto conference = weekend_players(games, true);
    for (std::int32_t w = 0; w < kRegularSeasonWeeks; ++w) {
        // Rounds 0 to 9 fill week indices 4 to 13, every member playing each of them.
        EXPECT_EQ(conference.count(w) ? conference.at(w).size() : 0U, w >= 4 ? 24U : 0U) << w;
    }
    std::map<std::int64_t, std::set<std::int64_t>> rivals;
    for (const auto& g : games) {
        if (!g.conference) continue;
        rivals[g.home_id].insert(g.away_id);
        rivals[g.away_id].insert(g.home_id);
    }
    for (const auto& [id, count] : games_per_program(games, true)) {
        EXPECT_EQ(count, 30) << id;
        EXPECT_EQ(rivals[id].size(), 10U) << id;  // the eleventh round is dropped
    }
    // An even league where everyone is paired every week: 14 midweek games and 14 series of three.
    for (const auto& [id, count] : games_per_program(games)) EXPECT_EQ(count, 56) << id;
    EXPECT_EQ(games.size(), 24U * 56U / 2U);
}

TEST(BuildSchedule, SmallConferenceSpreadsItsRounds) {
    const auto programs = league({6, 6});
    const auto games = build(programs);
    expect_well_formed(games);

    const auto conference = weekend_players(games, true);
    std::set<std::int32_t> weeks;
    for (const auto& [w, members] : conference) {
        weeks.insert(w);
        EXPECT_EQ(members.size(), 12U);
    }
    EXPECT_EQ(weeks, (std::set<std::int32_t>{4, 6, 8, 10, 12}));
    // Every member plays a non-conference series in each other week.
    const auto others = weekend_players(games, false);
    for (std::int32_t w = 0; w < kRegularSeasonWeeks; ++w) {
        EXPECT_EQ(others.count(w) ? others.at(w).size() : 0U, weeks.count(w) ? 0U : 12U) << w;
    }
    for (const auto& [id, count] : games_per_program(games)) EXPECT_EQ(count, 56) << id;
}

TEST(BuildSchedule, ByeMemberPlaysOutsideItsConference) {
    // Five members and one program alone in its conference.
    const auto programs = league({5, 1});
    const auto games = build(programs);
    expect_well_formed(games);

    const auto conference = weekend_players(games, true);
    const auto others = weekend_players(games, false);
    ASSERT_EQ(conference.size(), 5U);  // five rounds, in week indices 4, 6, 8, 10, 12
    for (const auto& [w, members] : conference) {
        EXPECT_EQ(members.size(), 4U) << w;
        ASSERT_EQ(others.at(w).size(), 2U) << w;
        EXPECT_TRUE(others.at(w).count(106)) << w;  // the lone program meets the member with the bye
        for (const std::int64_t id : others.at(w)) EXPECT_FALSE(members.count(id));
    }
    // The lone program never plays a conference game.
    for (const auto& g : games) {
        if (g.home_id == 106 || g.away_id == 106) {
            EXPECT_FALSE(g.conference);
        }
    }
    for (const auto& [id, count] : games_per_program(games)) EXPECT_EQ(count, 56) << id;
}

TEST(BuildSchedule, ConferenceWeekendsAreHeldToTheSeason) {
    const auto programs = league({4, 6, 3});
    const auto none = build(programs, 0);
    expect_well_formed(none);
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const ScheduledGame& g) { return g.conference; }));
    EXPECT_EQ(build(programs, -3), none);
    EXPECT_EQ(build(programs, 20), build(programs, 14));
    EXPECT_NE(build(programs, 14), none);
}

TEST(BuildSchedule, OddLeagueLeavesOneProgramOutEachWeek) {
    const auto programs = league({1, 1, 1, 1, 1, 1, 1});
    const auto games = build(programs);
    expect_well_formed(games);
    const auto weekend = weekend_players(games, false);
    std::map<std::int32_t, std::set<std::int64_t>> midweek;
    for (const auto& g : games) {
        if (!is_midweek(g)) continue;
        midweek[week_of(g)].insert(g.home_id);
        midweek[week_of(g)].insert(g.away_id);
    }
    for (std::int32_t w = 0; w < kRegularSeasonWeeks; ++w) {
        EXPECT_EQ(weekend.at(w).size(), 6U) << w;
        EXPECT_EQ(midweek.at(w).size(), 6U) << w;
    }
}

TEST(BuildSchedule, WithoutMidweekGamesTheSeasonStartsOnFriday) {
    const auto programs = league({6, 6});
    const auto games = build(programs, 10, false);
    expect_well_formed(games);
    EXPECT_TRUE(std::none_of(games.begin(), games.end(), is_midweek));
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(games.front().day, 4);
    for (const auto& [id, count] : games_per_program(games)) EXPECT_EQ(count, 42) << id;
}

TEST(BuildSchedule, EmptyLeagueHasNoGames) {
    Rng rng = derive_stream(7, tags::kSchedule, 2030);
    const Rng before = rng;
    EXPECT_TRUE(build_schedule({}, 10, true, rng).empty());
    EXPECT_EQ(rng.state, before.state);
}

TEST(BuildSchedule, SameInputsSameSchedule) {
    const auto programs = league({12, 10, 9, 7, 1});
    const auto games = build(programs);
    expect_well_formed(games);
    EXPECT_EQ(build(programs), games);
    EXPECT_NE(build(programs, 10, true, 8), games);
    EXPECT_NE(build(programs, 10, true, 7, 2031), games);
}

// The circle method: the shuffled members s0..s3 meet (s0 s3, s1 s2), then (s0 s2, s3 s1), then
// (s0 s1, s2 s3), in the last three weeks when the conference has three weekends.
TEST(BuildSchedule, ConferenceRoundsRotateAroundTheFirstSlot) {
    const auto programs = league({4});
    Rng rng = derive_stream(11, tags::kSchedule, 2030);
    Rng shuffle_rng = rng;
    const auto games = build_schedule(programs, 3, false, rng);
    std::vector<std::int64_t> s{101, 102, 103, 104};
    rng_shuffle(shuffle_rng, s);
    auto pair = [](std::int64_t x, std::int64_t y) { return std::pair{std::min(x, y), std::max(x, y)}; };
    const std::map<std::int32_t, std::set<std::pair<std::int64_t, std::int64_t>>> expected{
        {11, {pair(s[0], s[3]), pair(s[1], s[2])}},
        {12, {pair(s[0], s[2]), pair(s[3], s[1])}},
        {13, {pair(s[0], s[1]), pair(s[2], s[3])}}};
    std::map<std::int32_t, std::set<std::pair<std::int64_t, std::int64_t>>> rounds;
    for (const auto& g : games) {
        if (g.conference) rounds[week_of(g)].insert(pair(g.home_id, g.away_id));
    }
    EXPECT_EQ(rounds, expected);
}

// Two programs of different conferences, without midweek games: each week one shuffle of the two and
// one uniform for the one candidate; then one uniform for each series whose sides have hosted
// equally often (weeks 0, 2, 4, ...).
TEST(BuildSchedule, DrawsInTheStatedOrder) {
    const std::vector<ScheduleProgram> programs{{5, 1, 30.0, -90.0}, {9, 2, 31.0, -91.0}};
    Rng rng = derive_stream(99, tags::kSchedule, 2031);
    Rng expected_rng = rng;
    const auto games = build_schedule(programs, 10, false, rng);

    std::vector<std::pair<std::size_t, std::size_t>> series;  // (a, b) per week
    for (int w = 0; w < kRegularSeasonWeeks; ++w) {
        std::vector<std::size_t> free{0, 1};
        rng_shuffle(expected_rng, free);
        rng_uniform(expected_rng);
        series.emplace_back(free[1], free[0]);
    }
    std::vector<ScheduledGame> expected;
    std::int32_t home[2] = {0, 0};
    for (int w = 0; w < kRegularSeasonWeeks; ++w) {
        const auto [a, b] = series[static_cast<std::size_t>(w)];
        std::size_t host = home[a] < home[b] ? a : b;
        if (home[a] == home[b]) host = rng_uniform(expected_rng) >= 0.5 ? b : a;
        home[host] += 3;
        for (int g = 0; g < 3; ++g) {
            expected.push_back(ScheduledGame{programs[host].id, programs[1 - host].id, weekend_day(w, g), false});
        }
    }
    EXPECT_EQ(games, expected);
    EXPECT_EQ(rng.state, expected_rng.state);
}

// The same two programs with midweek games: after the weekends, per week one shuffle, one uniform for
// the candidate and one more when the home counts are level.
TEST(BuildSchedule, MidweekDrawsFollowTheWeekends) {
    const std::vector<ScheduleProgram> programs{{5, 1, 30.0, -90.0}, {9, 2, 31.0, -91.0}};
    Rng weekends_only = derive_stream(3, tags::kSchedule, 2030);
    Rng rng = weekends_only;
    build_schedule(programs, 10, false, weekends_only);  // leaves the stream where the midweek draws begin
    const auto games = build_schedule(programs, 10, true, rng);

    std::int32_t home[2] = {21, 21};  // seven series each
    std::vector<ScheduledGame> expected;
    for (int w = 0; w < kRegularSeasonWeeks; ++w) {
        std::vector<std::size_t> all{0, 1};
        rng_shuffle(weekends_only, all);
        rng_uniform(weekends_only);
        const std::size_t a = all[1];
        const std::size_t b = all[0];
        std::size_t host = home[a] < home[b] ? a : b;
        if (home[a] == home[b]) host = rng_uniform(weekends_only) >= 0.5 ? b : a;
        home[host] += 1;
        expected.push_back(ScheduledGame{programs[host].id, programs[1 - host].id, midweek_day(w), false});
    }
    std::vector<ScheduledGame> midweek;
    std::copy_if(games.begin(), games.end(), std::back_inserter(midweek), is_midweek);
    EXPECT_EQ(midweek, expected);
    EXPECT_EQ(rng.state, weekends_only.state);
}

// Two far-apart clusters of four programs, each program alone in its conference: the first weekend
// pairs programs of the same cluster, and no midweek game repeats that week's weekend opponent.
TEST(BuildSchedule, NearOpponentsAndNoMidweekRematch) {
    std::vector<ScheduleProgram> programs;
    for (int i = 0; i < 8; ++i) {
        const bool east = i % 2 == 0;
        programs.push_back(ScheduleProgram{i + 1, i + 1, 40.0 + 0.1 * i, east ? -75.0 : -120.0});
    }
    const auto games = build(programs);
    expect_well_formed(games);
    std::map<std::pair<std::int32_t, std::int64_t>, std::int64_t> weekend_opponent;
    for (const auto& g : games) {
        if (is_midweek(g)) continue;
        weekend_opponent[{week_of(g), g.home_id}] = g.away_id;
        weekend_opponent[{week_of(g), g.away_id}] = g.home_id;
        if (week_of(g) == 0) {
            EXPECT_EQ(g.home_id % 2, g.away_id % 2);
        }
    }
    for (const auto& g : games) {
        if (is_midweek(g)) {
            EXPECT_NE(weekend_opponent.at({week_of(g), g.home_id}), g.away_id) << g.day;
        }
    }
}

// The built-in league (310 programs, conferences of 6 to 12 and more) under the default rules.
TEST(BuildSchedule, BuiltinLeagueGivesEveryProgramItsSeason) {
    const auto programs = test::builtin_schedule_programs();
    ASSERT_EQ(programs.size() % 2, 0U);
    const auto games = build(programs);
    expect_well_formed(games);
    const auto count = games_per_program(games);
    EXPECT_EQ(count.size(), programs.size());
    for (const auto& [id, n] : count) EXPECT_EQ(n, 56) << id;
}

TEST(BuildSchedule, HostsTakeTurns) {
    const auto programs = league({12, 12});
    for (const auto& [id, home] : [&] {
             std::map<std::int64_t, int> count;
             for (const auto& g : build(programs)) ++count[g.home_id];
             return count;
         }()) {
        EXPECT_GE(home, 26) << id;
        EXPECT_LE(home, 30) << id;
    }
}

}  // namespace
}  // namespace bt
