/*
 * Seeds one season of player totals, lets select_awards choose that year's awards, and then reads
 * them back through the `awards`, `program_honors` and `award_ceremony` commands. SetUp fills the
 * tables before each test, so a test only adds the rows its own case needs. The checks pin exact
 * JSON where the shape of an entry matters, and order and filtering where a list mixes national
 * and conference entries.
 */
#include <gtest/gtest.h>

#include "app/awards/award_selection_store.hpp"
#include "award_rows.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

constexpr std::int64_t kViewsYear = 2029;

struct AwardViews : test::SaveFixture {
    // Year 2029: a strong catcher, a shortstop with a gold glove's outs, a starter, and a reliever of
    // program 2 (the other conference); the awards chosen as at a season close.
    void SetUp() override {
        // 70 hits in 150 trips give the .467 in the expected entry. The 30 home runs add three
        // bases each, so 160 bases over 150 make the 1.067 slugging figure.
        test::insert_season_totals(db, kViewsYear, {.player_id = 1, .program_id = 1, .pa = 150, .h = 70, .hr = 30});
        test::insert_season_totals(db, kViewsYear, {.player_id = 3, .program_id = 1, .pa = 100});
        // 600 outs are the 200.0 innings the gold glove entry shows.
        test::insert_fielding(db, kViewsYear, 3, 1, "SS", 60, 600);
        test::insert_season_totals(db, kViewsYear,
                                   {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 10, .p_outs = 150});
        test::insert_season_totals(db, kViewsYear,
                                   {.player_id = 5, .program_id = 2, .p_g = 20, .p_outs = 60, .p_er = 40});
        select_awards(db, kViewsYear);
    }
    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions can't be used in a
    // function that returns a value. After a failed command the test goes on with whatever value
    // was answered, and the message holds that value.
    OrderedJson ok(const std::string& name, Json args) {
        const Answer a = test::call(ctx, name, std::move(args));
        EXPECT_TRUE(a.ok) << name << ": " << a.value.dump();
        return a.value;
    }
};

TEST_F(AwardViews, AnEntryCarriesThePlayerHisSchoolAndHisSeason) {
    const OrderedJson awards = ok("awards", {{"year", kViewsYear}});
    ASSERT_FALSE(awards.empty());
    // The whole entry is pinned, key order included. The WAR figure is the exception: it's copied
    // out of the answer itself, so its place and label are checked but not its amount.
    EXPECT_EQ(awards[0].dump(),
              R"({"year":2029,"kind":"player_of_year","conference_id":null,"conference":null,"team":1,"slot":null,)"
              R"("player_id":1,"name":"Al Avery","position":"C","class":"FR","program_id":1,"school":"North State",)"
              R"("nickname":"Owls","colors":{"primary":"#112233","secondary":"#FFEEDD"},)"
              R"("line":".467, 30 HR, 30 RBI","face_key":"1|Al Avery|Northtown, NS","extra_stats":)"
              R"([[".467","OBP"],["1.067","SLG"],[")" +
                  awards[0]["extra_stats"][2][0].get<std::string>() + R"(","WAR"],["30","G"],["70","H"],["0","SB"]]})");

    // The starter's line and figures; the gold glove's fielding line, zero signed with a plus.
    for (const auto& entry : awards) {
        // A null conference_id marks the national award; the conference awards of the same kind
        // are passed over.
        if (entry["kind"] == "pitcher_of_year" && entry["conference_id"].is_null()) {
            EXPECT_EQ(entry["line"], "0-0, 0.00 ERA, 0 SO");
            // 150 outs are 50.0 innings.
            EXPECT_EQ(entry["extra_stats"].dump(),
                      R"([["50.0","IP"],["0.00","WHIP"],["0.00","K/9"],["10","G"],["10","GS"],["0","BB"]])");
        }
        if (entry["kind"] == "gold_glove" && entry["conference_id"].is_null()) {
            EXPECT_EQ(entry["slot"], "SS");
            EXPECT_EQ(entry["line"], "+0.0 Fld, +0.0 OAA, 1.000 FPCT");
            EXPECT_EQ(entry["extra_stats"][0].dump(), R"(["200.0","Inn"])");
        }
    }
    // A year without awards answers an empty list, not an error.
    EXPECT_EQ(ok("awards", {{"year", 2020}}), OrderedJson::array());
}

