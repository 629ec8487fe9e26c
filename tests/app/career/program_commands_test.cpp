/*
 * Checks the two commands that show programs before one is chosen: list_programs gives a short
 * entry for each, program_preview the details of one. The tests run on the shared save fixture,
 * add rows where a case needs them and compare parts of the JSON answers, often as dumped text.
 * Expected overall ratings are worked out with overall_rating, so they follow the rating formula.
 * The last test calls both commands with no save open.
 */
#include <gtest/gtest.h>

#include "app/command/dispatcher.hpp"
#include "engine/ratings/ratings.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

struct ProgramCommands : test::SaveFixture {
    OrderedJson preview(std::int64_t id) {
        const Answer a = test::call(ctx, "program_preview", {{"programId", id}});
        // This is EXPECT because gtest's ASSERT macros work only in functions that return void;
        // after a failure the caller goes on with the error value.
        EXPECT_TRUE(a.ok) << a.value.dump();
        return a.value;
    }
};

// The overall ratings of the world's players, from their ratings in whole points.
const std::int32_t kCatcher = overall_rating(Position::C, std::array{60, 55, 50, 45, 70, 40, 30, 65});
// A pitcher is rated from five values, a hitter from eight.
const std::int32_t kStarter = overall_rating(Position::SP, std::array{60, 65, 55, 50, 50});
const std::int32_t kShortstop = overall_rating(Position::SS, std::array{50, 40, 45, 60, 30, 65, 40, 60});

