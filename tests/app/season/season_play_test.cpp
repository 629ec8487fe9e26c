// The sim and play_next_game commands' refusals, the stretch each scope plays, and the user's mark
// on a game he will manage, on the small test world.

#include <gtest/gtest.h>

#include "app/game/game_row.hpp"
#include "app/season/managed_game.hpp"
#include "app/season/season_play.hpp"
#include "support/app_error.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Checks when simulating or managing a game is refused, which refusal wins when several apply, and
// how far each scope plays. The fixture writes the phase, the user's program, games and live games
// straight into the tables, so a test can build states without playing up to them. The sim and
// play_next_game commands go through test::call, while scope_last_day and mark_game_managed are
// called directly. Case tables share one save, so each pass rewrites the state its case depends
// on.
struct SeasonPlay : test::SaveFixture {
    void set_phase(std::string_view phase) { db.execute("UPDATE game SET phase = ?1 WHERE id = 1", phase); }
    void set_user(std::int64_t program) { db.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", program); }

    // A played game is stored as a 3 to 1 home win; otherwise both run columns stay NULL, which is
    // what marks a game as unplayed. Returns the new game's id.
    std::int64_t insert_game(std::int64_t year, std::int32_t day, std::int64_t home, std::int64_t away,
                             bool played = false) {
        db.execute(
            "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs) "
            "VALUES (?1, ?2, 'regular', ?3, ?4, ?5, ?6)",
            year, day, home, away, played ? std::optional<int>(3) : std::nullopt,
            played ? std::optional<int>(1) : std::nullopt);
        return db.last_insert_rowid();
    }
    void start_live(std::int64_t game) {
        db.execute("INSERT INTO live_games (game_id, user_side, sides, actions) VALUES (?1, 0, '[]', '[]')", game);
    }
};

TEST(SimScope, LastDayOfEachScope) {
    struct Case {
        SimScope scope;
        Phase phase;
        std::int32_t next_day;
        std::int32_t last_day;
    };
    // Regular season weeks are fixed blocks of seven days counted from day 0, so day 12 ends its
    // week on 13 and day 14 starts one that ends on 20. A postseason week instead runs seven days
    // from the next game day: 101 to 107, where fixed blocks would end on 104. Round and phase
    // have no last day.
    const Case cases[] = {
        {SimScope::Day, Phase::RegularSeason, 12, 12},        {SimScope::Week, Phase::RegularSeason, 12, 13},
        {SimScope::Week, Phase::RegularSeason, 14, 20},       {SimScope::Week, Phase::RegularSeason, 0, 6},
        {SimScope::Week, Phase::Postseason, 101, 107},        {SimScope::Day, Phase::Postseason, 101, 101},
        {SimScope::Round, Phase::Postseason, 99, kNoLastDay}, {SimScope::Phase, Phase::RegularSeason, 3, kNoLastDay},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scope_last_day(c.scope, c.phase, c.next_day), c.last_day)
            << to_text(c.scope) << " from day " << c.next_day;
    }
}

TEST_F(SeasonPlay, SimRefusesInOrder) {
    struct Case {
        const char* phase;
        bool live;
        const char* scope;
        std::string answer;
    };
    // The first case breaks two rules at once, a live game and a phase without games, and the live
    // game is answered first. The second asks for a round in the preseason, and the phase is
    // answered before the scope.
    const Case cases[] = {
        {"preseason", true, "phase", "today's game comes first"},
        {"preseason", false, "round", "there are no games to play in this phase"},
        {"postseason_wrap", false, "day", "there are no games to play in this phase"},
        {"regular_season", false, "round", "sim this round is only available in the postseason"},
    };
    // Gives the sims a game they could play, so the count of played games at the end means
    // something.
    const std::int64_t game = insert_game(2030, 3, 1, 2);
    for (const Case& c : cases) {
        set_phase(c.phase);
        // The first case leaves a live game behind, which would otherwise answer for the later
        // cases too.
        db.execute("DELETE FROM live_games");
        if (c.live) start_live(game);
        EXPECT_EQ(test::error_of(test::call(ctx, "sim", {{"scope", c.scope}})), c.answer) << c.phase << " " << c.scope;
    }
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL"), 0);
}

