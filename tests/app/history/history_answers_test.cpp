// The answers of the reads that look back over the save's history (the records book, the mountains,
// the history views, the player pages, the season preview and the program pages), on one seeded save
// with closed seasons behind its open one, pinned against a checked-in snapshot of their fingerprints: a
// change to how they are computed must not change a byte of them.
//
// The closed seasons are made, not played: two weeks of the season are played, their games filed four
// times over as the year before (so its players have a season's worth of numbers) and closed as the
// season close closes a year, and that year copied three times further back (tests/support/
// closed_seasons.hpp). The reads run then, and the leaders and mountains again a week later.
//
// An answer that changes on purpose: rerun with BT_UPDATE_SNAPSHOTS=1 to rewrite the snapshot, and say
// why in the commit.

#include <gtest/gtest.h>

#include <string>

#include "support/answer_snapshot.hpp"
#include "support/closed_seasons.hpp"
#include "support/new_save.hpp"
#include "support/tests_folder.hpp"

namespace bt {
namespace {

const std::filesystem::path kSnapshot = test::tests_folder() / "app" / "history" / "history_answers.snapshot";

constexpr std::int64_t kUserProgram = 12;
constexpr std::int64_t kOtherProgram = 1;
constexpr int kFilings = 4;
constexpr int kCopiedYears = 3;

struct HistoryAnswers : ::testing::Test {
    test::NewSave save;
    std::int64_t year = 0;
    std::string lines;

    void run(const char* command, Json args = Json::object()) {
        const Answer answer = save(command, std::move(args));
        ASSERT_TRUE(answer.ok) << command << ": " << answer.value.dump();
    }

    // One line per read: the state, the command, its arguments, then the answer's length and fingerprint
    // (an error answers its text, which is pinned the same way).
    void record(const std::string& state, const std::string& command, Json args = Json::object()) {
        const std::string shown_args = args.dump();
        const Answer answer = save(command, std::move(args));
        const std::string text = (answer.ok ? "ok " : "error ") + answer.value.dump();
        lines += fmt::format("{} {} {} {} {}\n", state, command, shown_args, text.size(), test::fingerprint(text));
    }

    std::int64_t value(const std::string& sql) { return save.db().query_value<std::int64_t>(sql, year); }

    // The achievements unlocked, by id (when they were unlocked is the clock's).
    void record_unlocked(const std::string& state) {
        const Answer answer = save("achievements");
        ASSERT_TRUE(answer.ok);
        std::string ids;
        for (const auto& entry : answer.value) {
            if (!entry["unlocked"].is_null()) ids += " " + entry["id"].get<std::string>();
        }
        lines += fmt::format("{} achievements unlocked:{}\n", state, ids);
    }

    Json scope(const char* kind, std::int64_t id = 0) {
        return std::string(kind) == "national" ? Json{{"kind", kind}} : Json{{"kind", kind}, {"id", id}};
    }

    std::vector<Json> scopes() {
        const std::int64_t conference = value("SELECT conference_id FROM programs WHERE id = 12 AND ?1 IS NOT NULL");
        return {scope("national"), scope("conference", conference), scope("program", kUserProgram),
                scope("program", kOtherProgram)};
    }

    void record_leaders(const std::string& state, const std::vector<Json>& spans) {
        for (const Json& span : spans) {
            for (const Json& where : scopes()) record(state, "leaders", {{"span", span}, {"scope", where}});
        }
    }

    // The whole ranking of a counting, a rate and a fielding statistic, and of two pitching ones.
    void record_leaderboards(const std::string& state, const std::vector<Json>& spans) {
        const std::pair<const char*, bool> stats[] = {
            {"HR", false}, {"AVG", false}, {"Fld", false}, {"ERA", true}, {"WAR", true}};
        for (const Json& span : spans) {
            for (const auto& [stat, pitching] : stats) {
                for (const Json& where : {scope("national"), scope("program", kUserProgram)}) {
                    record(state, "leaderboard",
                           {{"span", span}, {"scope", where}, {"stat", stat}, {"pitching", pitching}});
                }
            }
        }
    }

