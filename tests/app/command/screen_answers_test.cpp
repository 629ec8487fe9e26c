// The answers of every read a screen makes during a season, on one seeded save,
// pinned against a checked-in fixture of their canonical JSON
// (tests/support/answer_snapshot.hpp): a change to how an answer is computed
// must not change a byte of it. The save is read twice: two weeks into the
// regular season (with an earlier year in the season archive, so that readers
// which also see closed years are covered) and after the postseason.
//
// An answer that changes on purpose: rerun with BT_UPDATE_SNAPSHOTS=1 to
// rewrite the fixture, and say why in the commit.

#include <gtest/gtest.h>

#include <string>

#include "app/db/transaction.hpp"
#include "app/game/save_readers.hpp"
#include "app/history/season_archive.hpp"
#include "support/answer_snapshot.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

const std::filesystem::path kSnapshot =
    std::filesystem::path(BT_TESTS_DIR) / "app" / "command" / "screen_answers.fixture";

struct ScreenAnswers : ::testing::Test {
    test::NewSave save;
    db::Connection& db = save.db();
    std::int64_t year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    static constexpr std::int64_t kUserProgram = 12;
    std::vector<test::SnapshotAnswer> answers;

    void run(const char* command, Json args = Json::object()) {
        ASSERT_TRUE(save(command, std::move(args)).ok) << command;
    }

    // One answer per read, labelled with the state, the command and its arguments
    // (an error answers its text, which is pinned the same way).
    void record(const std::string& state, const std::string& command, Json args = Json::object()) {
        const std::string shown_args = args.dump();
        Answer answer = save(command, std::move(args));
        answers.push_back({fmt::format("{} {} {}", state, command, shown_args), answer.ok, std::move(answer.value)});
    }

    void record_reads(const std::string& state) {
        const auto week = db.query_value<std::int64_t>(
            "SELECT COALESCE(MAX(day), 0) / 7 + 1 FROM games WHERE year = ?1 AND "
            "stage = 'regular' AND home_runs "
            "IS NOT NULL",
            year);
        const auto first_game =
            db.query_value<std::int64_t>("SELECT MIN(id) FROM games WHERE year = ?1 AND home_runs IS NOT NULL", year);
        const auto last_game =
            db.query_value<std::int64_t>("SELECT MAX(id) FROM games WHERE year = ?1 AND home_runs IS NOT NULL", year);
        record(state, "game_state");
        record(state, "player_ratings");
        record(state, "position_board");
        record(state, "lineup");
        record(state, "standings");
        record(state, "brackets");
        for (const std::int64_t program : {kUserProgram, std::int64_t{1}, std::int64_t{200}}) {
            record(state, "roster", {{"programId", program}});
            record(state, "schedule", {{"programId", program}});
            record(state, "team_stats", {{"programId", program}});
            record(state, "team_ranks", {{"programId", program}});
            record(state, "home_week", {{"programId", program}});
        }
        for (const std::int64_t game : {first_game, last_game}) record(state, "box_score", {{"gameId", game}});
        for (const std::int64_t w : {std::int64_t{1}, week - 1, week}) {
            record(state, "national_games", {{"week", w}});
            record(state, "week_notes", {{"week", w}});
            record(state, "rpi_moves", {{"week", w}});
        }
    }
};

TEST_F(ScreenAnswers, MatchTheSnapshot) {
    ASSERT_TRUE(save.choose_program(kUserProgram).ok);
    run("advance");
    run("sim", {{"scope", "week"}});
    run("sim", {{"scope", "week"}});
    // The open year's sums filed as a closed year before it, as if a season had
    // been played.
    {
        db::Transaction tx(db);
        archive_player_seasons(db, year);
        db.execute("UPDATE player_seasons SET year = year - 1 WHERE year = ?1", year);
        db.execute("UPDATE player_fielding SET year = year - 1 WHERE year = ?1", year);
        tx.commit();
    }
    record_reads("week2");

    run("sim", {{"scope", "phase"}});
    run("advance");
    for (int round = 0; round < 20 && !load_champion_id(db, year); ++round) run("sim", {{"scope", "round"}});
    ASSERT_TRUE(load_champion_id(db, year));
    record_reads("postseason");

    test::expect_answers_match(answers, kSnapshot);
}

}  // namespace
}  // namespace bt