TEST_F(SeasonPlay, SimRefusesAnUnknownScope) {
    const std::string answer = test::error_of(test::call(ctx, "sim", {{"scope", "month"}}));
    // rfind with position 0 tests only how the message begins, leaving its remaining text free to
    // change.
    EXPECT_EQ(answer.rfind("invalid args `scope` for command `sim`: unknown variant `month`", 0), 0U) << answer;
}

TEST_F(SeasonPlay, SimWaitsForTheUsersManagedGameOfTheNextDay) {
    set_phase("regular_season");
    set_user(1);
    // The user's program is the away side here, and no live game exists: the managed mark alone is
    // enough to hold back the sim.
    const std::int64_t game = insert_game(2030, 3, 2, 1);
    db.execute("UPDATE games SET managed = 1 WHERE id = ?1", game);
    EXPECT_EQ(test::error_of(test::call(ctx, "sim", {{"scope", "day"}})), "today's game comes first");
}

// Having no unplayed game is not an error: the command answers the game state, with a null
// next_day.
TEST_F(SeasonPlay, SimWithNothingLeftToPlayAnswersTheState) {
    set_phase("postseason");
    insert_game(2030, 3, 1, 2, true);
    const Answer answer = test::call(ctx, "sim", {{"scope", "round"}});
    ASSERT_TRUE(answer.ok) << answer.value;
    EXPECT_EQ(answer.value["phase"], "postseason");
    EXPECT_TRUE(answer.value["next_day"].is_null());
}

TEST_F(SeasonPlay, PlayNextGameRefusals) {
    struct Case {
        const char* phase;
        std::optional<std::int64_t> user;
        std::string answer;
    };
    const Case cases[] = {
        {"recruiting", 1, "there are no games to play in this phase"},
        {"regular_season", std::nullopt, "no game on your schedule"},
        {"regular_season", 3, "no game on your schedule"},  // none left on the program's schedule
    };
    insert_game(2030, 3, 2, 1, true);
    // Program 1 still has this game to play, so in the first case only the phase can be the reason
    // for refusal. It also shows that a game left for other programs does not count for program 3.
    insert_game(2030, 4, 2, 1);
    for (const Case& c : cases) {
        set_phase(c.phase);
        db.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", c.user);
        EXPECT_EQ(test::error_of(test::call(ctx, "play_next_game")), c.answer) << c.phase;
    }
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE managed = 1"), 0);
}

TEST_F(SeasonPlay, MarkingAGameRefusesInOrder) {
    const std::int64_t played = insert_game(2030, 2, 1, 2, true);
    // Never played, but from the year before the save's own, and it gets the same answer as a
    // played game.
    const std::int64_t last_year = insert_game(2029, 5, 1, 2);
    const std::int64_t others = insert_game(2030, 5, 2, 3);
    const std::int64_t mine = insert_game(2030, 6, 2, 1);
    struct Case {
        std::optional<std::int64_t> user;
        std::int64_t game;
        bool on;
        std::string answer;
    };
    // The first case uses a game that is already live, so the missing program is shown to come
    // before the live check. The last one clears the mark instead of setting it, and the live game
    // refuses that as well.
    const Case cases[] = {
        {std::nullopt, mine, true, "choose a program first"},
        {1, played, true, "that game has been played"},
        {1, last_year, true, "that game has been played"},
        {1, 9999, true, "no such game"},
        {1, others, true, "that isn't your game"},
        {1, mine, false, "the game is under way"},
    };
    start_live(mine);
    for (const Case& c : cases) {
        db.execute("UPDATE game SET user_program_id = ?1 WHERE id = 1", c.user);
        // Loaded again in each pass so that the row carries the user's program just written.
        const GameRow row = load_game_row(db);
        EXPECT_EQ(test::error_text([&] { mark_game_managed(db, row, c.game, c.on); }), c.answer) << "game " << c.game;
    }
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM games WHERE managed = 1"), 0);
}

TEST_F(SeasonPlay, MarkingSetsAndClearsTheMark) {
    set_user(1);
    const std::int64_t mine = insert_game(2030, 6, 1, 2);
    auto managed = [&] { return db.query_value<bool>("SELECT managed FROM games WHERE id = ?1", mine); };
    // Each value is given twice in a row, so repeating a mark or a clearing must be harmless, and
    // the last step marks a game that had been cleared.
    for (const bool on : {true, true, false, false, true}) {
        mark_game_managed(db, load_game_row(db), mine, on);
        EXPECT_EQ(managed(), on);
    }
}

}  // namespace
}  // namespace bt
