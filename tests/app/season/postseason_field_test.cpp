/*
 * Checks how conference results turn into the national tournament field, and how brackets and
 * their games are stored and read back. The field tests play a regular season on a small league
 * and then pass brackets to the selection as plain values, so no tournament has to be played. The
 * selection answers with sorted program ids, or with nothing while a conference that has brackets
 * is still undecided. The last test follows one bracket through the database: created with its
 * seeds, scheduled, scored and given a champion.
 */
#include "app/season/postseason_field.hpp"

#include <gtest/gtest.h>

#include "app/db/migrations.hpp"
#include "app/season/postseason_brackets.hpp"
#include "app/season/season_records.hpp"
#include "support/app_error.hpp"
#include "support/postseason_league.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {

using test::kLeagueYear;

// Gives each test its own save file. The order of the members matters: the connection opens a file
// inside home, and since members are destroyed in reverse, it closes before the directory object
// goes.
class PostseasonFieldTest : public ::testing::Test {
protected:
    test::TempHome home;
    db::Connection conn = test::save_at_version(home.path() / "field.db", db::kSchemaVersion);
};

// Builds a bracket that is never stored, with its number doubling as its id. The tens digit of the
// number is the conference and the last digit the pool, with 0 for the final: 12 is the second
// pool of conference 1 and 10 its final.
Bracket conference_bracket(std::int64_t number, std::optional<std::int64_t> champion) {
    return Bracket{number, "conference", number, BracketFormat::DoubleElim, 99, champion};
}

TEST_F(PostseasonFieldTest, ConferenceMembersInConferenceOrder) {
    const test::League league = test::insert_league(conn, {4, 0, 3});
    test::play_regular_season(conn, league, 97, 2);
    // The members are ranked from the season's records and the RPI of its results, so the season
    // has to be played before this load.
    const SeasonResults season = load_season_records(conn, kLeagueYear);
    const auto members = load_conference_members(conn, season.records, compute_rpi(season.results));
    // Conference 2 has no program and is left out.
    EXPECT_EQ(members, (std::vector<ConferenceMembers>{{1, league.by_strength(0)}, {3, league.by_strength(2)}}));
    EXPECT_NE(league.by_strength(0), league.conferences[0]);  // the order is not the ids'
}

TEST_F(PostseasonFieldTest, WithoutTournamentsEveryConferenceLeaderIsABid) {
    const test::League league = test::insert_league(conn, {5, 6, 3});
    test::play_regular_season(conn, league);
    std::vector<std::int64_t> expected{league.by_strength(0)[0], league.by_strength(1)[0], league.by_strength(2)[0]};
    std::sort(expected.begin(), expected.end());  // in program id order, not by RPI
    EXPECT_EQ(select_tournament_field(conn, kLeagueYear, {}), expected);
}

TEST_F(PostseasonFieldTest, DecidingBracketPerConference) {
    // Conference 1 has two pools, conference 2 one, conference 3 (three programs) none.
    const test::League league = test::insert_league(conn, {10, 5, 3});
    test::play_regular_season(conn, league);
    // Conference 3 plays no tournament, so its bid goes to its regular-season leader whatever the
    // brackets say.
    const std::int64_t c3 = league.by_strength(2)[0];
    const struct {
        const char* name;
        std::vector<Bracket> brackets;
        // Null means that the field cannot be selected yet, which differs from an empty field.
        std::optional<std::vector<std::int64_t>> bids;
    } cases[] = {
        {"pools decided, no final yet",
         {conference_bracket(11, 4), conference_bracket(12, 7), conference_bracket(21, 13)},
         std::nullopt},
        {"final undecided",
         {conference_bracket(11, 4), conference_bracket(12, 7), conference_bracket(21, 13), conference_bracket(10, {})},
         std::nullopt},
        {"single pool undecided",
         {conference_bracket(11, 4), conference_bracket(12, 7), conference_bracket(21, {}), conference_bracket(10, 7)},
         std::nullopt},
        {"every conference decided",
         {conference_bracket(11, 4), conference_bracket(12, 7), conference_bracket(21, 13), conference_bracket(10, 7)},
         std::vector<std::int64_t>{7, 13, c3}},
    };
    // In the last case the final outranks the pools: 4 and 7 won theirs, but 7 won bracket 10, so
    // 4 gets no bid. Conference 2 has a single pool, so its winner 13 goes straight in.
    for (const auto& c : cases) EXPECT_EQ(select_tournament_field(conn, kLeagueYear, c.brackets), c.bids) << c.name;
}

TEST_F(PostseasonFieldTest, BracketRowsAndGames) {
    const test::League league = test::insert_league(conn, {4});
    EXPECT_EQ(test::error_text([&] { load_last_game_day(conn, kLeagueYear); }),
              "database error: Invalid column type Null at index: 0, name: MAX(day)");  // a year without games
    // Deliberately not in id order: the list is the seeding, and reading it back must keep that
    // order.
    const std::vector<std::int64_t> teams{3, 1, 4, 2};
    const std::int64_t id = create_brackets(conn, kLeagueYear, "conference", 11, BracketFormat::DoubleElim, 99, teams);
    EXPECT_EQ(load_year_brackets(conn, kLeagueYear),
              (std::vector<Bracket>{{id, "conference", 11, BracketFormat::DoubleElim, 99, std::nullopt}}));
    EXPECT_EQ(load_bracket_team_ids(conn, id), teams);

    const Bracket bracket = load_year_brackets(conn, kLeagueYear).front();
    // Each pairing is home, away, day offset and slot. With a first day of 99, the offsets 0 and 1
    // put the games on days 99 and 100, hence the last game day below.
    const std::vector<Pairing> pairings{{3, 2, 0, 1}, {1, 4, 1, 2}};
    schedule_bracket_games(conn, kLeagueYear, bracket, pairings);
    EXPECT_EQ(load_last_game_day(conn, kLeagueYear), 100);
    // Slot 1 is program 3 at home to program 2, so a score of 2-5 reads back as slot 1, winner 2,
    // loser 3.
    conn.execute("UPDATE games SET home_runs = 2, away_runs = 5 WHERE slot = 1");
    EXPECT_EQ(load_bracket_games(conn, id),
              (std::vector<BracketGame>{{1, 2, 3}, {2, std::nullopt, std::nullopt}}));  // the away side won
    conn.execute("UPDATE games SET home_runs = 5 WHERE slot = 2");                      // one score alone is no result
    EXPECT_EQ(load_bracket_games(conn, id)[1], (BracketGame{2, std::nullopt, std::nullopt}));

    record_bracket_champion(conn, id, 2);
    EXPECT_EQ(load_year_brackets(conn, kLeagueYear).front().champion_id, 2);
}

}  // namespace
}  // namespace bt
