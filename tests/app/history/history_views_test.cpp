// The history views over hand-built closed seasons of the test world (programs 1 and 3 in the East
// Conference, 2 in the West).

#include <gtest/gtest.h>

#include "app/history/season_rows.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Rows are written straight into the tables and read back through the commands, so the expected
// values can be worked out from the rows of each test. No season is closed at the start; a test
// that needs some calls two_years or season first.
struct HistoryViews : test::SaveFixture {
    // Losses (20), the conference record (15-9) and prestige (50 to 52) are the same for every
    // row. An empty rpi means unranked; an empty conference leaves the views to fall back on the
    // program's own conference.
    void season(std::int64_t program, std::int64_t year, const char* finish, std::int64_t conf_rank,
                std::optional<std::int64_t> rpi, std::optional<std::int64_t> conference, std::int64_t w = 30) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
            "prestige_before, prestige_after, conference_id) VALUES (?1, ?2, ?3, 20, 15, 9, ?4, ?5, ?6, 50, 52, ?7)",
            program, year, w, conf_rank, rpi, finish, conference);
    }
    // The number carries the conference in its tens and the pool in its ones, with 0 for the
    // final: 11 and 12 are the East's pools, 10 its final, 21 the West's first pool.
    void bracket(std::int64_t year, std::int64_t number, std::optional<std::int64_t> champion) {
        db.execute(
            "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) "
            "VALUES (?1, 'conference', ?2, 'double_elim', 60, ?3)",
            year, number, champion);
    }
    // Two closed years: program 2 played 2027 in the East and its 2028 finish is no finish's name.
    void two_years() {
        season(1, 2027, "champion", 1, 1, 1);
        season(2, 2027, "finals", 2, 5, 1);
        season(3, 2027, "cws", 3, std::nullopt, 1);
        // The 2028 rows carry no conference, so each program counts where it belongs now: 1 and 3
        // in the East, 2 in the West.
        season(1, 2028, "regional", 2, 20, std::nullopt);
        season(2, 2028, "bogus", 1, std::nullopt, std::nullopt);
        season(3, 2028, "champion", 1, 3, std::nullopt);
        bracket(2027, 11, 3);  // the East's one pool
        bracket(2027, 21, 2);  // the West's two pools, its final not played
        bracket(2027, 22, 2);
        bracket(2028, 11, 1);
        bracket(2028, 12, 3);
        bracket(2028, 10, 3);  // the East's final
    }
    OrderedJson ok(const std::string& name, Json args = Json::object()) { return test::result_of(ctx, name, args); }
};

TEST_F(HistoryViews, BeforeAnySeasonClosesEveryViewIsEmpty) {
    for (const auto& [name, args] : std::vector<std::pair<std::string, Json>>{
             {"program_ledger", Json::object()},
             {"conference_history", {{"conferenceId", 1}}},
             {"program_history", {{"programId", 1}}},
             {"season_review", Json::object()},
             {"history_timeline", Json::object()},
         }) {
        EXPECT_EQ(ok(name, args).dump(), "[]") << name;
    }
}

TEST_F(HistoryViews, TheLedgerRanksTitlesThenDeeperRunsAndCountsConferenceTournaments) {
    two_years();
    const OrderedJson ledger = ok("program_ledger");
    ASSERT_EQ(ledger.size(), 3U);
    // Programs 1 and 3 have a title and a finals each; 3 has two cws runs.
    EXPECT_EQ(ledger[0].dump(),
              R"({"program_id":3,"school":"Central College","conference":"EC","seasons":2,"w":60,"l":40,"titles":1,)"
              R"("finals":1,"omaha":2,"tourneys":2,"conf_titles":1,"conf_tourneys":2,"best":"champion",)"
              R"("best_year":2028,"last_title":2028,"prestige":50,"prestige_start":50})");
    // Program 1 has the same title and finals but only one Omaha run, since its 2028 ended at a
    // regional, so it ranks second.
    EXPECT_EQ(ledger[1]["program_id"], 1);
    EXPECT_EQ(ledger[1]["conf_tourneys"], 0) << "a pool winner is no champion when a final was played";
    EXPECT_EQ(ledger[1]["best_year"], 2027);
    EXPECT_EQ(ledger[2]["program_id"], 2);
    EXPECT_EQ(ledger[2]["conference"], "EC") << "the conference of its earliest season";
    EXPECT_EQ(ledger[2]["best"], "finals");
    EXPECT_TRUE(ledger[2]["last_title"].is_null());
    EXPECT_EQ(ledger[2]["conf_tourneys"], 0) << "two pools without a final";
}

