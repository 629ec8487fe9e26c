// The records book over hand-built archived seasons of the test world: samples from the games each
// program finished, the scopes, career lines and the refusals.

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// Seeds a 2029 season in which the qualifying minimum falls between two players of the same
// program, and an older season for career totals. The tests change rows through db and then ask
// the commands again, so an answer has to follow the tables as they stand at that moment.
struct Leaders : test::SaveFixture {
    void hitter(std::int64_t player, std::int64_t program, std::int64_t year, std::int64_t pa, std::int64_t h) {
        // The plate appearances are stored as the at-bats too, so AVG is simply h / pa: 30 hits in
        // 60 give .500.
        db.execute(
            "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h) VALUES (?1, ?2, ?3, 1, ?4, "
            "?4, ?5)",
            player, year, program, pa, h);
    }
    // 2029: program 1 finished 30 games (against program 3), program 2 none.
    void SetUp() override {
        // The loop counter is both the game's id and its day. Program 3 finishes the same 30 games
        // but gets no hitter here, so the minimum of 60 bears on program 1's players.
        for (std::int64_t id = 1; id <= 30; ++id) {
            db.execute(
                "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) "
                "VALUES (?1, 2029, ?1, 'regular', 1, 3, 5, 4)",
                id);
        }
        hitter(1, 1, 2029, 60, 30);  // .500 with the 60 plate appearances 30 games ask for
        // At 40 / 59, about .678, he would lead the table if he qualified, so a minimum that is
        // off by one shows up at once.
        hitter(3, 1, 2029, 59, 40);  // one short
        hitter(4, 2, 2029, 2, 1);    // .500; his program finished no game, so two are enough
        // The same player under another program a year earlier, which lets the career tests tell a
        // summed line from a single season.
        hitter(4, 1, 2028, 300, 90);
    }
    OrderedJson board(const Json& span, const Json& scope, const std::string& stat = "AVG", bool pitching = false) {
        return test::result_of(ctx, "leaderboard",
                               {{"span", span}, {"scope", scope}, {"stat", stat}, {"pitching", pitching}});
    }
    // Flattens the first batting table into "rank player program years pa" strings, so that one
    // comparison covers order, identity and totals. The answer must hold at least one batting
    // table; that table's rows may be empty.
    static std::vector<std::string> rows(const OrderedJson& tables) {
        std::vector<std::string> out;
        for (const auto& row : tables["batting"][0]["rows"]) {
            out.push_back(std::to_string(row["rank"].get<int>()) + " " + std::to_string(row["player_id"].get<int>()) +
                          " " + std::to_string(row["program_id"].get<int>()) + " " + row["years"].get<std::string>() +
                          " " + std::to_string(row["pa"].get<int>()));
        }
        return out;
    }
    const Json national = {{"kind", "national"}};
    const Json season2029 = {{"kind", "season"}, {"year", 2029}};
    const Json career = {{"kind", "career"}};
};

TEST_F(Leaders, ARateNeedsTwoPlateAppearancesForEachGameItsProgramFinished) {
    const OrderedJson tables = board(season2029, national);
    // Both men bat .500, yet they are numbered 1 and 2 rather than sharing a rank.
    EXPECT_EQ(rows(tables), (std::vector<std::string>{"1 1 1 2029 60", "1 4 2 2029 2"}));
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(tables["batting"][0]["rows"][0].dump(),
              R"({"rank":1,"pa":60,"outs":0,"player_id":1,"name":"Al Avery","position":"C","program_id":1,)"
              R"("school":"North State","years":"2029","value":0.5})");
    EXPECT_EQ(tables["pitching"].dump(), "[]");
}

TEST_F(Leaders, TheConferenceScopeFollowsEachProgramsConferenceNow) {
    const Json east = {{"kind", "conference"}, {"id", 1}};
    EXPECT_EQ(rows(board(season2029, east)), (std::vector<std::string>{"1 1 1 2029 60"}));
    // The stored season rows stay as they are. South Tech's 2029 hitter joins the eastern table
    // just because his program's row now names conference 1.
    db.execute("UPDATE programs SET conference_id = 1 WHERE id = 2");
    EXPECT_EQ(rows(board(season2029, east)), (std::vector<std::string>{"1 1 1 2029 60", "1 4 2 2029 2"}));
}

