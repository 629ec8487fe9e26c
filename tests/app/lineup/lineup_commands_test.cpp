// The lineup, save_lineup, reset_lineup and auto_depth commands through the dispatcher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/stats/season_totals.hpp"
#include "engine/sim/model.hpp"
#include "support/call.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;
using test::error_of;

// Program 3 is the user's: hitters 100-108 listed C to DH, bench shortstop 109, starters 110-113,
// relievers 114 and 115, all rated 50.
class LineupCommands : public test::SaveFixture {
protected:
    // The program joins the rows the base fixture already holds, so programs 1 and 2 stay
    // available as opponents and as sources of players who don't belong to the user. Tests that
    // need another program or none change the same game row.
    LineupCommands() {
        test::insert_team(db, 3, 100);
        db.execute("UPDATE game SET user_program_id = 3 WHERE id = 1");
    }

    // The batting order 100-108 at their listed spots.
    static Json order() {
        // The index sets both the player and his spot: i = 3 gives player 103 at SS. The place in
        // the array is also what a saved card stores as the slot, so the rows run from slot 0 to
        // slot 8.
        Json out = Json::array();
        const char* codes[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"};
        for (int i = 0; i < 9; ++i) out.push_back({{"player_id", 100 + i}, {"position", codes[i]}});
        return out;
    }
    // A valid card for program 3, which the refusal tests then break in one place or more. With
    // the default empty depth it saves no depth rows, and the view then fills in the staff's
    // chart.
    static Json card(Json depth = Json::array()) {
        return {{"order", order()},
                {"rotation", {110, 111, 112, 113}},
                {"closer", 114},
                {"setup", 115},
                {"depth", std::move(depth)}};
    }
    // The backup is a Json so that a test can pass a player id or null. The rest line is a plain
    // int so that values out of range can be sent: 101 reaches the command's own range check,
    // while 256 already fails as a u8 argument.
    static Json entry(const char* position, Json backup, int rest_below) {
        return {{"position", position}, {"backup", std::move(backup)}, {"rest_below", rest_below}};
    }

    Answer save_card(const Json& c) { return call(ctx, "save_lineup", {{"card", c}}); }

    // Flattens both tables into one list of text rows, so a whole card can be compared at once.
    // The default card gives 9 order, 4 rotation, 1 closer and 1 setup row, 15 in all, and each
    // depth entry adds one more.
    std::vector<std::string> stored_rows() {
        std::vector<std::string> out;
        // In SQL, joining text with NULL gives NULL, so without COALESCE the pitchers' rows, which
        // have no position, would lose their whole text. Sorting by kind puts closer, order,
        // rotation and setup in that sequence.
        for (const db::Row& r : db.query("SELECT kind || ' ' || slot || ' ' || player_id || ' ' || "
                                         "COALESCE(position, '-') FROM lineup_cards WHERE program_id = 3 "
                                         "ORDER BY kind, slot")) {
            out.push_back(r.get<std::string>(0));
        }
        for (const db::Row& r : db.query("SELECT 'depth ' || position || ' ' || COALESCE(player_id, '-') || ' ' || "
                                         "rest_below FROM depth_charts WHERE program_id = 3 ORDER BY position")) {
            out.push_back(r.get<std::string>(0));
        }
        return out;
    }

    // A played game gets a 3-1 home win. An unplayed one keeps both run columns NULL, which is how
    // the schedule tells games still to come from finished ones.
    void game(std::int64_t id, std::int32_t day, std::int64_t home, std::int64_t away, bool played) {
        db.execute(
            "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) "
            "VALUES (?1, 2030, ?2, 'regular', ?3, ?4, ?5, ?6)",
            id, day, home, away, played ? std::optional<std::int64_t>(3) : std::nullopt,
            played ? std::optional<std::int64_t>(1) : std::nullopt);
    }
};

TEST_F(LineupCommands, EveryCommandNeedsAProgramAndItsRoster) {
    // The arguments are right for program 3's roster, so each refusal below comes from the state
    // of the save and not from a malformed call.
    const struct {
        const char* name;
        Json args;
    } commands[] = {
        {"lineup", Json::object()},
        {"reset_lineup", Json::object()},
        {"save_lineup", {{"card", card()}}},
        {"auto_depth", {{"order", order()}}},
    };
    // Each round ends with program 1's players rostered again and begins by clearing the program,
    // so the commands don't depend on their place in the table.
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
        EXPECT_EQ(error_of(call(ctx, c.name, c.args)), "choose a program first");
        db.execute("UPDATE game SET user_program_id = 1 WHERE id = 1");  // three players, two of them hitters
        // The first two commands have to build a lineup themselves and run short of hitters. The
        // other two bring an order with players 100-108, who belong to program 3, so they fail on
        // the roster check instead.
        EXPECT_EQ(error_of(call(ctx, c.name, c.args)),
                  std::string(c.name) == "lineup" || std::string(c.name) == "reset_lineup"
                      ? "need nine hitters"
                      : "a player in the lineup isn't on the roster");
        // With everybody departed there are also too few hitters, and the players in the order are
        // missing too. The different text shows that an empty roster is detected before either of
        // those checks.
        db.execute("UPDATE players SET status = 'departed' WHERE program_id = 1");
        EXPECT_EQ(error_of(call(ctx, c.name, c.args)), "no roster");
        db.execute("UPDATE players SET status = 'rostered' WHERE program_id = 1");
        // A separate harness that never opened a save; the fixture's own context would still have
        // one.
        test::Harness empty;
        EXPECT_EQ(error_of(empty(c.name, c.args)), "no save is open");
    }
}

