// The player pages over the test world (year 2030): the profile's labels and what a recruit's page
// hides, the seasons and game log, the rating history, the OVR history and the development report.

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Each test writes rows straight into the save and then reads a page through the same named calls
// the program answers, so what is compared is worked out from the stored rows. The tests lean on
// the fixture's players: 1, 2 and 3 play for program 1, 4 for another program, and 6 is a recruit.
struct PlayerPages : test::SaveFixture {
    OrderedJson profile(std::int64_t id) { return test::result_of(ctx, "player_profile", {{"playerId", id}}); }
    // Files a closed season. The batting numbers are the same each time because the tests look at
    // which years exist, not at the line itself.
    void archived(std::int64_t player, std::int64_t year, std::int64_t program = 1) {
        db.execute(
            "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h) VALUES (?1, ?2, ?3, 20, 80, 70, "
            "21)",
            player, year, program);
    }
    // A row belongs to the year he was developed after: ovr_before is his rating in that year and
    // ovr_after the one he takes into the next. A 2029 row of 48 to 52 thus means 48 in 2029 and
    // 52 in 2030. The default empty objects leave a row without single ratings.
    void development(std::int64_t player, std::int64_t year, std::int64_t before, std::int64_t after,
                     const char* ratings_before = "{}", const char* ratings_after = "{}") {
        db.execute(
            "INSERT INTO development (player_id, year, ovr_before, ovr_after, ratings_before, ratings_after) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            player, year, before, after, ratings_before, ratings_after);
    }
};

TEST_F(PlayerPages, ARecruitsTrueRatingsStayHidden) {
    EXPECT_EQ(test::error_of(test::call(ctx, "player_profile", {{"playerId", 99}})), "no player 99");

    db.execute("UPDATE players SET stars = 4, national_rank = 12 WHERE id = 6");
    // Signing shows only as the year and wave, [2030,2]; the page's program stays null, since a
    // commitment does not yet put him on a roster.
    db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (6, 1, 2030, 2)");
    // Gives him a history that could leak: without this row an empty rating_history would prove
    // nothing about hiding.
    development(6, 2029, 40, 44);
    const OrderedJson page = profile(6);
    EXPECT_EQ(page["status"], "recruit");
    EXPECT_EQ(page["class"], "--");
    EXPECT_TRUE(page["program"].is_null());
    EXPECT_EQ(page["stars"], 4);
    EXPECT_EQ(page["national_rank"], 12);
    EXPECT_TRUE(page["position_rank"].is_null());
    EXPECT_EQ(page["signed"].dump(), "[2030,2]");
    for (const char* key : {"potential", "ovr", "ratings"}) EXPECT_TRUE(page[key].is_null()) << key;
    EXPECT_EQ(page["rating_history"].dump(), "[]");

    // A recruit nobody signed stays hidden too, so hiding must not hang on the status 'recruit'
    // alone.
    db.execute("UPDATE players SET status = 'unsigned' WHERE id = 6");
    EXPECT_TRUE(profile(6)["ovr"].is_null());
}

// The class counts years since hs_class: in 2030 a player of 2029 is in his first year (FR), one
// of 2026 in his fourth (SR), and one of 2025 is past the last class. For a departed player the
// question is whether he reached his fourth year, hs_class + 4. With 2025 that is 2029, reached by
// a season in 2029 or by a development in 2028, which was for 2029.
TEST_F(PlayerPages, StatusAndClassFollowTheStoredStatusTheClassAndTheLastSeason) {
    struct Case {
        const char* status;
        std::int64_t hs_class;
        std::optional<std::int64_t> last_season;
        std::optional<std::int64_t> developed;  // the year of his last development
        const char* shown_status;
        const char* shown_class;
    };
    // The save's first season is this one (2030, nothing archived), the last closed one 2029.
    for (const Case& c : std::vector<Case>{
             {"rostered", 2030, std::nullopt, std::nullopt, "incoming", "IN"},
             {"rostered", 2029, std::nullopt, std::nullopt, "rostered", "FR"},
             {"rostered", 2026, std::nullopt, std::nullopt, "rostered", "SR"},
             {"rostered", 2025, std::nullopt, std::nullopt, "rostered", "--"},
             {"departed", 2025, 2029, 2028, "graduated", "--"},
             // A senior who never played in his last year: developed for it, he was there to its end.
             {"departed", 2025, 2028, 2028, "graduated", "--"},
             // A senior of the save's first season, who never played in it.
             {"departed", 2025, std::nullopt, std::nullopt, "graduated", "--"},
             // Gone after his junior season.
             {"departed", 2025, 2028, 2027, "left", "--"},
             {"departed", 2025, std::nullopt, 2026, "left", "--"},
             // Gone in the save's first season, before his senior one.
             {"departed", 2027, std::nullopt, std::nullopt, "left", "--"},
         }) {
        // All cases reuse player 3, so rows left by the case before would pass for his own last
        // season or development.
        db.execute("DELETE FROM player_seasons");
        db.execute("DELETE FROM development");
        db.execute("UPDATE players SET status = ?1, hs_class = ?2 WHERE id = 3", c.status, c.hs_class);
        if (c.last_season) archived(3, *c.last_season);
        if (c.developed) development(3, *c.developed, 40, 42);
        const OrderedJson page = profile(3);
        EXPECT_EQ(page["status"], c.shown_status) << c.status << " " << c.hs_class;
        EXPECT_EQ(page["class"], c.shown_class) << c.status << " " << c.hs_class;
        // Departed and incoming players show their rating; only the recruit statuses hide it.
        EXPECT_FALSE(page["ovr"].is_null());
    }
}

TEST_F(PlayerPages, AProfileCarriesHisSeasonsGamesRatingsAndHonours) {
    archived(1, 2029);
    // He plays for program 1, the away side of game 1, so his 5 runs for must come from away_runs.
    // Game 2 has no score yet.
    db.execute(
        "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES "
        "(1, 2030, 13, 'regular', 2, 1, 3, 5), (2, 2030, 14, 'regular', 1, 2, NULL, NULL)");
    // Both games get a line, so the season counts two games while the game log lists just the
    // scored one.
    for (const std::int64_t game : {1, 2}) {
        db.execute(
            "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
            "triples, hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (?1, 1, 1, 0, 'C', 4, 4, 1, 2, 1, 0, 0, 1, 0, 1, 0, "
            "0, 0, 0)",
            game);
    }
    // The all-conference award is filed first under a kind that names none, yet the page lists it
    // second and as all_conference.
    db.execute(
        "INSERT INTO awards (year, kind, conference_id, team, slot, player_id, program_id) VALUES "
        "(2029, 'bogus', 1, 1, 'C', 1, 1), (2029, 'all_american', NULL, 2, 'C', 1, 1)");
    // Only contact is stored, so the 2028 entry must fill the other seven places with null instead
    // of shifting or dropping them.
    development(1, 2028, 45, 48, R"({"contact": 55})", "{}");
    development(1, 2029, 48, 52);

    const OrderedJson page = profile(1);
    EXPECT_EQ(page["program"].dump(), R"({"id":1,"school":"North State","nickname":"Owls","conference":"EC",)"
                                      R"("colors":{"primary":"#112233","secondary":"#FFEEDD"}})");
    EXPECT_EQ(page["class"], "SO");
    EXPECT_EQ(page["ratings"].dump(), "[60,55,50,45,70,40,30,65]");
    EXPECT_TRUE(page["playing"].is_null());
    ASSERT_EQ(page["seasons"].size(), 2U);
    EXPECT_EQ(page["seasons"][0]["class"], "FR");
    EXPECT_EQ(page["seasons"][1]["year"], 2030) << "the season in progress, from its box lines";
    EXPECT_EQ(page["seasons"][1]["batting"]["g"], 2);
    ASSERT_EQ(page["games"].size(), 1U) << "a game without a score is not listed";
    EXPECT_EQ(page["games"][0].dump(),
              R"({"game_id":1,"week":2,"weekday":"Sun","stage":"regular","home":false,"opponent":"South Tech",)"
              R"("opponent_id":2,"runs_for":5,"runs_against":3,"batting":{"position":"C","ab":4,"r":1,"h":2,)"
              R"("doubles":1,"triples":0,"hr":0,"rbi":1,"bb":0,"so":1,"sb":0},"pitching":null})");
    // Two development rows make three entries: 45 in 2028, 48 in 2029, and the last row's 52 for
    // 2030.
    ASSERT_EQ(page["rating_history"].size(), 3U);
    EXPECT_EQ(page["rating_history"][0].dump(),
              R"({"year":2028,"class":"--","ovr":45,"ratings":[55,null,null,null,null,null,null,null]})");
    EXPECT_EQ(page["rating_history"][2]["ovr"], 52);
    EXPECT_EQ(page["honors"].dump(), R"([{"year":2029,"kind":"all_american","conference":null,"team":2,"slot":"C"},)"
                                     R"({"year":2029,"kind":"all_conference","conference":"EC","team":1,"slot":"C"}])");

    // Gone after his 2029 season: the entry of the coming season is dropped.
    db.execute("DELETE FROM batting_lines");
    // With the box lines gone his last season is 2029, so the 2030 entry would rate a year he was
    // not there for.
    db.execute("UPDATE players SET status = 'departed' WHERE id = 1");
    EXPECT_EQ(profile(1)["rating_history"].size(), 2U);
}

// A senior who never played in his last year graduated all the same, and his rating history keeps that
// year.
TEST_F(PlayerPages, ASeniorWithoutAGameInHisLastYearGraduatedWithThatYear) {
    // Class of 2025 makes 2029 his fourth year; no season is filed for it, and only the 2028
    // development shows he was still there.
    db.execute("UPDATE players SET status = 'departed', hs_class = 2025 WHERE id = 3");
    archived(3, 2027);
    archived(3, 2028);
    development(3, 2026, 40, 42);
    development(3, 2027, 42, 45);
    development(3, 2028, 45, 47);
    const OrderedJson page = profile(3);
    EXPECT_EQ(page["status"], "graduated");
    std::vector<std::int64_t> years;
    for (const auto& entry : page["rating_history"]) years.push_back(entry["year"]);
    EXPECT_EQ(years, (std::vector<std::int64_t>{2026, 2027, 2028, 2029}));
    EXPECT_EQ(page["rating_history"][3]["ovr"], 47);
}

TEST_F(PlayerPages, TheOvrHistoryHasOnePointMoreThanHisDevelopmentRows) {
    // No development rows give no points at all, not one point with his present rating.
    EXPECT_EQ(test::result_of(ctx, "player_history", {{"playerId", 1}}).dump(), "[]");
    development(1, 2028, 45, 48);
    development(1, 2029, 48, 52);
    EXPECT_EQ(test::result_of(ctx, "player_history", {{"playerId", 1}}).dump(),
              R"([{"year":2028,"ovr":45},{"year":2029,"ovr":48},{"year":2030,"ovr":52}])");
}

TEST_F(PlayerPages, TheDevelopmentReportListsTheProgramsRosteredPlayersLargestGainFirst) {
    // The names are stored in a different order before and after, yet the report lists contact
    // before power. Arm has no value after and is left out.
    development(1, 2030, 50, 53, R"({"power": 40, "contact": 50, "arm": 9})", R"({"contact": 52, "power": 41})");
    // The same gain of 3 as player 1, to pin the order of a tie.
    development(2, 2030, 50, 53);
    // Ratings that cannot be read cost him only the list of ratings; his gain of 5 still puts him
    // first.
    development(3, 2030, 40, 45, "not json", "{}");
    development(4, 2030, 40, 50);  // another program
    development(1, 2029, 40, 50);  // another year
    const OrderedJson report = test::result_of(ctx, "development_report", {{"programId", 1}});
    std::vector<std::int64_t> order;
    for (const auto& entry : report) order.push_back(entry["player_id"]);
    // The gains are 5, 3 and 3. Either of the two rows that must be left out has a gain of 10 and
    // would upset this order.
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_EQ(report[1].dump(),
              R"({"player_id":1,"name":"Al Avery","position":"C","class":"SO","potential":"B","ovr_before":50,)"
              R"("ovr_after":53,"expected":4.0,"ratings":[{"name":"contact","before":50,"after":52},)"
              R"({"name":"power","before":40,"after":41}]})");
    EXPECT_EQ(report[0]["expected"], 3.0);
    EXPECT_EQ(report[0]["ratings"].dump(), "[]");

    // Unlike unreadable ratings, an unknown position fails the whole report, even though the other
    // players' rows are sound.
    db.execute("UPDATE players SET position = 'P' WHERE id = 2");
    EXPECT_EQ(test::error_of(test::call(ctx, "development_report", {{"programId", 1}})),
              "save file is damaged: unknown position: P");
}

}  // namespace
}  // namespace bt