TEST_F(Leaders, ACareerSumsTheSeasonsTheScopeAdmitsUnderHisLatestProgram) {
    // 300 plate appearances in 2028 and 2 in 2029 make 302, shown under program 2, where he played
    // last. The other two hitters have 60 and 59, far below the career minimum of 300.
    EXPECT_EQ(rows(board(career, national)), (std::vector<std::string>{"1 4 2 2028–29 302"}));
    // Program scope drops his 2029 season before the sum, so the total, the years and the program
    // shown all come from 2028 alone.
    EXPECT_EQ(rows(board(career, {{"kind", "program"}, {"id", 1}})), (std::vector<std::string>{"1 4 1 2028 300"}))
        << "exactly 300 plate appearances qualify";
    db.execute("UPDATE player_seasons SET pa = 299, ab = 299 WHERE year = 2028");
    EXPECT_EQ(rows(board(career, {{"kind", "program"}, {"id", 1}})), std::vector<std::string>{});
    // best_seasons lists him once for each season.
    const OrderedJson best = board({{"kind", "best_seasons"}}, national, "H");
    // Hits are a count and carry no minimum here: the four rows include the hitter with 59 plate
    // appearances and both seasons of player 4.
    EXPECT_EQ(best["batting"][0]["rows"].size(), 4U);
}

TEST_F(Leaders, OnlyAnExactCodeOfTheSideChoosesATable) {
    // The first code has the wrong case and the second belongs to the pitchers' side. Both get an
    // answer with two empty lists instead of an error.
    for (const auto& [stat, pitching] : std::vector<std::pair<std::string, bool>>{{"avg", false}, {"ERA", false}}) {
        EXPECT_EQ(board(season2029, national, stat, pitching).dump(), R"({"batting":[],"pitching":[]})") << stat;
    }
    // WAR exists on both sides, so it is the pitching flag that decides which table comes back.
    const OrderedJson war = board(season2029, national, "WAR", true);
    EXPECT_EQ(war["batting"].dump(), "[]");
    ASSERT_EQ(war["pitching"].size(), 1U);
    EXPECT_EQ(war["pitching"][0]["title"], "Wins above replacement");
}

TEST_F(Leaders, EveryTableIsPresentWhenNothingQualifies) {
    const OrderedJson tables =
        test::result_of(ctx, "leaders", {{"span", {{"kind", "season"}, {"year", 2031}}}, {"scope", national}});
    // A year without seasons still yields the full set of tables, 16 and 12, each with empty rows,
    // so a reader can rely on their being there.
    ASSERT_EQ(tables["batting"].size(), 16U);
    ASSERT_EQ(tables["pitching"].size(), 12U);
    for (const auto& side : {tables["batting"], tables["pitching"]}) {
        for (const auto& table : side) EXPECT_TRUE(table["rows"].empty()) << table["stat"];
    }
    const OrderedJson all = test::result_of(ctx, "leaders", {{"span", season2029}, {"scope", national}});
    EXPECT_EQ(all["batting"][0]["stat"], "WAR");
}

TEST_F(Leaders, BadArgumentsAndDamagedPositionsAreRefused) {
    // A season without its year, a career with one, and an unknown kind.
    for (const Json& span :
         {Json{{"kind", "season"}}, Json{{"kind", "career"}, {"year", 2029}}, Json{{"kind", "all"}}}) {
        EXPECT_FALSE(test::call(ctx, "leaders", {{"span", span}, {"scope", national}}).ok) << span.dump();
    }
    // A null year counts as no year at all, so the career span is accepted.
    EXPECT_TRUE(
        test::call(ctx, "leaders", {{"span", {{"kind", "career"}, {"year", nullptr}}}, {"scope", national}}).ok);

    // Player 1 has a 2029 season, so reading the leaders meets his position. An unknown one fails
    // the whole command rather than leaving him out.
    db.execute("UPDATE players SET position = 'P' WHERE id = 1");
    EXPECT_EQ(test::error_of(test::call(ctx, "leaders", {{"span", season2029}, {"scope", national}})),
              "save file is damaged: unknown position: P");
}

TEST_F(Leaders, RecordsMetaListsYearsAwardYearsConferencesAndPrograms) {
    db.execute("INSERT INTO awards (year, kind, team, player_id, program_id) VALUES (2028, 'player_of_year', 1, 4, 1)");
    const OrderedJson meta = test::result_of(ctx, "records_meta");
    // Years run from the newest back, while conferences and programs are sorted by name, hence the
    // ids 1, 3, 2 and 3, 1, 2.
    EXPECT_EQ(meta.dump(),
              R"({"years":[2029,2028],"award_years":[2028],"conferences":[{"id":1,"name":"East Conference",)"
              R"("abbrev":"EC"},{"id":3,"name":"North Conference","abbrev":"NC"},{"id":2,"name":"West Conference",)"
              R"("abbrev":"WC"}],"programs":[{"id":3,"school":"Central College"},{"id":1,"school":"North State"},)"
              R"({"id":2,"school":"South Tech"}]})");
}

}  // namespace
}  // namespace bt