TEST_F(HistoryViews, AConferenceIsReadSeasonBySeasonFromTheConferenceEachSeasonCarries) {
    two_years();
    const OrderedJson east = ok("conference_history", {{"conferenceId", 1}});
    ASSERT_EQ(east.size(), 2U);
    EXPECT_EQ(east[0]["year"], 2028);
    EXPECT_EQ(east[0]["regular"]["program_id"], 3);
    EXPECT_EQ(east[0]["tournament"]["program_id"], 3);
    EXPECT_EQ(east[0]["bids"], 2);
    EXPECT_EQ(east[0]["deepest"]["program_id"], 3);
    EXPECT_EQ(east[1]["year"], 2027);
    EXPECT_EQ(east[1]["bids"], 3) << "program 2 played 2027 in the East";
    EXPECT_EQ(east[1]["deepest"].dump(),
              R"({"program_id":1,"school":"North State","conference":"EC","w":30,"l":20,"conf_w":15,"conf_l":9,)"
              R"("rpi_rank":1,"finish":"champion"})");
    EXPECT_EQ(east[1]["tournament"]["program_id"], 3);

    const OrderedJson west = ok("conference_history", {{"conferenceId", 2}});
    // Only 2028 is listed: in 2027 the West's one program carried the East.
    ASSERT_EQ(west.size(), 1U);
    EXPECT_EQ(west[0]["regular"]["finish"], "none") << "a finish text that names none";
    EXPECT_TRUE(west[0]["tournament"].is_null());
    EXPECT_EQ(west[0]["bids"], 0);
    EXPECT_TRUE(west[0]["deepest"].is_null());
    EXPECT_EQ(ok("conference_history", {{"conferenceId", 99}}).dump(), "[]");
}

TEST_F(HistoryViews, DeepestTiesGoToTheBetterRpiThenTheLaterRow) {
    season(1, 2027, "super", 2, std::nullopt, 1);
    season(3, 2027, "super", 1, std::nullopt, 1);
    // Neither is ranked, so the two runs are equal and the later row, program 3, is taken.
    EXPECT_EQ(ok("conference_history", {{"conferenceId", 1}})[0]["deepest"]["program_id"], 3);
    db.execute("UPDATE seasons SET rpi_rank = 998 WHERE program_id = 1");
    // A missing rank counts as 999, so 998 is just enough to put program 1 ahead.
    EXPECT_EQ(ok("conference_history", {{"conferenceId", 1}})[0]["deepest"]["program_id"], 1);
}

TEST_F(HistoryViews, AYearsMembersComeByProgramWhetherTheirSeasonsCarryTheConferenceOrNot) {
    // Program 1's season takes the East from the program, program 3's carries it: first in the standings
    // and the later of two equal deepest runs are still found in program order.
    season(1, 2027, "super", 1, 7, std::nullopt);
    season(3, 2027, "super", 1, 7, 1);
    const OrderedJson east = ok("conference_history", {{"conferenceId", 1}});
    ASSERT_EQ(east.size(), 1U);
    // Were the rows that carry the conference read first, the order would be 3, 1 and both of
    // these answers would swap.
    EXPECT_EQ(east[0]["regular"]["program_id"], 1);
    EXPECT_EQ(east[0]["deepest"]["program_id"], 3);
    EXPECT_EQ(east[0]["bids"], 2);
}

TEST_F(HistoryViews, AProgramsHistoryIsNewestFirstWithItsClassRanks) {
    two_years();
    const OrderedJson history = ok("program_history", {{"programId", 2}});
    ASSERT_EQ(history.size(), 2U);
    EXPECT_EQ(history[0].dump(),
              R"({"program_id":2,"school":"South Tech","conference":"WC","year":2028,"w":30,"l":20,"conf_w":15,)"
              R"("conf_l":9,"conf_rank":1,"rpi_rank":null,"class_rank":2,"finish":"none","prestige_before":50,)"
              R"("prestige_after":52})")
        << "without a ranked commitment the class ranks follow program ids";
    EXPECT_EQ(history[1]["conference"], "EC");

    // A ranked commitment of 2027 to program 3 puts it first; the others follow by id.
    db.execute("UPDATE players SET national_rank = 40 WHERE id = 6");
    db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (6, 3, 2027, 1)");
    // The class order is now 3, 1, 2: the one program with a ranked commitment, then the rest by
    // id, which moves program 2 from second to third.
    EXPECT_EQ(ok("program_history", {{"programId", 2}})[1]["class_rank"], 3);
    EXPECT_EQ(ok("program_history", {{"programId", 3}})[1]["class_rank"], 1);
    EXPECT_EQ(ok("program_history", {{"programId", 99}}).dump(), "[]");

    // One season read alone (the season preview's last season) is that year's row of the list.
    for (const std::int64_t program : {1, 2, 3}) {
        for (const SeasonRow& row : load_program_seasons(db, program)) {
            EXPECT_EQ(load_program_season(db, program, row.year), row) << program << " " << row.year;
        }
    }
    EXPECT_EQ(load_program_season(db, 2, 2026), std::nullopt);
}

