// History, records and player pages through the command interface on the built-in league: every
// history view empty before the first season closes, then filled after two closed seasons.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/new_save.hpp"

namespace bt {
namespace {

// Moves through `advance` until the phase is `phase`, playing the regular season and the postseason
// on the way.
void advance_until(test::NewSave& save, const std::string& phase) {
    // The bound keeps a phase that never comes up from looping forever; after 80 passes the
    // function fails the test instead.
    for (int step = 0; step < 80; ++step) {
        const std::string now = save("game_state").value["phase"];
        if (now == phase) return;
        // Sets the week counter to 6 rather than playing out the recruiting weeks one by one; it
        // is set again on each pass while the phase lasts.
        if (now == "recruiting") save.db().execute("UPDATE game SET recruiting_week = 6");
        // advance is tried first in each phase. A refusal is taken to mean that games are still to
        // be played, so one sim call plays them, by round in the postseason and by phase
        // elsewhere, and the next pass tries advance again.
        Answer moved = save("advance");
        if (moved.ok) continue;
        const char* scope = now == "postseason" ? "round" : "phase";
        // A failed ASSERT returns from this function alone, not from the test, which is why the
        // caller looks at HasFatalFailure after each call.
        ASSERT_TRUE(save("sim", {{"scope", scope}}).ok) << "in " << now << ": " << test::error_of(moved);
    }
    FAIL() << "never reached " << phase;
}

// Uses EXPECT because ASSERT needs a function returning void. A refused command is therefore
// recorded and its error value returned, so the checks after it may fail as well.
OrderedJson ok(test::NewSave& save, const std::string& command, Json args = Json::object()) {
    Answer answer = save(command, std::move(args));
    EXPECT_TRUE(answer.ok) << command << ": " << test::error_of(answer);
    return answer.value;
}

TEST(HistoryAcceptance, TwoClosedSeasonsFillEveryHistoryView) {
    test::NewSave save;
    ASSERT_TRUE(save.choose_program(1).ok);
    db::Connection& db = save.db();
    const auto first = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    const auto conference = db.query_value<std::int64_t>("SELECT conference_id FROM programs WHERE id = 1");
    const std::vector<std::pair<std::string, Json>> views{
        {"program_ledger", Json::object()},      {"conference_history", {{"conferenceId", conference}}},
        {"program_history", {{"programId", 1}}}, {"season_review", Json::object()},
        {"history_timeline", Json::object()},
    };
    // An array with no rows, not null or an error, is the answer before a season has closed.
    for (const auto& [name, args] : views) EXPECT_EQ(ok(save, name, args).dump(), "[]") << name;

    advance_until(save, "postseason_wrap");
    if (::testing::Test::HasFatalFailure()) return;
    // The stop in preseason is needed: the phase is still postseason_wrap here, and asking for
    // postseason_wrap again would return at once with just one season closed.
    advance_until(save, "preseason");
    if (::testing::Test::HasFatalFailure()) return;
    advance_until(save, "postseason_wrap");
    if (::testing::Test::HasFatalFailure()) return;
    const std::int64_t second = first + 1;

    const auto programs = db.query_value<std::int64_t>("SELECT COUNT(*) FROM programs");
    const OrderedJson ledger = ok(save, "program_ledger");
    ASSERT_EQ(static_cast<std::int64_t>(ledger.size()), programs);
    EXPECT_EQ(ledger[0]["seasons"], 2);
    EXPECT_GE(ledger[0]["titles"], 1) << "a champion leads the ledger";

    const OrderedJson conference_years = ok(save, "conference_history", {{"conferenceId", conference}});
    ASSERT_EQ(conference_years.size(), 2U);
    // The years come newest first, so index 0 is the second season.
    EXPECT_EQ(conference_years[0]["year"], second);
    EXPECT_FALSE(conference_years[0]["regular"].is_null());

    const OrderedJson program_years = ok(save, "program_history", {{"programId", 1}});
    ASSERT_EQ(program_years.size(), 2U);
    EXPECT_EQ(program_years[0]["year"], second);
    EXPECT_FALSE(program_years[0]["class_rank"].is_null());
    const OrderedJson review = ok(save, "season_review");
    ASSERT_EQ(static_cast<std::int64_t>(review.size()), programs);
    EXPECT_EQ(review[0]["finish"], "champion");

    const OrderedJson timeline = ok(save, "history_timeline");
    ASSERT_EQ(timeline.size(), 2U);
    for (const auto& year : timeline) {
        EXPECT_FALSE(year["champion"].is_null()) << year["year"];
        EXPECT_FALSE(year["final_series"].is_null()) << year["year"];
        EXPECT_EQ(year["omaha"].size(), 8U) << year["year"];
        ASSERT_FALSE(year["awards"].empty()) << year["year"];
        EXPECT_LE(year["awards"].size(), 3U) << year["year"];
        EXPECT_EQ(year["awards"][0]["kind"], "player_of_year") << year["year"];
        EXPECT_EQ(year["stories"][0]["label"], "National champion") << year["year"];
    }

    const std::vector<Json> spans{
        {{"kind", "season"}, {"year", first}}, {{"kind", "best_seasons"}}, {{"kind", "career"}}};
    const std::vector<Json> scopes{
        {{"kind", "national"}}, {{"kind", "conference"}, {"id", conference}}, {{"kind", "program"}, {"id", 1}}};
    // Three spans by three scopes give nine reads. Each must hold the same 16 batting and 12
    // pitching tables whatever the scope, and the first batting table stops at 10 rows.
    for (const Json& span : spans) {
        for (const Json& scope : scopes) {
            const OrderedJson tables = ok(save, "leaders", {{"span", span}, {"scope", scope}});
            ASSERT_EQ(tables["batting"].size(), 16U);
            ASSERT_EQ(tables["pitching"].size(), 12U);
            EXPECT_FALSE(tables["batting"][0]["rows"].empty()) << span.dump() << scope.dump();
            EXPECT_LE(tables["batting"][0]["rows"].size(), 10U);
        }
    }
    const OrderedJson hits =
        ok(save, "leaderboard",
           {{"span", {{"kind", "career"}}}, {"scope", {{"kind", "national"}}}, {"stat", "H"}, {"pitching", false}});
    // The ranking read through leaderboard goes past the 10 rows that leaders stops at.
    EXPECT_GT(hits["batting"][0]["rows"].size(), 10U);

    const OrderedJson meta = ok(save, "records_meta");
    // Newest first again: a first year of 2030 gives [2031,2030].
    EXPECT_EQ(meta["years"].dump(), fmt::format("[{},{}]", second, first));
    EXPECT_EQ(meta["award_years"].dump(), fmt::format("[{},{}]", second, first));
    EXPECT_EQ(static_cast<std::int64_t>(meta["programs"].size()), programs);

    // A senior who played both seasons at one program, and his OVR across them.
    const auto senior = db.query_value<std::int64_t>(
        "SELECT s.player_id FROM player_seasons s JOIN players p ON p.id = s.player_id WHERE p.hs_class = ?1 "
        "AND p.status = 'rostered' GROUP BY s.player_id HAVING COUNT(DISTINCT s.year) = 2 AND COUNT(*) = 2 "
        "ORDER BY s.player_id LIMIT 1",
        first - 3);
    // The class asked for is three years before the first season: if that is 2030, class 2027 is a
    // junior in 2030 and a senior in 2031. Two rows over two distinct years mean one row per year,
    // which leaves out a player with two rows in one season.
    const OrderedJson page = ok(save, "player_profile", {{"playerId", senior}});
    EXPECT_EQ(page["status"], "rostered");
    EXPECT_EQ(page["class"], "SR");
    ASSERT_EQ(page["seasons"].size(), 2U);
    // A player's seasons run oldest first, the reverse of the conference and program histories
    // above.
    EXPECT_EQ(page["seasons"][0]["class"], "JR");
    EXPECT_EQ(page["seasons"][1]["class"], "SR");
    // The yearly development step does not store its rows yet: one row of his first offseason, as it
    // will store it, stands in for it when there is none.
    db.execute(
        "INSERT INTO development (player_id, year, ovr_before, ovr_after, ratings_before, ratings_after) "
        "SELECT ?1, ?2, 48, 51, '{}', '{}' WHERE NOT EXISTS (SELECT 1 FROM development WHERE player_id = ?1)",
        senior, first);
    // Counted after the insert, so there is at least one row. The history has one entry more than
    // there are rows: a single offseason of 48 before and 51 after makes two entries.
    const auto rows = db.query_value<std::int64_t>("SELECT COUNT(*) FROM development WHERE player_id = ?1", senior);
    EXPECT_EQ(static_cast<std::int64_t>(ok(save, "player_history", {{"playerId", senior}}).size()), rows + 1);
    EXPECT_EQ(static_cast<std::int64_t>(ok(save, "player_profile", {{"playerId", senior}})["rating_history"].size()),
              rows + 1);
}

}  // namespace
}  // namespace bt