TEST_F(LineupCommands, SaveLineupRefusesInOrderAndStoresNothing) {
    // Changes a fresh copy of the valid card and returns it, so no case inherits the damage of
    // another.
    auto with = [](auto change) {
        Json c = card();
        change(c);
        return c;
    };
    // Some cards break two rules at once to pin the order of the checks. In the case about the
    // first failing entry, C has a rest line of 150 and SS names starter 103 as backup; the answer
    // is about the rest line because C comes first. The duplicate spot is also tested with another
    // entry between the two, so comparing neighbours wouldn't be enough.
    const struct {
        const char* name;
        Json card;
        std::string error;
    } cases[] = {
        {"a pitcher bats", with([](Json& c) { c["order"][8]["player_id"] = 114; }),
         "a player in the lineup isn't on the roster"},
        {"eight hitters", with([](Json& c) { c["order"].erase(8); }), "a lineup needs nine hitters"},
        {"a starter off the roster", with([](Json& c) { c["rotation"][0] = 100; }), "a starter isn't on the roster"},
        {"a rotation of three and a bad depth chart", with([](Json& c) {
             // Removing index 3 leaves starters 110-112. The SP depth entry would be refused too,
             // so the rotation's message shows that the rotation is checked before the depth
             // chart.
             c["rotation"].erase(3);
             c["depth"] = {entry("SP", nullptr, 50)};
         }),
         "the rotation needs four starters"},
        {"the setup man closes", with([](Json& c) { c["setup"] = 114; }), "the setup man can't also close"},
        {"a depth entry at SP", card({entry("SP", nullptr, 50)}),
         "the depth chart has a spot that isn't in the lineup"},
        {"two entries for one spot", card({entry("C", 109, 50), entry("1B", nullptr, 50), entry("C", nullptr, 40)}),
         "a spot can only have one backup"},
        {"a rest line of 101", card({entry("C", 109, 101)}), "rest lines run from 0 to 100"},
        {"the first failing entry decides", card({entry("C", 109, 150), entry("SS", 103, 50)}),
         "rest lines run from 0 to 100"},
        {"a pitcher as backup", card({entry("C", 114, 50)}), "a backup isn't on the roster"},
        {"another program's hitter as backup", card({entry("C", 1, 50)}), "a backup isn't on the roster"},
        {"a starter as backup", card({entry("C", 103, 50)}), "a backup can't also start"},
        {"a rest line of 256", card({entry("C", 109, 256)}),
         "invalid args `card` for command `save_lineup`: invalid value: integer `256`, expected u8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(save_card(c.card)), c.error);
        // Nothing is saved before the loop and no case succeeds, so even one row here means that a
        // refused card was partly written.
        EXPECT_TRUE(stored_rows().empty());
    }
}

TEST_F(LineupCommands, SaveLineupReplacesTheWholeCard) {
    // One entry has a backup and the other has none with the lowest allowed rest line, so both
    // forms of a depth row are stored.
    const Answer first = save_card(card({entry("C", 109, 40), entry("DH", nullptr, 0)}));
    ASSERT_TRUE(first.ok) << first.value;
    EXPECT_TRUE(first.value["custom"].get<bool>());
    // Slots count from 0, and the closer and setup man each use slot 0 of their own kind. Only the
    // batting order carries a position; the other card rows end in a dash.
    const std::vector<std::string> expected{
        "closer 0 114 -",   "order 0 100 C",    "order 1 101 1B",   "order 2 102 2B",   "order 3 103 SS",
        "order 4 104 3B",   "order 5 105 LF",   "order 6 106 CF",   "order 7 107 RF",   "order 8 108 DH",
        "rotation 0 110 -", "rotation 1 111 -", "rotation 2 112 -", "rotation 3 113 -", "setup 0 115 -",
        "depth C 109 40",   "depth DH - 0"};
    EXPECT_EQ(stored_rows(), expected);

    // The setup man may be left out, and this card has no depth entries either. The first card
    // stored both, so a save that only overwrote matching slots would leave its setup and depth
    // rows behind.
    Json without_setup = card();
    without_setup.erase("setup");
    ASSERT_TRUE(save_card(without_setup).ok);
    std::vector<std::string> rows = stored_rows();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("setup"); }), 0);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.starts_with("depth"); }), 0);
}