TEST_F(HistoryViews, TheSeasonReviewOrdersTheCurrentYearByFinishThenRpi) {
    two_years();
    // Three equal finishes leave the order to the rank. The values 998 and 1000 sit on either side
    // of the 999 that a missing rank stands for, so treating it as first or as last would both
    // fail.
    season(1, 2030, "none", 1, std::nullopt, std::nullopt);
    season(2, 2030, "none", 1, 1000, std::nullopt);
    season(3, 2030, "none", 1, 998, std::nullopt);
    std::vector<std::int64_t> order;
    for (const auto& row : ok("season_review")) order.push_back(row["program_id"]);
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 1, 2})) << "no rank counts as 999";

    // The review follows the year in game, so moving it back to 2027 brings up that year's
    // champion, finals and cws, in that order.
    db.execute("UPDATE game SET year = 2027");
    order.clear();
    for (const auto& row : ok("season_review")) order.push_back(row["program_id"]);
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(HistoryViews, TheTimelineListsEachClosedYearNewestFirst) {
    two_years();
    // Makes program 2 the preseason first of 2028. Its finish of that year is no known name and
    // counts as none, which gives the story that it misses the tournament.
    db.execute("INSERT INTO preseason_rankings VALUES (2028, 2, 1, 0, 0, 0, 0, 0)");
    const OrderedJson timeline = ok("history_timeline");
    ASSERT_EQ(timeline.size(), 2U);
    const OrderedJson& last = timeline[0];
    EXPECT_EQ(last["year"], 2028);
    EXPECT_EQ(last["champion"]["program_id"], 3);
    // No 2028 row has the finish finals, though the year has a champion.
    EXPECT_TRUE(last["runner_up"].is_null());
    EXPECT_TRUE(last["final_series"].is_null()) << "no scored game in the final";
    EXPECT_EQ(last["preseason_top"]["program_id"], 2);
    // The ranks of 2028 are 20, none and 3, so nobody is first; in 2027 program 1 is.
    EXPECT_TRUE(last["rpi_top"].is_null());
    EXPECT_EQ(last["awards"].dump(), "[]");
    ASSERT_FALSE(last["stories"].empty());
    EXPECT_EQ(last["stories"][0]["label"], "National champion");
    EXPECT_EQ(last["stories"][1]["label"], "Preseason No. 1");
    EXPECT_EQ(last["stories"][1]["title"], "South Tech misses the tournament");
    std::vector<std::int64_t> omaha;
    for (const auto& line : timeline[1]["omaha"]) omaha.push_back(line["program_id"]);
    EXPECT_EQ(omaha, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(timeline[1]["rpi_top"]["program_id"], 1);
    EXPECT_EQ(timeline[1]["runner_up"]["program_id"], 2);
}

TEST_F(HistoryViews, TheFinalSeriesIsCountedFromTheChampionsScoredGames) {
    two_years();
    db.execute(
        "INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) "
        "VALUES (50, 2027, 'final', 1, 'series', 90, 1)");
    // Program 1, the bracket's champion, is at home in each game. Empty home runs are stored as
    // NULL, which marks a game without a score.
    const auto game = [&](std::int64_t id, std::optional<std::int64_t> home_runs, std::int64_t away_runs) {
        db.execute(
            "INSERT INTO games (id, year, day, stage, bracket_id, home_id, away_id, home_runs, away_runs) "
            "VALUES (?1, 2027, 90, 'final', 50, 1, 2, ?2, ?3)",
            id, home_runs, away_runs);
    };
    game(500, 5, 2);
    game(501, 1, 4);
    game(502, 7, 3);
    game(503, std::nullopt, 0);  // never played
    // 5-2 and 7-3 are wins and 1-4 is a loss, so 2-1; the unscored game counts for neither side.
    EXPECT_EQ(ok("history_timeline")[1]["final_series"], "2-1");
}

TEST_F(HistoryViews, ARecordStoryWhoseHolderIsGoneIsLeftOutAndTheTimelineStillAnswers) {
    // These rows make the five closed years. With the finish none throughout there is no champion
    // story, which leaves the record and best-record stories to look at.
    for (std::int64_t year = 2024; year <= 2028; ++year) season(1, year, "none", 2, 10, 1);
    const auto leader = [&](std::int64_t player, std::int64_t year, std::int64_t hr) {
        db.execute("INSERT INTO player_seasons (player_id, year, program_id, hr) VALUES (?1, ?2, 1, ?3)", player, year,
                   hr);
    };
    leader(1, 2024, 18);
    leader(1, 2025, 22);
    // Equal to the mark of 2025, not above it, so it sets no record and the mark beaten in 2027 is
    // still dated 2025.
    leader(3, 2026, 22);
    leader(3, 2027, 23);  // breaks the record of 2025
    leader(2, 2028, 25);  // breaks it again, but his school is gone from the save below
    // Every year's one season is also the best record; the record story goes before it.
    const OrderedJson timeline = ok("history_timeline");
    ASSERT_EQ(timeline[1]["year"], 2027);
    ASSERT_EQ(timeline[1]["stories"].size(), 2U);
    EXPECT_EQ(timeline[1]["stories"][0].dump(),
              R"({"label":"Record book","title":"Cy Cole sets the season home run record with 23",)"
              R"("detail":"North State · old mark 22, 2025","program_id":1,"player_id":3})");
    EXPECT_EQ(timeline[1]["stories"][1]["label"], "Best record");
    EXPECT_EQ(timeline[0]["stories"][0]["detail"], "North State · old mark 23, 2027");
    // Years 2026, 2025 and 2024 have just the best record. 2026 only ties the mark, and the 22 of
    // 2025 beats 18 with a single year before it, which brings no record story either.
    for (std::size_t i = 2; i < timeline.size(); ++i) EXPECT_EQ(timeline[i]["stories"].size(), 1U) << i;

    // Turned off so that the season line can point at program 77, which does not exist, whatever
    // foreign keys the table declares.
    db.execute("PRAGMA foreign_keys = OFF");
    db.execute("UPDATE player_seasons SET program_id = 77 WHERE year = 2028");
    const OrderedJson without = ok("history_timeline");
    ASSERT_EQ(without[0]["stories"].size(), 1U);
    EXPECT_EQ(without[0]["stories"][0]["label"], "Best record");
    // The 2027 record stands: leaving out the 2028 story does not disturb the year before.
    EXPECT_EQ(without[1]["stories"].size(), 2U);
}

TEST_F(HistoryViews, AYearsRecordLeaderIsItsGreatestValueAndTheSmallerPlayerOnATie) {
    for (std::int64_t year = 2024; year <= 2027; ++year) season(1, year, "none", 2, 10, 1);
    const auto line = [&](std::int64_t player, std::int64_t year, std::int64_t hr, std::int64_t p_so) {
        db.execute("INSERT INTO player_seasons (player_id, year, program_id, hr, p_so) VALUES (?1, ?2, 1, ?3, ?4)",
                   player, year, hr, p_so);
    };
    for (std::int64_t year = 2024; year <= 2026; ++year) {  // the seasons that set the marks
        line(1, year, 20, 0);
        line(2, year, 0, 90);
    }
    // Player 3 goes in first, so taking the first row found would name him; the ties at 31 and 95
    // must go to the smaller ids, 2 and 1. Both values pass the earlier marks of 20 and 90.
    line(3, 2027, 31, 95);  // ties player 2's home runs and player 1's strikeouts
    line(2, 2027, 31, 0);
    line(1, 2027, 0, 95);
    const OrderedJson timeline = ok("history_timeline");
    ASSERT_EQ(timeline[0]["year"], 2027);
    // Home runs, then strikeouts (the categories with no value above 0 have no leader), then the best record.
    const OrderedJson& stories = timeline[0]["stories"];
    ASSERT_EQ(stories.size(), 3U);
    EXPECT_EQ(stories[0]["player_id"], 2);
    EXPECT_EQ(stories[1]["player_id"], 1);
    EXPECT_EQ(stories[2]["label"], "Best record");
}

}  // namespace
}  // namespace bt
