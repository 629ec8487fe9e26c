// The answers of the main screens' reads (the list the screen-reads benchmark times) through a seeded
// save's first year, pinned against a checked-in snapshot of their fingerprints, so that making a read
// faster cannot change a byte of what it answers: in the middle of the regular season, at its end,
// after the postseason, at the season's wrap, in recruiting's first week, in its signing week and once
// signing is finished. A read no screen makes in a state is left out there; a refusal is pinned like
// an answer. The reads of the leaders, Mount Rushmore and the history, whose answers grow with the
// closed seasons, are left to the tests of the history they read.
//
// An answer that changes on purpose: rerun with BT_UPDATE_SNAPSHOTS=1 to rewrite the snapshot, and say
// why in the commit.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game/save_readers.hpp"
#include "bench/screen_reads.hpp"
#include "support/answer_snapshot.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

const std::filesystem::path kSnapshot =
    std::filesystem::path(BT_TESTS_DIR) / "app" / "command" / "first_year_answers.snapshot";

// Reads whose answers grow with the closed seasons, pinned by the tests of the history they read.
const std::set<std::string> kHistoryReads = {
    "leaders",        "leaderboard",      "rushmore",        "rushmore_candidates", "rushmore_carvings",
    "season_preview", "history_timeline", "program_history", "conference_history",  "program_ledger",
    "records_meta",
};

struct FirstYearAnswers : ::testing::Test {
    test::NewSave save;
    db::Connection& db = save.db();
    static constexpr std::int64_t kUserProgram = 12;
    std::string lines;

    void run(const char* command, Json args = Json::object()) {
        const Answer answer = save(command, std::move(args));
        ASSERT_TRUE(answer.ok) << command << ": " << answer.value.dump();
    }

    // One line per read: the state, the read, its arguments, then the answer's length and fingerprint.
    void record_reads(const std::string& state) {
        for (const bench::ScreenRead& read : bench::screen_reads()) {
            if (kHistoryReads.contains(read.command)) continue;
            bench::ReadState read_state = bench::read_state(save.harness.ctx, db);
            const std::optional<Json> args = read.arguments(read_state);
            if (!args) continue;
            const Answer answer = save(read.command, *args);
            const std::string text = (answer.ok ? "ok " : "error ") + answer.value.dump();
            lines +=
                fmt::format("{} {} {} {} {}\n", state, read.name, args->dump(), text.size(), test::fingerprint(text));
        }
    }

    void advance_into(const std::string& phase) {
        const Answer answer = save("advance");
        ASSERT_TRUE(answer.ok) << answer.value.dump();
        ASSERT_EQ(answer.value["phase"], phase);
    }
};

TEST_F(FirstYearAnswers, MatchTheSnapshot) {
    ASSERT_TRUE(save.choose_program(kUserProgram).ok);
    const auto year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    record_reads("preseason");
    advance_into("regular_season");
    for (int week = 0; week < 4; ++week) run("sim", {{"scope", "week"}});
    record_reads("mid");
    run("sim", {{"scope", "phase"}});
    record_reads("end");
    advance_into("postseason");
    for (int round = 0; round < 20 && !load_champion_id(db, year); ++round) run("sim", {{"scope", "round"}});
    ASSERT_TRUE(load_champion_id(db, year));
    record_reads("postseason");
    advance_into("postseason_wrap");
    record_reads("wrap");
    advance_into("program_investment");
    advance_into("roster_attrition");
    advance_into("recruiting");
    record_reads("recruiting-1");
    for (int week = 1; week <= 4; ++week) {
        run("auto_recruit_week");
        run("end_recruiting_week");
    }
    record_reads("recruiting-5");
    run("finish_signing");
    record_reads("signed");
    advance_into("class_rankings");
    record_reads("class_rankings");

    EXPECT_EQ(lines, test::snapshot_file(kSnapshot, lines))
        << "rerun with BT_UPDATE_SNAPSHOTS=1 to rewrite " << kSnapshot;
}

}  // namespace
}  // namespace bt