TEST_F(LineupCommands, TheViewOfARosterWithoutACard) {
    const Answer a = call(ctx, "lineup");
    ASSERT_TRUE(a.ok) << a.value;
    const OrderedJson& v = a.value;
    std::vector<std::string> keys;
    // The answer is an OrderedJson, which keeps the keys as they were inserted, so this compares
    // the sequence of the fields as well as their names.
    for (const auto& [key, value] : v.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"custom", "card", "auto", "hitters", "pitchers", "readiness_day",
                                              "next_game_day", "sits", "weekly_starts"}));
    EXPECT_FALSE(v["custom"].get<bool>());
    // Without a stored card the view shows the staff's own lineup under both keys, so a reader of
    // card needs no special case for a new program.
    EXPECT_EQ(v["card"], v["auto"]);
    EXPECT_EQ(v["auto"]["order"].size(), 9U);
    EXPECT_EQ(v["auto"]["rotation"].size(), 4U);
    EXPECT_EQ(v["auto"]["depth"].size(), 9U);
    EXPECT_EQ(v["readiness_day"], 0);  // nothing played, nothing scheduled
    EXPECT_TRUE(v["next_game_day"].is_null());
    EXPECT_TRUE(v["sits"].empty());
    ASSERT_EQ(v["weekly_starts"].size(), 9U);
    // There are nine rows, as many as there are spots, and each has 101 values, as many as there
    // are whole rest lines from 0 to 100.
    for (const auto& row : v["weekly_starts"]) EXPECT_EQ(row.size(), 101U);

    // The nine listed hitters and the bench shortstop; pitchers are kept in their own list.
    ASSERT_EQ(v["hitters"].size(), 10U);
    const OrderedJson& catcher = v["hitters"][0];
    EXPECT_EQ(catcher["player_id"], 100);
    EXPECT_EQ(catcher["name"], "Pat Player100");
    EXPECT_EQ(catcher["listed"], "C");
    EXPECT_EQ(catcher["bats"], "R");
    EXPECT_EQ(catcher["ovr_at"].size(), 9U);
    EXPECT_EQ(catcher["ovr_at"][8], 50);  // at DH: contact, power and eye
    EXPECT_EQ(catcher["batting"], OrderedJson({50, 50, 50, 50}));
    // A hitter without batting lines has null for his season, while his fielding is an empty list,
    // because fielding is given per position.
    EXPECT_TRUE(catcher["stats"].is_null());
    EXPECT_TRUE(catcher["fielding_stats"].empty());
    EXPECT_EQ(catcher["condition"], 100);

    // Four starters and two relievers share this list. The first starter shows a rating for both
    // roles, whatever his listed position is.
    ASSERT_EQ(v["pitchers"].size(), 6U);
    const OrderedJson& starter = v["pitchers"][0];
    EXPECT_EQ(starter["listed"], "SP");
    EXPECT_EQ(starter["sp"], 50);
    EXPECT_EQ(starter["rp"], 50);
    EXPECT_EQ(starter["stamina"], 50);
    // These are the limits of a fully rested pitcher; the test of the next game shows the same
    // pitcher's limits after 100 pitches.
    EXPECT_EQ(starter["readiness"]["percent"], 100);
    EXPECT_EQ(starter["start_limit"], 95);
    EXPECT_EQ(starter["relief_limit"], 40);
}