    void record_reads(const std::string& state) {
        const std::int64_t conference = value("SELECT conference_id FROM programs WHERE id = 12 AND ?1 IS NOT NULL");
        record_leaders(state, {{{"kind", "season"}, {"year", year}},
                               {{"kind", "season"}, {"year", year - 1}},
                               {{"kind", "season"}, {"year", year - 3}},
                               {{"kind", "best_seasons"}},
                               {{"kind", "career"}}});
        record_leaderboards(state,
                            {{{"kind", "season"}, {"year", year}}, {{"kind", "best_seasons"}}, {{"kind", "career"}}});
        for (const Json& where : scopes()) record(state, "rushmore", {{"scope", where}});
        record(state, "rushmore_candidates");
        for (const std::int64_t y : {year - 1, year - 2, year - 4}) {
            record(state, "rushmore_carvings", {{"year", y}});
            record(state, "awards", {{"year", y}});
            record(state, "award_ceremony", {{"year", y}});
        }
        record(state, "records_meta");
        record(state, "history_timeline");
        record(state, "program_ledger");
        record(state, "conference_history", {{"conferenceId", conference}});
        record(state, "season_review");
        record(state, "season_preview");
        record(state, "coaching_career");
        record_unlocked(state);
        for (const std::int64_t program : {kUserProgram, kOtherProgram}) {
            record(state, "program_history", {{"programId", program}});
            record(state, "program_honors", {{"programId", program}});
            record(state, "development_report", {{"programId", program}});
            record(state, "roster", {{"programId", program}});
            record(state, "program_preview", {{"programId", program}});
            record(state, "hometown_map", {{"programId", program}});
        }
        record(state, "position_board");
        // A player of the open season with closed ones before it, the national mountain's first face and
        // the career home-run leader.
        const std::int64_t current = value(
            "SELECT player_id FROM player_seasons WHERE year = ?1 - 1 AND program_id = 12 ORDER BY pa DESC, "
            "player_id LIMIT 1");
        const std::int64_t face =
            value("SELECT COALESCE(MIN(player_id), 0) FROM rushmore_faces WHERE scope = 'national' AND ?1 IS NOT NULL");
        const std::int64_t slugger = value(
            "SELECT player_id FROM player_seasons WHERE ?1 IS NOT NULL GROUP BY player_id ORDER BY SUM(hr) DESC, "
            "player_id LIMIT 1");
        for (const std::int64_t player : {current, face, slugger}) {
            record(state, "player_profile", {{"playerId", player}});
            record(state, "player_history", {{"playerId", player}});
        }
    }
};

TEST_F(HistoryAnswers, MatchTheSnapshot) {
    ASSERT_TRUE(save.choose_program(kUserProgram).ok);
    run("advance");
    year = save.db().query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    run("sim", {{"scope", "week"}});
    run("sim", {{"scope", "week"}});
    test::close_played_weeks_as_year_before(save.db(), year, kFilings, kUserProgram);
    test::write_closed_seasons(save.db(), {year - 1, kCopiedYears, 1});
    // Opened again as a player would find it.
    run("close_save");
    run("open_save", {{"id", save.id}});
    record_reads("history");

    run("sim", {{"scope", "week"}});
    record_leaders("week3", {{{"kind", "season"}, {"year", year}}, {{"kind", "career"}}});
    for (const Json& where : scopes()) record("week3", "rushmore", {{"scope", where}});
    record_unlocked("week3");

    EXPECT_EQ(lines, test::snapshot_file(kSnapshot, lines))
        << "rerun with BT_UPDATE_SNAPSHOTS=1 to rewrite " << kSnapshot;
}

}  // namespace
}  // namespace bt
