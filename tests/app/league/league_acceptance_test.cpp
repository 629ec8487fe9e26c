// The league through the command interface: a new save plays its first season, realigns in the
// offseason with a new conference of four, meets the next year's schedule built from the new map,
// swaps a non-conference series in the preseason and reads the conference summary after the season.

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt {
namespace {

// A failed ASSERT leaves this helper but not its caller, so a test goes on after a wrong phase.
// The first check keeps the phase from being read out of a failed answer.
void expect_phase(const Answer& answer, const std::string& phase) {
    ASSERT_TRUE(answer.ok) << "into " << phase << ": " << test::error_of(answer);
    ASSERT_EQ(answer.value["phase"], phase);
}

// From the preseason through the postseason to postseason_wrap.
void play_season(test::NewSave& save) {
    // The save must be in the preseason here, as this first advance is expected to open the
    // regular season.
    expect_phase(save("advance"), "regular_season");
    ASSERT_TRUE(save("sim", {{"scope", "phase"}}).ok);
    expect_phase(save("advance"), "postseason");
    // Each pass tries to advance first and plays a round only when that is refused. A postseason
    // of five rounds therefore takes five refused passes and ends on the sixth; the bound of 40
    // turns a postseason that never ends into a failure instead of a hang.
    for (int round = 0; round < 40; ++round) {
        const Answer answer = save("advance");
        if (answer.ok) {
            ASSERT_EQ(answer.value["phase"], "postseason_wrap");
            return;
        }
        const Answer sim = save("sim", {{"scope", "round"}});
        ASSERT_TRUE(sim.ok) << test::error_of(sim);
    }
    FAIL() << "the postseason did not end";
}

TEST(LeagueAcceptance, ARealignedLeaguePlaysItsNextSeason) {
    test::NewSave save;
    db::Connection& db = save.db();
    const auto count = [&](const std::string& sql) { return db.query_value<std::int64_t>(sql); };
    const std::int64_t year = count("SELECT year FROM game WHERE id = 1");
    ASSERT_TRUE(save.choose_program(1).ok);
    // A new save is still before its first season, so the phase refuses the call, whatever the
    // list holds.
    EXPECT_EQ(test::error_of(save("realign", {{"conferences", Json::array()}})),
              "the league can change in the offseason");
    play_season(save);

    // The four least prestigious programs of the largest conference form a new one.
    const OrderedJson league = test::result_of(save.harness.ctx, "league");
    // Also catches a first season that stopped early, since a fatal failure inside play_season
    // does not end this test.
    ASSERT_EQ(league["editable"], true);
    const auto largest =
        std::max_element(league["conferences"].begin(), league["conferences"].end(),
                         [](const auto& a, const auto& b) { return a["members"].size() < b["members"].size(); });
    // With at least 8 members, at least four stay behind when four leave.
    ASSERT_GE((*largest)["members"].size(), 8u);
    Json edits = Json::array();
    std::set<std::int64_t> moved;
    for (const auto& conference : league["conferences"]) {
        Json members = Json::array();
        const auto& list = conference["members"];
        // The tail of the list moves, which relies on members being listed by falling prestige.
        // With 12 members, indexes 0 to 7 stay and 8 to 11 go to the new conference.
        const std::size_t keep = conference["id"] == (*largest)["id"] ? list.size() - 4 : list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::int64_t id = list[i]["program_id"];
            if (i < keep) {
                members.push_back(id);
            } else {
                moved.insert(id);
            }
        }
        // Conferences that do not change are sent too, with their full member lists, so the edit
        // describes the whole league.
        edits.push_back({{"id", conference["id"]},
                         {"abbrev", conference["abbrev"]},
                         {"name", conference["name"]},
                         {"members", members}});
    }
    Json fresh = Json::array();
    for (const std::int64_t id : moved) fresh.push_back(id);
    // The entry has no id, unlike the existing conferences; its id is looked up by abbreviation
    // after the call.
    edits.push_back({{"abbrev", "NEW"}, {"name", "New Conference"}, {"members", fresh}});
    const OrderedJson realigned = test::result_of(save.harness.ctx, "realign", {{"conferences", edits}});
    const std::int64_t new_id = count("SELECT id FROM conferences WHERE abbrev = 'NEW'");
    EXPECT_EQ(count("SELECT COUNT(*) FROM programs WHERE conference_id = " + std::to_string(new_id)), 4);
    EXPECT_EQ(realigned["conferences"].size(), league["conferences"].size() + 1);

    for (const char* phase : {"program_investment", "roster_attrition", "recruiting"}) {
        expect_phase(save("advance"), phase);
    }
    // Sets the week directly instead of playing the recruiting weeks, so that the next advance can
    // reach class_rankings.
    db.execute("UPDATE game SET recruiting_week = 6");
    for (const char* phase : {"class_rankings", "development", "preseason"}) expect_phase(save("advance"), phase);

    // The next year's conference games of the four are among themselves.
    const std::string next = std::to_string(year + 1);
    const std::string members = "(SELECT id FROM programs WHERE conference_id = " + std::to_string(new_id) + ")";
    // Without this count above zero, the check for mixed games below would also pass on a schedule
    // that gave the four no conference games.
    EXPECT_GT(count("SELECT COUNT(*) FROM games WHERE conference = 1 AND stage = 'regular' AND year = " + next +
                    " AND home_id IN " + members),
              0);
    // The <> compares two membership tests, so it counts games with exactly one side in the new
    // conference.
    EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE conference = 1 AND stage = 'regular' AND year = " + next +
                    " AND ((home_id IN " + members + ") <> (away_id IN " + members + "))"),
              0);

    // A non-conference weekend series of the user traded for the nearest option.
    const OrderedJson slate = test::result_of(save.harness.ctx, "swap_slate");
    bool swapped = false;
    for (const auto& entry : slate) {
        if (entry["conference"] || entry["midweek"]) continue;
        const OrderedJson options = test::result_of(save.harness.ctx, "swap_options", {{"gameId", entry["game_id"]}});
        // A series without options is no failure; the search moves on to the next weekend.
        if (options["options"].empty()) continue;
        const std::int64_t chosen = options["options"][0]["program_id"];
        const OrderedJson after =
            test::result_of(save.harness.ctx, "swap_opponent", {{"gameId", entry["game_id"]}, {"programId", chosen}});
        // The swap keeps the game id, so the changed series can be found under the id it had
        // before.
        const auto same =
            std::find_if(after.begin(), after.end(), [&](const auto& e) { return e["game_id"] == entry["game_id"]; });
        ASSERT_NE(same, after.end());
        EXPECT_EQ((*same)["opponent"]["program_id"], chosen);
        EXPECT_EQ((*same)["games"], entry["games"]);
        swapped = true;
        // One swap is enough, and the remaining entries come from the slate as it was before it.
        break;
    }
    EXPECT_TRUE(swapped) << "no non-conference weekend of the user had an option";

    play_season(save);
    const OrderedJson summary = test::result_of(save.harness.ctx, "conference_summary");
    const auto row =
        std::find_if(summary.begin(), summary.end(), [](const auto& r) { return r["conference"] == "NEW"; });
    ASSERT_NE(row, summary.end());
    // The before value comes out as 4 because the season just played began after the realignment.
    EXPECT_EQ((*row)["members_before"], 4);
    EXPECT_EQ((*row)["members"], 4);
    EXPECT_FALSE((*row)["payout"].is_null());
    // The summary leaves out conferences without members, so its size is compared with the
    // non-empty ones. The cast matches the signed count from count_if.
    const auto with_members = std::count_if(realigned["conferences"].begin(), realigned["conferences"].end(),
                                            [](const auto& c) { return !c["members"].empty(); });
    EXPECT_EQ(static_cast<std::ptrdiff_t>(summary.size()), with_members);
}

}  // namespace
}  // namespace bt