TEST_F(LineupCommands, AStoredCardThatNoLongerFitsIsShownAsTheStaffsAndKept) {
    ASSERT_TRUE(save_card(card()).ok);
    const std::vector<std::string> rows = stored_rows();
    // Player 104 bats in the stored order, so the card no longer fits. Nine hitters are still
    // left, the other eight and bench player 109, which is just enough for the staff's lineup.
    db.execute("UPDATE players SET status = 'departed' WHERE id = 104");
    const Answer a = call(ctx, "lineup");
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_FALSE(a.value["custom"].get<bool>());
    EXPECT_EQ(a.value["card"], a.value["auto"]);
    // Looking at the lineup must not repair or delete the stored card: its rows are the same as
    // before the departure.
    EXPECT_EQ(stored_rows(), rows);
}

TEST_F(LineupCommands, AValidCardWithoutDepthShowsTheStaffsChartForItsOrder) {
    ASSERT_TRUE(save_card(card()).ok);
    // The saved card has no depth entries, so the chart in the view is expected to equal what
    // auto_depth answers for the very same order.
    const Answer depth = call(ctx, "auto_depth", {{"order", order()}});
    ASSERT_TRUE(depth.ok) << depth.value;
    const Answer a = call(ctx, "lineup");
    ASSERT_TRUE(a.value["custom"].get<bool>());
    EXPECT_EQ(a.value["card"]["depth"], depth.value);
    // order() gives a Json while answers are OrderedJson, so it goes through text to become the
    // type it is compared with.
    EXPECT_EQ(a.value["card"]["order"], OrderedJson::parse(order().dump()));

    // A stored backup who now bats in the order is shown without a backup.
    db.execute("INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES (3, 'C', 103, 70)");
    // The row was written straight to the table because save_lineup would refuse starter 103 as a
    // backup. One stored entry is enough to switch off the staff's chart: the view has 1 entry,
    // not 9.
    const Answer b = call(ctx, "lineup");
    ASSERT_TRUE(b.value["custom"].get<bool>());
    ASSERT_EQ(b.value["card"]["depth"].size(), 1U);
    EXPECT_TRUE(b.value["card"]["depth"][0]["backup"].is_null());
    // Only the backup is dropped; the rest line of 70 from the stored row stays, and the card
    // still counts as custom.
    EXPECT_EQ(b.value["card"]["depth"][0]["rest_below"], 70);
}

