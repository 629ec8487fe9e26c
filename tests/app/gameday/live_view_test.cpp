/*
 * Pins the JSON form of the live view: key order, player ids as text, and which parts turn null or
 * empty. A LiveView is filled by hand around a state that play takes from a simulated game, then
 * written by write_live_view; the second test writes states alone through write_live_state, one at
 * a pause and one at the end. Key order is part of what is checked, so the output is held as
 * OrderedJson and many values are compared as written text.
 */
#include "app/gameday/live_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/write.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/sim/live/live_game.hpp"
#include "tests/engine/sim/game/sample_sides.hpp"

namespace bt {
namespace {

// OrderedJson keeps keys in insertion order, so this list is the order in which the writer added
// them; an object that sorts its keys would hide a swap.
std::vector<std::string> keys_of(const json::OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

struct ViewFixture : ::testing::Test {
    sim::Side away = test::sample_side(9, 100);
    sim::Side home = test::sample_side(9, 200);

    // The stream is fixed by seed 9 and game 1, so each call starts the same game over and differs
    // only by user, actions and stopping point.
    sim::LivePosition play(std::size_t user, std::vector<sim::Action> actions, sim::Until until) const {
        return sim::play_live_game(away, home, user, std::move(actions), until, true, derive_stream(9, tags::kGame, 1));
    }
};

TEST_F(ViewFixture, TheViewWritesItsKeysInOrderAndPlayersByIdText) {
    LiveView view;
    view.game_id = 40;
    view.stage = "regular";
    view.week = 2;
    view.weekday = "Sun";
    view.user_side = 1;
    view.teams = {ViewTeam{2, "South Tech", "Rams", 3, 1}, ViewTeam{1, "North State", "Owls", 0, 4}};
    // Fields left unset here, such as the name, condition, batting and pitching, show how defaults
    // are written: as empty text or null.
    ViewPlayer pitcher;
    pitcher.listed = Position::RP;
    pitcher.hand = Hand::Left;
    pitcher.ratings = {50, 61, 44, 50, 52};
    pitcher.ovr = {51, 53};
    pitcher.readiness = sim::Readiness{};
    pitcher.limit = 40;
    view.players[7] = pitcher;
    view.state = play(1, {}, sim::Until::Pause).state;
    view.starters = {7};
    view.card = {Slot{3, Position::SS}};
    view.start_odds = {sim::PlayerOdds{7, sim::Odds{0.3, 0.2, 0.025}}};

    const json::OrderedJson out = write_live_view(view);
    EXPECT_EQ(keys_of(out),
              (std::vector<std::string>{"game_id", "started", "stage", "week", "weekday", "user_side", "teams",
                                        "players", "state", "starters", "card", "start_odds", "bat_odds"}));
    const std::string text = json::write_text(out);
    EXPECT_NE(text.find(R"("teams":[{"program_id":2,"school":"South Tech","nickname":"Rams","w":3,"l":1},)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("players":{"7":{"name":"","last":"","listed":"RP","hand":"L","ratings":[50,61,44,50,52],)"
                        R"("ovr":[51,53],"condition":null,"readiness":{"percent":100,)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("limit":40,"batting":null,"pitching":null}})"), std::string::npos);
    EXPECT_NE(
        text.find(
            R"("card":[{"player_id":3,"position":"SS"}],"start_odds":[{"id":7,"odds":{"reach":0.3,"k":0.2,"hr":0.025}}],"bat_odds":[])"),
        std::string::npos);
    EXPECT_EQ(keys_of(out["state"]),
              (std::vector<std::string>{"inning", "top", "outs", "over", "bases", "teams", "plays", "subs", "calls",
                                        "advice", "odds", "bench_odds", "pen_odds"}));
    EXPECT_EQ(keys_of(out["state"]["teams"][0]),
              (std::vector<std::string>{"lineup", "up", "pitcher", "bench", "bullpen", "runs", "hits", "errors",
                                        "innings", "batting", "pitching"}));
    // User side 1 is at home and in the field when the game opens, so these are the calls offered
    // to the pitching team.
    EXPECT_EQ(json::write_text(out["state"]["calls"]), R"(["normal","walk"])");
}

TEST_F(ViewFixture, StateShowsSubstitutionsLinesAndTheEnd) {
    const std::int64_t reliever = home.bullpen[0].id;
    const json::OrderedJson paused =
        write_live_state(play(1, {sim::action::BringIn{reliever}}, sim::Until::Pause).state);
    // The change is made before any play, hence at 0 in the top of the first, and a pitcher's
    // entry has no position.
    EXPECT_EQ(json::write_text(paused["subs"][0]),
              R"({"at":0,"inning":1,"top":true,"team":1,"kind":"pitcher","player_in":)" + std::to_string(reliever) +
                  R"(,"player_out":)" + std::to_string(home.starter.id) + R"(,"position":null})");
    EXPECT_EQ(json::write_text(paused["bases"]), "[null,null,null]");
    const json::OrderedJson& starter_line = paused["teams"][0]["batting"][0];
    EXPECT_EQ(keys_of(starter_line).front(), "player_id");
    EXPECT_TRUE(starter_line["entered"].is_null());
    EXPECT_EQ(starter_line["position"], to_text(away.lineup[0].position));
    EXPECT_EQ(keys_of(paused["teams"][1]["pitching"][1]),
              (std::vector<std::string>{"player_id", "started", "outs", "bf", "pitches", "h", "r", "er", "bb", "so",
                                        "hbp", "hr", "decision"}));
    // The reliever brought in has left the pen, so one fewer is offered than the side started
    // with.
    EXPECT_EQ(paused["pen_odds"].size(), home.bullpen.size() - 1);

    const json::OrderedJson end = write_live_state(play(1, {}, sim::Until::End).state);
    EXPECT_TRUE(end["over"].get<bool>());
    // Once the game is over, odds and advice are null, while the lists stay present and empty, so
    // a reader can still loop over them.
    EXPECT_TRUE(end["odds"].is_null());
    EXPECT_TRUE(end["advice"].is_null());
    EXPECT_EQ(json::write_text(end["calls"]), "[]");
    EXPECT_EQ(json::write_text(end["bench_odds"]), "[]");
    EXPECT_EQ(json::write_text(end["pen_odds"]), "[]");
    // The winner's pitcher of record shows his decision.
    int wins = 0;
    for (const auto& team : end["teams"]) {
        for (const auto& line : team["pitching"]) wins += line["decision"] == "W" ? 1 : 0;
    }
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace bt
