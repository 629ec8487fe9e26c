/*
 * Tests the "standings" command, which groups programs by conference with their records, sums,
 * form, RPI ranks and berths. Games, rules and season rows are written to the database first, and
 * the whole answer is then asked for again whenever a test looks at a row, so each check sees the
 * latest state. Where batting sums matter, the season totals have to be recounted between writing
 * the lines and asking.
 */
#include <gtest/gtest.h>

#include "app/game/rules_store.hpp"
#include "app/stats/season_totals.hpp"
#include "engine/json/write.hpp"
#include "support/call.hpp"
#include "support/game_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::add_game;
using test::add_win;
using test::error_of;

struct StandingsTest : test::SaveFixture {
    json::OrderedJson standings() { return test::result_of(ctx, "standings"); }
    // The row of a program, wherever it is listed.
    json::OrderedJson row(std::int64_t program_id) {
        const json::OrderedJson list = standings();
        for (const auto& c : list) {
            for (const auto& r : c["rows"]) {
                if (r["program_id"] == program_id) return r;
            }
        }
        // ADD_FAILURE marks the test as failed without leaving the function, which the fatal
        // macros cannot do here because row returns a value. The caller then goes on with an empty
        // result.
        ADD_FAILURE() << "no row for " << program_id;
        return {};
    }
};

TEST_F(StandingsTest, BeforeAnyGameEverythingIsZeroAndKeysInOrder) {
    // One open conference game between programs 1 and 3 gives each of them a conf_rem of 1, while
    // program 2 keeps 0.
    add_game(db, {1, 3, 8, std::nullopt, std::nullopt, "regular", true});
    EXPECT_EQ(json::write_text(standings()),
              R"([{"conference_id":1,"name":"East Conference","abbrev":"EC","berths":0,"rows":[)"
              R"({"program_id":1,"school":"North State","conf_w":0,"conf_l":0,"w":0,"l":0,"rpi_rank":null,)"
              R"("rpi_prior":null,"runs_for":0,"runs_against":0,"hits":0,"home_runs":0,"stolen_bases":0,)"
              R"("conf_rem":1,"last10":[0,0],"streak":0,"berth":null},)"
              R"({"program_id":3,"school":"Central College","conf_w":0,"conf_l":0,"w":0,"l":0,"rpi_rank":null,)"
              R"("rpi_prior":null,"runs_for":0,"runs_against":0,"hits":0,"home_runs":0,"stolen_bases":0,)"
              R"("conf_rem":1,"last10":[0,0],"streak":0,"berth":null}]},)"
              R"({"conference_id":2,"name":"West Conference","abbrev":"WC","berths":0,"rows":[)"
              R"({"program_id":2,"school":"South Tech","conf_w":0,"conf_l":0,"w":0,"l":0,"rpi_rank":null,)"
              R"("rpi_prior":null,"runs_for":0,"runs_against":0,"hits":0,"home_runs":0,"stolen_bases":0,)"
              R"("conf_rem":0,"last10":[0,0],"streak":0,"berth":null}]}])");
    test::Harness none;
    EXPECT_EQ(error_of(none("standings")), "no save is open");
}

TEST_F(StandingsTest, BerthsFollowTheRuleAndTheConferenceSize) {
    db.execute("INSERT INTO conferences (id, name, abbrev) VALUES (4, 'Big Conference', 'BIG')");
    // The field is 4 or 8 under the standard rule and 4 under the four-team rule, with no berths
    // for three programs or without tournaments. The last column tells whether berths are
    // contested: with 4 programs for 4 places everyone is in, so no row carries a berth state, but
    // with 5 for 4 each row does.
    const struct {
        ConferenceTournaments rule;
        int programs;
        std::uint32_t berths;
        bool tested;
    } cases[] = {
        {ConferenceTournaments::Standard, 3, 0, false}, {ConferenceTournaments::FourTeam, 4, 4, false},
        {ConferenceTournaments::Standard, 4, 4, false}, {ConferenceTournaments::Standard, 5, 4, true},
        {ConferenceTournaments::Standard, 10, 8, true}, {ConferenceTournaments::FourTeam, 10, 4, true},
        {ConferenceTournaments::None, 10, 0, false},
    };
    // Each case rebuilds the conference from nothing, so the ids from 100 up can be used again and
    // no program of the case before it is counted.
    for (const auto& c : cases) {
        db.execute("DELETE FROM programs WHERE conference_id = 4");
        for (int i = 0; i < c.programs; ++i) test::add_program(db, 100 + i, 4, "School " + std::to_string(i));
        Rules rules;
        rules.conference_tournaments = c.rule;
        store_rules(db, rules);
        // The new conference is listed first although its id is the largest, so the check of the
        // abbreviation guards the index.
        const json::OrderedJson big = standings()[0];
        ASSERT_EQ(big["abbrev"], "BIG");
        EXPECT_EQ(big["berths"], c.berths) << c.programs;
        for (const auto& r : big["rows"]) {
            // Before any game everyone tested is alive.
            EXPECT_EQ(r["berth"], c.tested ? json::OrderedJson("alive") : json::OrderedJson(nullptr)) << c.programs;
        }
    }
}

