/*
 * Checks how a season's games become series, how hard a schedule is compared with others, and how
 * the projected conference table is ordered. The shared powers and poll ranks feed the series
 * tests, where each game is rated by power and venue and then summed into its series. Table
 * building returns a variant, with a MissingFact when a program's school or conference is unknown.
 * Expected chances come from win_probability itself, so these tests check how it is used and not
 * its formula.
 */
#include "engine/preview/preview_schedule.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/json/write.hpp"
#include "engine/preview/win_probability.hpp"

namespace bt {
namespace {

constexpr std::int64_t kOwn = 1;

// Day 4 is the Friday of week 0; day 8 the Tuesday of week 1.
PreviewGame preview_game(std::int32_t day, std::int64_t opponent, bool home, std::optional<std::uint32_t> runs_for = {},
                         std::optional<std::uint32_t> runs_against = {}) {
    // Program 9 is the one opponent outside the conference, and the games are of the regular kind
    // that the schedule keeps. Runs left out mean the game is still open.
    return PreviewGame{day,      "regular",   home, opponent != 9, opponent, fmt::format("School {}", opponent),
                       runs_for, runs_against};
}

// Program 9 is left out on purpose, to reach the fallback for a program without a power.
const PowerMap kPowers{{kOwn, 55.0}, {2, 50.0}, {3, 60.0}, {4, 45.0}};
// Ranks 25 and 26 lie on either side of the limit for being ranked.
const PollRanks kPolls{{2, 25}, {3, 26}, {kOwn, 3}};

std::vector<std::size_t> series_sizes(const PreviewSchedule& s) {
    std::vector<std::size_t> sizes;
    // A series holds one day label per game, so the number of labels is its length.
    for (const PreviewSeries& series : s.series) sizes.push_back(series.days.size());
    return sizes;
}

TEST(PreviewSchedule, GamesJoinTheLastSeriesOfTheirWeekOpponentAndVenue) {
    // A game joins a series when week, opponent and venue all match, and the latest series is the
    // one compared. Days 1, 4 and 5 share week 0, but the game against program 3 comes between the
    // two against program 2, so day 5 opens a third series.
    const struct {
        const char* name;
        std::vector<PreviewGame> games;
        std::vector<std::size_t> sizes;
    } cases[] = {
        {"a weekend series", {preview_game(4, 2, true), preview_game(5, 2, true), preview_game(6, 2, true)}, {3}},
        {"the same opponent another week", {preview_game(4, 2, true), preview_game(11, 2, true)}, {1, 1}},
        {"home and away in one week", {preview_game(4, 2, true), preview_game(5, 2, false)}, {1, 1}},
        {"split by another opponent",
         {preview_game(1, 2, true), preview_game(4, 3, true), preview_game(5, 2, true)},
         {1, 1, 1}},
        {"postseason games left out",
         {preview_game(4, 2, true), PreviewGame{5, "conference", true, true, 2, "x", {}, {}}},
         {1}},
        {"no games", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(series_sizes(build_preview_schedule(c.games, kOwn, kPowers, kPolls)), c.sizes) << c.name;
    }
}

TEST(PreviewSchedule, SeriesFactsAndCounts) {
    // The first series has a 5-3 win, an open game and a 2-2 score. The other three games fall in
    // week 1 against different opponents, which makes four series in total.
    const std::vector<PreviewGame> games{preview_game(4, 2, true, 5, 3), preview_game(5, 2, true),
                                         preview_game(6, 2, true, 2, 2), preview_game(8, 3, false),
                                         preview_game(11, 4, false),     preview_game(12, 9, false)};
    const PreviewSchedule s = build_preview_schedule(games, kOwn, kPowers, kPolls);
    ASSERT_EQ(s.series.size(), 4U);

    const PreviewSeries& first = s.series[0];
    EXPECT_EQ(first.week, 0);
    EXPECT_EQ(first.days, (std::vector<std::string>{"Fri", "Sat", "Sun"}));
    EXPECT_EQ(first.opponent, "School 2");
    EXPECT_EQ(first.poll_rank, 25U);
    EXPECT_EQ(first.power, 50.0);
    // The sum runs over the played games too, so it is the forecast for the whole series and not
    // for what is left. The win_prob below is that sum per game.
    EXPECT_NEAR(first.expected_wins, 3 * win_probability(55, 50), 1e-12);
    EXPECT_NEAR(first.win_prob, win_probability(55, 50), 1e-12);
    EXPECT_EQ(first.record, (std::array<std::uint32_t, 2>{1, 1}));  // a tied score is a loss; one preview_game open

    const PreviewSeries& away = s.series[1];
    EXPECT_EQ(away.week, 1);
    EXPECT_EQ(away.days, std::vector<std::string>{"Tue"});
    EXPECT_EQ(away.poll_rank, std::nullopt);  // 26th is unranked
    // The host's power goes first, so an away chance is one minus the host's chance of winning.
    EXPECT_NEAR(away.win_prob, 1.0 - win_probability(60, 55), 1e-12);
    // No game of this series has been played, which gives no record at all and not 0-0.
    EXPECT_EQ(away.record, std::nullopt);

    // Program 9 has no power: it is rated a short roster.
    EXPECT_EQ(s.series[3].power, team_power(kShortRoster));
    EXPECT_FALSE(s.series[3].conference);
    // These count games and not series: the three home games form one series, the three away games
    // form three.
    EXPECT_EQ(s.home_games, 3U);
    EXPECT_EQ(s.away_games, 3U);
    // Counts series against ranked opponents: program 2 at 25 qualifies and program 3 at 26 does
    // not.
    EXPECT_EQ(s.ranked_series, 1U);

    // A series of one game has equal win_prob and expected_wins, so one argument fills both
    // places. It goes through double_text to get the same digits as the writer.
    EXPECT_EQ(json::write_text(write_preview_series(away)),
              fmt::format("{{\"week\":1,\"days\":[\"Tue\"],\"opponent_id\":3,\"opponent\":\"School 3\","
                          "\"home\":false,\"conference\":true,\"poll_rank\":null,\"power\":60.0,\"win_prob\":{0},"
                          "\"expected_wins\":{0},\"record\":null}}",
                          json::double_text(away.win_prob)));
}

TEST(ScheduleStrengthRank, MeanOpposingPowerAgainstEveryProgram) {
    // A pairing counts for both programs, whichever comes first: program 1 meets 2 in the first
    // and 3 in the second.
    const std::vector<GamePairing> pairings{{kOwn, 2}, {3, kOwn}, {2, 4}, {4, 3}, {2, 3}};
    const std::vector<std::int64_t> ids{kOwn, 2, 3, 4};
    // Means: 1 (50 + 60) / 2 = 55; 2 (55 + 45 + 60) / 3 = 53.3; 3 (55 + 45 + 50) / 3 = 50; 4 (50 + 60) / 2 = 55.
    EXPECT_EQ(schedule_strength_rank(pairings, kPowers, ids, kOwn), 1U);  // level with 4 to the margin
    // 53.3 is behind the two programs level at 55, so the rank skips to 3.
    EXPECT_EQ(schedule_strength_rank(pairings, kPowers, ids, 2), 3U);
    EXPECT_EQ(schedule_strength_rank(pairings, kPowers, ids, 3), 4U);
    EXPECT_EQ(schedule_strength_rank({}, kPowers, ids, 3), 1U);  // no games: every program at 0
}

TEST(ConferenceTable, ProjectedConferencePercentageThenPower) {
    const ProgramTexts conference{{kOwn, "MVC"}, {2, "MVC"}, {3, "SEC"}, {4, "MVC"}, {5, "MVC"}};
    const ProgramTexts school{{kOwn, "One"}, {2, "Two"}, {3, "Three"}, {4, "Four"}, {5, "Five"}};
    const PowerMap powers{{kOwn, 55.0}, {2, 50.0}, {3, 60.0}, {4, 45.0}, {5, 44.0}};
    ProjectionMap projections;
    // Overall wins stay at 30 for everyone, so the order can come from the conference record and
    // power alone.
    const auto projected = [](double conf_wins, double conf_losses) {
        SeasonProjection p;
        p.wins = 30;
        p.conf_wins = conf_wins;
        p.conf_losses = conf_losses;
        p.conf_title = 0.25;
        return p;
    };
    // The percentages are 10 / 20 = .500 for program 1 and 12 / 20 = .600 for program 2, which
    // puts 2 on top despite its lower power.
    projections[kOwn] = projected(10, 10);
    projections[2] = projected(12, 8);
    // A perfect 20-0 would lead the table if the filter on the conference let this SEC program
    // through.
    projections[3] = projected(20, 0);
    projections[4] = projected(0.4, 0);  // under one projected preview_game: 0.4 / 1, not 0.4 / 0.4
    // Counts as 0.25 / 1. Without the floor of one game, programs 4 and 5 would both stand at
    // 1.000 and pass the teams with full schedules.
    projections[5] = projected(0.25, 0);
    const std::vector<std::int64_t> ids{kOwn, 2, 3, 4, 5};
    const auto table = std::get<std::vector<ConferenceTableRow>>(
        build_conference_table(ids, "MVC", conference, school, kPolls, powers, projections));
    std::vector<std::int64_t> order;
    for (const ConferenceTableRow& row : table) order.push_back(row.program_id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, kOwn, 4, 5}));
    EXPECT_EQ(table[0], (ConferenceTableRow{2, "Two", 25U, 50.0, 30, 0, 12, 8, 0.25, 0}));

    projections[4] = projected(10, 10);  // level with program 1: the greater power first
    const auto level = std::get<std::vector<ConferenceTableRow>>(
        build_conference_table(ids, "MVC", conference, school, kPolls, powers, projections));
    EXPECT_EQ(level[1].program_id, kOwn);
    EXPECT_EQ(level[2].program_id, 4);

    ProgramTexts no_school = school;
    no_school.erase(5);
    EXPECT_EQ(
        std::get<MissingFact>(build_conference_table(ids, "MVC", conference, no_school, kPolls, powers, projections)),
        MissingFact{"program 5 has no school"});
    // Program 3 would not be in the MVC table, but its conference has to be known before it can be
    // left out, so the gap is reported.
    ProgramTexts no_conference = conference;
    no_conference.erase(3);
    EXPECT_EQ(
        std::get<MissingFact>(build_conference_table(ids, "MVC", no_conference, school, kPolls, powers, projections)),
        MissingFact{"program 3 has no conference"});
}

}  // namespace
}  // namespace bt
