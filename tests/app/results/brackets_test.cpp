/*
 * Checks the answer of the "brackets" command against rows written straight into the save's
 * database. The fixture's helpers insert a bracket, its seeded teams and its games, and each test
 * then asks the command and compares names, records, order or exact JSON text. The ids returned by
 * the inserts tie the steps together, so a bracket goes in before its teams and games.
 */
#include <gtest/gtest.h>

#include "engine/json/write.hpp"
#include "engine/universe/universe_json.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

struct BracketsTest : test::SaveFixture {
    std::int64_t bracket(std::string_view stage, std::int64_t number, std::string_view format = "double_elim",
                         std::int64_t year = 2030) {
        db.execute("INSERT INTO brackets (year, stage, number, format, first_day) VALUES (?1, ?2, ?3, ?4, 99)", year,
                   stage, number, format);
        return db.last_insert_rowid();
    }
    void seed(std::int64_t bracket_id, std::int64_t seed, std::int64_t program_id) {
        db.execute("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (?1, ?2, ?3)", bracket_id, seed,
                   program_id);
    }
    // Adds the game first, then links it to its bracket and slot by an update. The day is 100 plus
    // the slot, so slot 2 falls on day 102; empty runs on both sides leave the game unplayed.
    std::int64_t game(std::int64_t bracket_id, std::int64_t slot, std::int64_t home, std::int64_t away,
                      std::optional<std::int64_t> home_runs, std::optional<std::int64_t> away_runs) {
        const std::int64_t id =
            test::add_game(db, {home, away, static_cast<std::int32_t>(100 + slot), home_runs, away_runs, "regional"});
        db.execute("UPDATE games SET bracket_id = ?1, slot = ?2 WHERE id = ?3", bracket_id, slot, id);
        return id;
    }
    json::OrderedJson brackets() { return test::result_of(ctx, "brackets"); }
};

TEST_F(BracketsTest, NoBracketsThisYear) {
    bracket("regional", 1, "double_elim", 2029);
    EXPECT_EQ(brackets(), json::OrderedJson::array());
}

TEST_F(BracketsTest, NamesOfEveryStage) {
    json::OrderedJson naming = serialize_naming(default_naming());
    naming["series_short"] = "CS";
    naming["finals"] = "The Big Series";
    db.execute("UPDATE game SET naming = ?1", json::write_text(naming));
    db.execute("INSERT INTO conferences (id, name, abbrev) VALUES (7, 'Seventh', 'ABC')");
    // A conference bracket's number is ten times the conference id plus a last digit: 71 and 72
    // are pods 1 and 2 of conference 7, and 70 is its championship. The expected names keep the
    // order of insertion, so 70 comes after 72.
    const auto pod1 = bracket("conference", 71);
    bracket("conference", 72);
    bracket("conference", 70, "single");
    bracket("conference", 11);  // EC: one tournament
    bracket("conference", 91);  // no conference 9
    const auto regional = bracket("regional", 3);
    // Seed 2 goes in before seed 1, so the checks on list[5] show that teams are sorted by seed.
    // The school seeded first also names the regional.
    seed(regional, 2, 2);
    seed(regional, 1, 1);
    bracket("regional", 4);  // no teams yet
    const auto super = bracket("super", 1, "series");
    seed(super, 1, 3);
    bracket("cws", 2);
    bracket("final", 1, "series");

    std::vector<std::string> names;
    const json::OrderedJson list = brackets();
    for (const auto& b : list) names.push_back(b["name"].get<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"ABC Pod 1", "ABC Pod 2", "ABC Championship", "EC Tournament",
                                               " Tournament", "North State Regional", " Regional",
                                               "Central College Super Regional", "CS Bracket 2", "The Big Series"}));
    EXPECT_EQ(list[0]["id"], pod1);
    EXPECT_EQ(list[5]["teams"][0]["seed"], 1);
    EXPECT_EQ(list[5]["teams"][1]["program_id"], 2);
}

TEST_F(BracketsTest, TeamsRecordWithinTheBracketAndGamesBySlot) {
    const auto b = bracket("regional", 1);
    seed(b, 1, 1);
    seed(b, 2, 2);
    seed(b, 3, 3);
    // Slot 2 is inserted before slot 1, so the game list passes only if it follows slots and not
    // ids.
    const auto g2 = game(b, 2, 1, 2, 4, 1);  // 1 beats 2
    const auto g1 = game(b, 1, 3, 1, 5, 3);  // 3 beats 1
    game(b, 3, 2, 1, 0, 6);                  // 1 wins away
    game(b, 4, 1, 3, std::nullopt, std::nullopt);
    // Counting this win would turn South Tech's 0-2 into 1-2 and North State's 2-1 into 2-2.
    test::add_win(db, 2, 1, 5);  // a game outside the bracket

    const json::OrderedJson list = brackets();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(json::write_text(list[0]["teams"]),
              R"([{"seed":1,"program_id":1,"school":"North State","w":2,"l":1},)"
              R"({"seed":2,"program_id":2,"school":"South Tech","w":0,"l":2},)"
              R"({"seed":3,"program_id":3,"school":"Central College","w":1,"l":0}])");
    EXPECT_EQ(list[0]["games"][0]["id"], g1);
    EXPECT_EQ(list[0]["games"][1]["id"], g2);
    EXPECT_TRUE(list[0]["games"][3]["home_runs"].is_null());
    EXPECT_TRUE(list[0]["games"][3]["away_runs"].is_null());
    EXPECT_TRUE(list[0]["champion_id"].is_null());

    db.execute("UPDATE brackets SET champion_id = 1 WHERE id = ?1", b);
    const json::OrderedJson decided = brackets();
    const std::string head = R"({"id":)" + std::to_string(b) +
                             R"(,"stage":"regional","number":1,"name":"North State Regional","format":"double_elim",)"
                             R"("champion_id":1,"teams":[)";
    // rfind from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(json::write_text(decided[0]).rfind(head, 0), 0U) << json::write_text(decided[0]);
}

}  // namespace
}  // namespace bt