TEST_F(StandingsTest, OrderRecordsFormAndSums) {
    test::add_program(db, 4, 1, "Fourth");
    // North State: W, W, L, W, W (the last in the postseason).
    add_win(db, 1, 3, 0, true, true);
    add_win(db, 1, 4, 1, false, true);
    add_win(db, 3, 1, 2, true, true);
    add_win(db, 1, 2, 3);
    add_win(db, 1, 3, 100, true, false, "regional");
    // Gives player 1 the same line in each of North State's five games: 2 hits, 1 home run and 3
    // stolen bases, hence the sums 10, 5 and 15 below.
    db.execute(
        "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, "
        "hr, rbi, bb, so, hbp, sb, cs, sf) SELECT id, 1, 1, 0, 'C', 4, 4, 1, 2, 0, 0, 1, 1, 0, 0, 0, 3, 0, 0 "
        "FROM games WHERE home_id = 1 OR away_id = 1");
    recount_season_totals(db, 2030);

    const json::OrderedJson r = row(1);
    EXPECT_EQ(r["conf_w"], 2);
    EXPECT_EQ(r["conf_l"], 1);
    EXPECT_EQ(r["w"], 4);
    EXPECT_EQ(r["l"], 1);
    // Four wins by 5-2 and one loss by 2-5 make 22 runs for and 13 against. These come from the
    // scores of the games; the batting lines hold only one run each, 5 in all.
    EXPECT_EQ(r["runs_for"], 5 * 4 + 2);
    EXPECT_EQ(r["runs_against"], 2 * 4 + 5);
    EXPECT_EQ(r["hits"], 10);
    EXPECT_EQ(r["home_runs"], 5);
    EXPECT_EQ(r["stolen_bases"], 15);
    EXPECT_EQ(r["last10"], json::OrderedJson::array({4, 1}));
    EXPECT_EQ(r["streak"], 2);
    // A losing streak is negative: Fourth has played once and lost.
    EXPECT_EQ(row(4)["streak"], -1);
    EXPECT_EQ(row(4)["last10"], json::OrderedJson::array({0, 1}));

    // EC: North State 2-1 in the conference, Central College 1-1, Fourth 0-1.
    std::vector<std::int64_t> order;
    const json::OrderedJson east = standings()[0];
    for (const auto& x : east["rows"]) order.push_back(x["program_id"].get<std::int64_t>());
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 3, 4}));
}

TEST_F(StandingsTest, PriorRanksCoverTheWeeksBeforeTheLatestGame) {
    add_win(db, 1, 2, 1);
    add_win(db, 2, 3, 2);
    // This open game matters until the end of the test. Without it the season would count as over,
    // and the null below would no longer show that a first week has nothing before it.
    add_game(db, {3, 1, 40});                    // the regular season goes on
    EXPECT_TRUE(row(1)["rpi_prior"].is_null());  // latest game in the first week

    // Day 13 moves the latest game into week 2, so week 1 becomes the prior span. Central College
    // keeps prior rank 3 because this win itself lies outside that span.
    add_win(db, 3, 1, 13);
    EXPECT_EQ(row(1)["rpi_prior"], 1);  // ranks of days 0-6: 1 beat 2, 2 beat 3
    EXPECT_EQ(row(3)["rpi_prior"], 3);
    EXPECT_EQ(row(1)["rpi_rank"].is_null(), false);

    // A postseason game moves the current rank, never the prior one.
    add_win(db, 3, 2, 50, true, false, "regional");
    EXPECT_EQ(row(3)["rpi_prior"], 3);

    // Once the regular season is over there is no prior rank.
    db.execute("UPDATE games SET home_runs = 1, away_runs = 0 WHERE day = 40");
    EXPECT_TRUE(row(1)["rpi_prior"].is_null());
}

TEST_F(StandingsTest, ConferenceOfTheSeasonAndUnknownConferences) {
    // The season row puts Central College in conference 2 for 2030 while its program row still
    // says 1, and the season row must win.
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
        "prestige_after, conference_id) VALUES (3, 2030, 0, 0, 0, 0, 1, 'none', 50, 50, 2)");
    test::add_program(db, 4, 1, "Fourth");
    // Conference 9 has no row, so key checks are off while the program is pointed at it. Fourth
    // then appears nowhere: the two lists hold three of the four programs.
    db.execute("PRAGMA foreign_keys = OFF");
    db.execute("UPDATE programs SET conference_id = 9 WHERE id = 4");
    db.execute("PRAGMA foreign_keys = ON");
    const json::OrderedJson list = standings();
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0]["rows"].size(), 1U);  // EC: North State alone
    EXPECT_EQ(list[1]["rows"].size(), 2U);  // WC: South Tech and Central College
}

}  // namespace
}  // namespace bt