TEST_F(LineupCommands, ResetLineupDropsTheCardInOneStep) {
    const Answer none = call(ctx, "reset_lineup");  // nothing stored: still an answer
    ASSERT_TRUE(none.ok) << none.value;
    EXPECT_FALSE(none.value["custom"].get<bool>());

    // The depth entry is needed here: a delete trigger fires once per deleted row, so with an
    // empty depth chart the reset below would not fail.
    ASSERT_TRUE(save_card(card({entry("C", 109, 40)})).ok);
    // A failing second delete takes the first one back with it.
    db.execute_script("CREATE TRIGGER keep_depth BEFORE DELETE ON depth_charts BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_EQ(error_of(call(ctx, "reset_lineup")), "database error: kept");
    // 15 card rows and 1 depth row. Had the card's rows been deleted outside a shared transaction,
    // only the depth row would be left after the error.
    EXPECT_EQ(stored_rows().size(), 16U);
    db.execute_script("DROP TRIGGER keep_depth");

    const Answer reset = call(ctx, "reset_lineup");
    ASSERT_TRUE(reset.ok) << reset.value;
    EXPECT_FALSE(reset.value["custom"].get<bool>());
    EXPECT_EQ(reset.value["card"], reset.value["auto"]);
    EXPECT_TRUE(stored_rows().empty());
    // The reset's own answer could be right without the change having reached the save, so the
    // view is asked for once more.
    EXPECT_FALSE(call(ctx, "lineup").value["custom"].get<bool>());
}

TEST_F(LineupCommands, AutoDepthAnswersNineSpotsFromTheBench) {
    // Removing index 8 drops the DH, leaving one hitter too few.
    Json eight = order();
    eight.erase(8);
    Json with_pitcher = order();
    // Pitcher 110 is on the roster, but the order accepts hitters only, so he gets the same
    // refusal as a stranger.
    with_pitcher[0]["player_id"] = 110;
    EXPECT_EQ(error_of(call(ctx, "auto_depth", {{"order", eight}})), "a lineup needs nine hitters");
    EXPECT_EQ(error_of(call(ctx, "auto_depth", {{"order", with_pitcher}})),
              "a player in the lineup isn't on the roster");

    // The bench shortstop bats instead of the listed one: 103 is now the only bench hitter.
    Json swapped = order();
    swapped[3]["player_id"] = 109;
    // In the first order 109 is the one hitter on the bench, in the second it is 103. A chart that
    // relied on listed players instead of the given order would offer a man who already bats.
    for (const Json& o : {order(), swapped}) {
        const Answer a = call(ctx, "auto_depth", {{"order", o}});
        ASSERT_TRUE(a.ok) << a.value;
        std::vector<std::string> spots;
        for (const auto& d : a.value) {
            spots.push_back(d["position"].get<std::string>());
            // A spot may have no backup, but it still keeps its place in the answer.
            if (d["backup"].is_null()) continue;
            for (const auto& slot : o) EXPECT_NE(d["backup"], slot["player_id"]);
        }
        // The chart has its own fixed sequence of spots, the same for both orders and different
        // from the batting order.
        EXPECT_EQ(spots, (std::vector<std::string>{"C", "SS", "CF", "2B", "3B", "RF", "LF", "1B", "DH"}));
    }
}

TEST_F(LineupCommands, NextGameSitsATiredStarterForHisBackup) {
    // Day 4 is finished and day 5 is still to come, with program 3 at home first and then away;
    // the view has to find its game on either side.
    game(1, 4, 3, 1, true);
    game(2, 5, 1, 3, false);
    db.execute(
        "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
        "triples, hr, rbi, bb, so, hbp, sb, cs, sf) VALUES (1, 100, 3, 0, 'C', 4, 4, 0, 0, 0, 0, 0, 0, 0, "
        "0, 0, 0, 0, 0)");
    db.execute(
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, "
        "so, hbp, hr) VALUES (1, 110, 3, 0, 27, 30, 100, 0, 0, 0, 0, 0, 0, 0)");
    // With a rest line of 100, any condition below full sits the catcher, so the test needs no
    // exact fatigue figure.
    ASSERT_TRUE(save_card(card({entry("C", 109, 100)})).ok);

    const Answer a = call(ctx, "lineup");
    ASSERT_TRUE(a.ok) << a.value;
    EXPECT_EQ(a.value["next_game_day"], 5);
    EXPECT_EQ(a.value["readiness_day"], 5);
    EXPECT_LT(a.value["hitters"][0]["condition"].get<int>(), 100);
    // Player 109 is free to come in because he isn't in the batting order; he takes over the spot
    // of the man he replaces.
    EXPECT_EQ(a.value["sits"], OrderedJson::parse(R"([{"player_id":100,"replaced_by":109,"position":"C"}])"));
    const OrderedJson& starter = a.value["pitchers"][0];  // 110, a day after his 100 pitches
    EXPECT_EQ(starter["player_id"], 110);
    EXPECT_EQ(starter["readiness"]["pitches_7_days"], 100);
    EXPECT_EQ(starter["readiness"]["percent"], 0);
    // At 0 percent readiness the limits don't fall to zero: 38 and 16 are two fifths of the rested
    // limits of 95 and 40.
    EXPECT_EQ(starter["start_limit"], 38);
    EXPECT_EQ(starter["relief_limit"], 16);

    // Without a game of its own left, the day is the league's next and nobody sits.
    db.execute("UPDATE games SET home_id = 2, away_id = 1 WHERE id = 2");
    const Answer b = call(ctx, "lineup");
    EXPECT_TRUE(b.value["next_game_day"].is_null());
    // Game 2 is now between programs 2 and 1 and still unplayed, so its day 5 remains the day for
    // readiness even though program 3 has no part in it.
    EXPECT_EQ(b.value["readiness_day"], 5);
    EXPECT_TRUE(b.value["sits"].empty());

    // Every game played: the day after the last one.
    db.execute("UPDATE games SET home_runs = 2, away_runs = 0 WHERE id = 2");
    // Setting the runs is what makes game 2 count as played. The last played day is then 5, which
    // gives 6.
    EXPECT_EQ(call(ctx, "lineup").value["readiness_day"], 6);
}

TEST_F(LineupCommands, PlayersWhoPlayedShowTheirSeasonLines) {
    game(1, 4, 3, 1, true);
    // The line carries fielding figures too, 27 in fo and 9 in po, so one game feeds both the
    // batting and the fielding part of the view.
    db.execute(
        "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
        "triples, hr, rbi, bb, so, hbp, sb, cs, sf, fo, po) VALUES (1, 100, 3, 0, 'C', 4, 3, 1, 2, 0, 0, 0, "
        "1, 1, 0, 0, 0, 0, 0, 27, 9)");
    db.execute(
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, "
        "so, hbp, hr, decision) VALUES (1, 110, 3, 0, 27, 30, 100, 4, 1, 1, 1, 8, 0, 0, 'W')");
    recount_season_totals(db, 2030);  // lines written by hand are counted by a recount of their year
    const Answer a = call(ctx, "lineup");
    ASSERT_TRUE(a.ok) << a.value;
    const OrderedJson& catcher = a.value["hitters"][0];
    EXPECT_EQ(catcher["stats"]["player_id"], 100);
    EXPECT_EQ(catcher["stats"]["name"], "Pat Player100");
    EXPECT_EQ(catcher["stats"]["pa"], 4);
    EXPECT_EQ(catcher["stats"]["h"], 2);
    // He played one position, so there is one fielding row, and its putouts come from the same
    // line as his hits.
    ASSERT_EQ(catcher["fielding_stats"].size(), 1U);
    EXPECT_EQ(catcher["fielding_stats"][0]["position"], "C");
    EXPECT_EQ(catcher["fielding_stats"][0]["po"], 9);
    // Player 101 was on the roster but has no line in the game, so he stays without figures
    // instead of getting a row of zeros.
    EXPECT_TRUE(a.value["hitters"][1]["stats"].is_null());
    EXPECT_TRUE(a.value["hitters"][1]["fielding_stats"].empty());
    EXPECT_EQ(a.value["pitchers"][0]["stats"]["outs"], 27);
    // The win is counted from the line's decision 'W', not from the score of the game.
    EXPECT_EQ(a.value["pitchers"][0]["stats"]["w"], 1);
    EXPECT_TRUE(a.value["pitchers"][1]["stats"].is_null());
}

}  // namespace
}  // namespace bt
