/*
 * Checks how a season's games are counted per player: batting lines by position, and pitching
 * lines as appearances and starts. Each test writes games first and then lines into a fresh save,
 * and count() recounts the year's totals before it asks for the result. The result maps a player's
 * id to his counts and has no entry for a player with nothing to count. The tests ask both for
 * everybody and for a single player, since the two requests must agree.
 */
#include "app/lineup/position_games.hpp"

#include <gtest/gtest.h>

#include "app/stats/season_totals.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using P = Position;

class PositionGamesTest : public ::testing::Test {
protected:
    // Game `id` of `year` between programs 1 and 2, scored.
    void game(std::int64_t id, std::int64_t year, const char* stage = "regular") {
        // The stage can be chosen because games of different stages are counted together; day and
        // score are the same for each game and play no part in the counts.
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES (?1, ?2, 0, ?3, "
            "1, 2, 3, 2)",
            id, year, stage);
    }
    // The year's games as counted: every player's are read from the kept totals, which lines written by
    // hand join through a recount of their year.
    std::map<std::int64_t, PositionGames> count(std::int64_t year, std::optional<std::int64_t> player) {
        recount_season_totals(db, year);
        return count_position_games(db, year, player);
    }
    // All the figures are zero: a line counts as a game at its position just by being there. An
    // empty position stands for a man who never took the field.
    void bat(std::int64_t game_id, std::int64_t player, const char* position) {
        db.execute(
            "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
            "triples, hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (?1, ?2, 1, 0, ?3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
            "0, 0, 0, 0)",
            game_id, player, position);
    }
    // A seq of 0 makes him the starter and a higher one a reliever; the other figures are fixed at
    // one inning of work.
    void pitch(std::int64_t game_id, std::int64_t player, std::int64_t seq) {
        db.execute(
            "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, "
            "so, hbp, hr) VALUES (?1, ?2, 1, ?3, 3, 3, 12, 0, 0, 0, 0, 0, 0, 0)",
            game_id, player, seq);
    }

    // Members are built in the order they are declared: the save needs the session, and db is a
    // reference obtained from the save. Moving one up would use something not yet built.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
};

TEST_F(PositionGamesTest, CountsBattingLinesByPositionAndPitchingLinesOfTheYear) {
    game(1, 2030);
    game(2, 2030, "cws");  // every stage counts
    game(3, 2030);
    game(4, 2029);
    bat(1, 3, "SS");
    bat(2, 3, "SS");
    bat(3, 3, "2B");
    bat(4, 3, "CF");  // another year
    bat(1, 1, "C");
    pitch(1, 2, 0);
    pitch(2, 2, 1);
    pitch(3, 2, 0);
    pitch(4, 5, 0);

    const auto all = count(2030, std::nullopt);
    ASSERT_EQ(all.size(), 3U);  // player 5 played only in 2029
    const PositionGames& cole = all.at(3);
    ASSERT_EQ(cole.positions.size(), 2U);
    // Copied into a map so that the test doesn't depend on the order of the list. SS has 2, from
    // games 1 and 2, and 2B has 1; the CF line belongs to 2029.
    std::map<P, std::uint32_t> counts;
    for (const PositionCount& c : cole.positions) counts[c.position] = c.count;
    EXPECT_EQ(counts, (std::map<P, std::uint32_t>{{P::SS, 2}, {P::SecondBase, 1}}));
    EXPECT_EQ(cole.appearances, 0);
    EXPECT_EQ(cole.starts, 0);
    const PositionGames& banks = all.at(2);
    EXPECT_TRUE(banks.positions.empty());
    // Games 1 to 3 give three appearances, and two of them have seq 0, so he has two starts.
    EXPECT_EQ(banks.appearances, 3);
    EXPECT_EQ(banks.starts, 2);

    const auto one = count(2030, 1);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one.at(1).positions.size(), 1U);
    // His one line is from 2029. Asked for alone, he gives an empty map and not an entry with
    // zeros.
    EXPECT_TRUE(count(2030, 5).empty());
}

TEST_F(PositionGamesTest, ALineWithoutAFieldingPositionCountsAtNone) {
    game(1, 2030);
    game(2, 2030);
    bat(1, 3, "");  // he pinch hit
    bat(2, 3, "LF");
    bat(1, 4, "");  // only ever pinch ran
    // Runs both ways of asking, for everybody and for player 3 alone, so that they treat the blank
    // position alike.
    for (const std::optional<std::int64_t> player : {std::optional<std::int64_t>(), std::optional<std::int64_t>(3)}) {
        const auto counted = count(2030, player);
        ASSERT_TRUE(counted.contains(3));
        ASSERT_EQ(counted.at(3).positions.size(), 1U);
        EXPECT_EQ(counted.at(3).positions[0].position, P::LF);
        EXPECT_EQ(counted.at(3).positions[0].count, 1U);
        // A player whose only line has no position gets no entry, so callers must look him up with
        // contains or find before using at.
        EXPECT_FALSE(counted.contains(4));
    }
}

TEST_F(PositionGamesTest, AnUnknownPositionInABattingLineDamagesTheSave) {
    game(1, 2030);
    bat(1, 3, "P");
    // The code P isn't a position here; pitchers are SP or RP. A bad code stops the count with an
    // error instead of being skipped like the blank one.
    EXPECT_EQ(test::error_text([&] { count(2030, std::nullopt); }), "save file is damaged: unknown position: P");
}

}  // namespace
}  // namespace bt