TEST_F(AwardViews, AProgramsHonoursRunOldestYearFirstNationalBeforeConference) {
    // The 2027 row is stored after those of 2029, so it can come first only if the list is sorted
    // by year.
    db.execute(
        "INSERT INTO awards (year, kind, conference_id, team, slot, player_id, program_id) "
        "VALUES (2027, 'all_conference', 1, 1, 'C', 1, 1)");
    const OrderedJson honors = ok("program_honors", {{"programId", 1}});
    ASSERT_GT(honors.size(), 2U);
    EXPECT_EQ(honors[0]["year"], 2027);
    bool conference_seen = false;
    // Starts at 1 because entry 0 is the 2027 row. Once a conference entry has been seen, a later
    // national one would carry a null conference and fail the check.
    for (std::size_t i = 1; i < honors.size(); ++i) {
        EXPECT_EQ(honors[i]["year"], kViewsYear);
        EXPECT_EQ(honors[i]["program_id"], 1);
        if (!honors[i]["conference_id"].is_null()) conference_seen = true;
        if (conference_seen) {
            EXPECT_EQ(honors[i]["conference"], "EC");
        }
    }
    EXPECT_EQ(ok("program_honors", {{"programId", 3}}), OrderedJson::array());
}

TEST_F(AwardViews, AStoredKindThatNamesNoKindFailsTheWholeList) {
    // The year's valid awards are still stored beside this row, yet the command answers an error
    // and not a shortened list.
    db.execute("INSERT INTO awards (year, kind, team, player_id, program_id) VALUES (2029, 'most_valuable', 1, 4, 2)");
    EXPECT_EQ(test::error_of(test::call(ctx, "awards", {{"year", kViewsYear}})),
              "save file is damaged: award kind most_valuable");
}

TEST_F(AwardViews, TheCeremonyShowsTheNationAndTheUsersConference) {
    EXPECT_EQ(test::error_of(test::call(ctx, "award_ceremony", {{"year", kViewsYear}})), "choose a program first");
    db.execute("UPDATE game SET user_program_id = 1");
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, "
        "prestige_before, prestige_after) VALUES (1, 2029, 40, 15, 20, 5, 1, 7, 'super', 50, 52), "
        "(2, 2029, 30, 25, 12, 12, 2, NULL, 'none', 40, 40)");
    db.execute(
        "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
        "VALUES (2029, 1, 12, 50, 50, 50, 50, 50)");
    // Stored out of order on purpose: the answer must give national rank 1, national rank 2, then
    // conference 1. The row of conference 2 must drop out, which leaves three of the four.
    db.execute(
        "INSERT INTO coach_awards (year, conference_id, rank, coach_id, program_id) VALUES "
        "(2029, 1, 1, 1, 1), (2029, NULL, 2, 1, 1), (2029, NULL, 1, 2, 2), (2029, 2, 1, 2, 2)");

    const OrderedJson view = ok("award_ceremony", {{"year", kViewsYear}});
    EXPECT_EQ(view["conference_id"], 1);
    EXPECT_EQ(view["conference"], "East Conference");
    ASSERT_EQ(view["coach_finalists"].size(), 3U);
    // Coach 2 belongs to the other conference but still appears, as national finalists aren't
    // filtered by the user's conference. His missing RPI and preseason ranks come out as null.
    EXPECT_EQ(view["coach_finalists"][0].dump(),
              R"({"year":2029,"conference_id":null,"rank":1,"coach_id":2,"name":"Ike Irwin","program_id":2,)"
              R"("school":"South Tech","nickname":"Rams","colors":{"primary":"#445566","secondary":"#CCBBAA"},)"
              R"("w":30,"l":25,"rpi_rank":null,"finish":"none","poll_rank":null})");
    EXPECT_EQ(view["coach_finalists"][1]["rank"], 2);
    EXPECT_EQ(view["coach_finalists"][2]["conference_id"], 1);
    EXPECT_EQ(view["coach_finalists"][2]["poll_rank"], 12);
    EXPECT_EQ(view["coach_finalists"][2]["rpi_rank"], 7);

    for (const char* list : {"awards", "finalists"}) {
        bool conference_seen = false;
        for (const auto& entry : view[list]) {
            // A null conference_id passes here, so national entries are allowed and those of
            // conference 2 are not.
            EXPECT_NE(entry["conference_id"], 2) << list;
            if (!entry["conference_id"].is_null()) conference_seen = true;
            if (conference_seen) {
                EXPECT_EQ(entry["conference_id"], 1) << "national entries come first";
            }
        }
    }
    EXPECT_EQ(view["finalists"][0]["kind"], "player_of_year");
    EXPECT_EQ(view["finalists"][0]["player_id"], 1);
    EXPECT_TRUE(view["finalists"][0]["slot"].is_null());

    // With a program chosen, a year that has no awards is an answer with empty lists, unlike the
    // refusal at the top.
    const OrderedJson empty = ok("award_ceremony", {{"year", 2020}});
    EXPECT_TRUE(empty["awards"].empty());
    EXPECT_TRUE(empty["coach_finalists"].empty());
}

}  // namespace
}  // namespace bt