TEST_F(ProgramCommands, ListsEveryProgramBySchool) {
    const Answer a = test::call(ctx, "list_programs");
    ASSERT_TRUE(a.ok) << a.value.dump();
    ASSERT_EQ(a.value.size(), 3u);
    // Sorting by school puts program 3 first, ahead of 1 and 2. The dumped text also fixes the
    // order of the keys.
    EXPECT_EQ(a.value[0].dump(),
              R"({"id":3,"school":"Central College","nickname":"Bears","conference":"EC","city":"Midway",)"
              R"("state":"CC","prestige":50,"team_ovr":0,"colors":{"primary":"#778899","secondary":"#998877"}})");
    EXPECT_EQ(a.value[1]["school"], "North State");
    EXPECT_EQ(a.value[2]["school"], "South Tech");
    // The team's rating is the mean over its three rostered players, rounded to the nearest whole
    // number.
    const double mean = (kCatcher + kStarter + kShortstop) / 3.0;
    EXPECT_EQ(a.value[1]["team_ovr"], static_cast<int>(std::round(mean)));
}

TEST_F(ProgramCommands, AnUnknownStoredPositionDamagesTheSave) {
    // A single player row with a position outside the known set makes both commands fail as a
    // whole, instead of being left out.
    db.execute("UPDATE players SET position = 'P' WHERE id = 4");
    EXPECT_EQ(test::error_of(test::call(ctx, "list_programs")), "save file is damaged: unknown position: P");
    EXPECT_EQ(test::error_of(test::call(ctx, "program_preview", {{"programId", 1}})),
              "save file is damaged: unknown position: P");
}

TEST_F(ProgramCommands, PreviewsAProgram) {
    // Program 2's clubhouse is there to be ignored: program 1's preview must still show level 0
    // for it.
    db.execute("INSERT INTO facilities (program_id, kind, level) VALUES (1, 'stadium', 3), (2, 'clubhouse', 5)");
    const OrderedJson p = preview(1);
    EXPECT_EQ(p["reserves"], 500000);
    // Each kind of facility is listed in a fixed order, and one without a row counts as level 0.
    EXPECT_EQ(p["facilities"].dump(),
              R"([{"label":"Stadium","level":3},{"label":"Clubhouse","level":0},)"
              R"({"label":"Indoor Practice Facility","level":0},{"label":"Player Development Center","level":0},)"
              R"({"label":"Field and Lighting","level":0}])");
    EXPECT_EQ(p["boosters"], 0);
    EXPECT_EQ(p["booster_capacity"], 0);
    // Only coaches with the assistant role appear here, by id; the program's head coach is not
    // among them.
    EXPECT_EQ(p["assistants"].dump(),
              R"([{"id":4,"name":"Kim Kent","role":"assistant","recruiting":30,"scouting":70,"development":20,)"
              R"("salary":40000,"pitches":3,"scouts":3,"picks":1,"dev_change":0},)"
              R"({"id":5,"name":"Lou Lane","role":"assistant","recruiting":100,"scouting":33,"development":99,)"
              R"("salary":45000,"pitches":6,"scouts":1,"picks":4,"dev_change":0}])");
    // Three rostered players: all of them, best first; the recruit is not on the roster.
    ASSERT_EQ(p["best"].size(), 3u);
    // The positions in the list checked below depend on this ranking. If the rating formula
    // changed it, the test would stop here with a clear cause.
    ASSERT_GT(kCatcher, kStarter);
    ASSERT_GT(kStarter, kShortstop);
    // The doubled braces are fmt's way of writing a single one. The ratings are the same whole
    // points that kCatcher is computed from.
    EXPECT_EQ(p["best"][0].dump(),
              fmt::format(R"({{"id":1,"first_name":"Al","last_name":"Avery","position":"C","class":"SO",)"
                          R"("bats":"R","throws":"R","hometown":"Northtown","home_state":"NS","potential":"B",)"
                          R"("ovr":{},"ratings":[60,55,50,45,70,40,30,65]}})",
                          kCatcher));
    EXPECT_EQ(p["best"][1]["id"], 2);
    EXPECT_EQ(p["best"][1]["class"], "FR");
    EXPECT_EQ(p["best"][1]["ratings"].dump(), "[60,65,55,50,50]");
    EXPECT_EQ(p["best"][2]["id"], 3);
    EXPECT_EQ(p["best"][2]["class"], "JR");
}

TEST_F(ProgramCommands, PreviewCountsBoostersAndClassLabels) {
    db.execute_script(R"sql(
        INSERT INTO boosters (program_id, first_name, last_name, background, capacity, enthusiasm, wish, joined_year)
            VALUES (2, 'M', 'Moe', 'oil', 250000, 50, 'win', 2029), (2, 'N', 'Nye', 'tech', 125000, 60, 'win', 2030),
                   (1, 'O', 'Orr', 'land', 999, 60, 'win', 2030);
    )sql");
    const OrderedJson p = preview(2);
    EXPECT_EQ(p["boosters"], 2);
    // A plain sum of the capacities, 250000 + 125000; enthusiasm does not scale it, and the 999 of
    // program 1's booster stays out.
    EXPECT_EQ(p["booster_capacity"], 375000);
    // A program without assistants gives an empty list, not null.
    EXPECT_EQ(p["assistants"].dump(), "[]");
    ASSERT_EQ(p["best"].size(), 2u);
    std::vector<std::string> classes;
    for (const auto& player : p["best"]) classes.push_back(player["class"]);
    // The list comes by rating, which this test does not fix, so the labels are sorted before they
    // are compared.
    std::sort(classes.begin(), classes.end());
    EXPECT_EQ(classes, (std::vector<std::string>{"IN", "SR"}));
}

TEST_F(ProgramCommands, BestKeepsTheRosterOrderAmongEqualsAndStopsAtFive) {
    // The starter rates above five hitters who all rate 50 at every position.
    db.execute_script(R"sql(
        UPDATE players SET contact = 500, power = 500, eye = 500, speed = 500, c_glove = 500, if_glove = 500,
                           of_glove = 500, arm = 500 WHERE program_id = 1 AND position IN ('C', 'SS');
        UPDATE players SET stamina = 100 + stamina WHERE id = 2;
        INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, hometown,
                             home_state, home_lat, home_lon, contact, power, eye, speed, c_glove, if_glove, of_glove, arm)
        VALUES (7, 1, 'rostered', 'G', 'Gee', 'SS', 'R', 'R', 2029, 'X', 'NS', 0, 0, 500, 500, 500, 500, 500, 500, 500, 500),
               (8, 1, 'rostered', 'H', 'Hay', 'LF', 'R', 'R', 2029, 'X', 'NS', 0, 0, 500, 500, 500, 500, 500, 500, 500, 500),
               (9, 1, 'rostered', 'I', 'Ivy', '1B', 'R', 'R', 2029, 'X', 'NS', 0, 0, 500, 500, 500, 500, 500, 500, 500, 500);
    )sql");
    const OrderedJson p = preview(1);
    // Six players are on the roster now, and the preview stops at five.
    ASSERT_EQ(p["best"].size(), 5u);
    // Ratings are stored in tenths of a point: the 100 added to stamina lifts the starter from 60
    // to 70, and a stored 500 is 50.
    const std::int32_t starter = overall_rating(Position::SP, std::array{70, 65, 55, 50, 50});
    // The starter has to be strictly better than the tied hitters, or the first place would not be
    // certain.
    ASSERT_GT(starter, overall_rating(Position::C, std::array{50, 50, 50, 50, 50, 50, 50, 50}));
    std::vector<std::int64_t> ids;
    for (const auto& player : p["best"]) ids.push_back(player["id"]);
    // Among the tied hitters the roster's order stands (C, 1B, the shortstops by id, LF), and LF is cut.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 9, 3, 7}));
}

TEST_F(ProgramCommands, PreviewOfNoProgramIsAPlainRefusal) {
    EXPECT_EQ(test::error_of(test::call(ctx, "program_preview", {{"programId", 99}})), "no such program");
}

// Uses no fixture, so the session has no save. The preview asks for id 1 and still gets the
// message about the save, not one about the program.
TEST(ProgramCommandsWithoutSave, NeedASave) {
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    EXPECT_EQ(test::error_of(test::call(ctx, "list_programs")), "no save is open");
    EXPECT_EQ(test::error_of(test::call(ctx, "program_preview", {{"programId", 1}})), "no save is open");
}

}  // namespace
}  // namespace bt
