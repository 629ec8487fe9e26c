// The award and Mount Rushmore reads on one seeded save, pinned against a
// checked-in fixture of their canonical JSON
// (tests/support/answer_snapshot.hpp): a change to how they are computed must
// not change a byte of what they answer. The save plays two seasons; the reads
// are taken after the first closes, two weeks into the second (an open year
// beside a closed one) and after the second closes. The mountains the season
// close carves are pinned the same way, and so is every mountain carved anew
// from empty tables.
//
// An answer that changes on purpose: rerun with BT_UPDATE_SNAPSHOTS=1 to
// rewrite the fixture, and say why in the commit.

#include <gtest/gtest.h>

#include <string>

#include "app/awards/rushmore_store.hpp"
#include "app/db/transaction.hpp"
#include "season_steps.hpp"
#include "support/answer_snapshot.hpp"
#include "support/new_save.hpp"

namespace bt {
namespace {

const std::filesystem::path kSnapshot =
    std::filesystem::path(BT_TESTS_DIR) / "app" / "awards" / "awards_answers.fixture";

// The two tables the carving writes, in stored order.
constexpr const char* kCarvedRows =
    "SELECT scope || ' ' || scope_id || ' ' || player_id || ' ' || year || ' ' "
    "|| IFNULL(picked_by, '-') "
    "FROM rushmore_faces ORDER BY scope, scope_id, player_id";
constexpr const char* kEventRows =
    "SELECT year || ' ' || scope || ' ' || scope_id || ' ' || player_id || ' ' "
    "|| IFNULL(replaced_id, '-') || ' ' "
    "|| IFNULL(picked_by, '-') FROM rushmore_events ORDER BY rowid";

struct AwardsAnswers : ::testing::Test {
    test::NewSave save;
    db::Connection& db = save.db();
    std::vector<test::SnapshotAnswer> answers;

    // One answer per read, labelled with the state, the command and its arguments
    // (an error answers its text, which is pinned the same way).
    void record(const std::string& state, const std::string& command, Json args = Json::object()) {
        const std::string shown_args = args.dump();
        Answer answer = save(command, std::move(args));
        answers.push_back({fmt::format("{} {} {}", state, command, shown_args), answer.ok, std::move(answer.value)});
    }

    // The rows of a query as a list of their texts, labelled with the state and
    // what they are.
    void record_rows(const std::string& state, const std::string& what, const char* sql) {
        json::OrderedJson rows = json::OrderedJson::array();
        for (const auto& row : db.query(sql)) rows.push_back(row.get<std::string>(0));
        answers.push_back({fmt::format("{} {}", state, what), true, std::move(rows)});
    }

    void record_reads(const std::string& state, std::int64_t year) {
        const auto conference = db.query_value<std::int64_t>("SELECT conference_id FROM programs WHERE id = 1");
        record(state, "rushmore", {{"scope", {{"kind", "national"}}}});
        record(state, "rushmore", {{"scope", {{"kind", "conference"}, {"id", conference}}}});
        for (const std::int64_t program : {std::int64_t{1}, std::int64_t{200}})
            record(state, "rushmore", {{"scope", {{"kind", "program"}, {"id", program}}}});
        record(state, "rushmore_candidates");
        record(state, "rushmore_carvings", {{"year", year}});
        record(state, "award_ceremony", {{"year", year}});
        record(state, "awards", {{"year", year}});
        // The honours of the program of the year's first award (program 1 may have
        // none).
        const auto honoured = db.query_value<std::optional<std::int64_t>>(
            "SELECT program_id FROM awards WHERE year = ?1 ORDER BY rowid LIMIT 1", year);
        record(state, "program_honors", {{"programId", honoured.value_or(1)}});
        record_rows(state, "faces", kCarvedRows);
        record_rows(state, "events", kEventRows);
    }

    // Every mountain carved anew for `year` from empty tables, then the tables as
    // they were.
    void record_fresh_carving(const std::string& state, std::int64_t year) {
        db::Transaction tx(db);
        db.execute("DELETE FROM rushmore_faces");
        db.execute("DELETE FROM rushmore_events");
        update_rushmore(db, year);
        record_rows(state, "carved-faces", kCarvedRows);
        record_rows(state, "carved-events", kEventRows);
    }
};

TEST_F(AwardsAnswers, MatchTheSnapshot) {
    ASSERT_TRUE(save.choose_program(1).ok);
    const std::int64_t first = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");

    test::close_season(save, first);
    if (HasFatalFailure()) return;
    record_reads("first-closed", first);
    test::finish_year(save);
    if (HasFatalFailure()) return;

    test::advance_to(save, "regular_season");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(save("sim", {{"scope", "week"}}).ok);
    ASSERT_TRUE(save("sim", {{"scope", "week"}}).ok);
    record_reads("second-open", first);
    test::close_season(save, first + 1);
    if (HasFatalFailure()) return;
    record_reads("second-closed", first + 1);
    record_fresh_carving("second-closed", first + 1);

    test::expect_answers_match(answers, kSnapshot);
}

}  // namespace
}  // namespace bt
