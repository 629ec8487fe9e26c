// The roster, player_ratings and release_player commands through the dispatcher.

#include <gtest/gtest.h>

#include "app/lineup/roster_players.hpp"
#include "support/call.hpp"
#include "support/roster_rows.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

using test::call;
using test::error_of;

class RosterCommands : public test::SaveFixture {
protected:
    // Keeps the ids in the order of the answer, so one comparison checks both who is listed and
    // how the list is sorted.
    std::vector<std::int64_t> ids(const OrderedJson& players) const {
        std::vector<std::int64_t> out;
        for (const auto& p : players) out.push_back(p["id"].get<std::int64_t>());
        return out;
    }
    // Ratings are given in tenths, eight of them for a hitter. The default class of 2028 makes him
    // a sophomore in 2030.
    void add(std::int64_t id, std::int64_t program, Position position, std::array<std::int32_t, 8> ratings,
             std::int64_t hs_class = 2028) {
        test::PlayerRow row;
        row.id = id;
        row.program_id = program;
        row.position = position;
        row.ratings = ratings;
        row.hs_class = hs_class;
        test::insert_player(db, row);
    }
    // An empty program is stored as NULL, for the tests in which the user hasn't chosen one.
    void set_game(const char* phase, std::optional<std::int64_t> program) {
        db.execute("UPDATE game SET phase = ?1, user_program_id = ?2 WHERE id = 1", phase, program);
    }
};

TEST_F(RosterCommands, RosterAnswersTheHeaderAndThePlayersInRosterOrder) {
    const Answer a = call(ctx, "roster", {{"programId", 1}});
    ASSERT_TRUE(a.ok) << a.value;
    // The header is compared as text, which pins the order of its fields along with the values.
    EXPECT_EQ(a.value["program"].dump(),
              R"({"id":1,"school":"North State","nickname":"Owls","conference":"EC","city":"Northtown",)"
              R"("state":"NS","prestige":60,"team_ovr":59,"colors":{"primary":"#112233","secondary":"#FFEEDD"}})");
    // Catcher, shortstop, starter: the position decides before the id, so player 3 comes ahead of
    // player 2.
    EXPECT_EQ(ids(a.value["players"]), (std::vector<std::int64_t>{1, 3, 2}));
    EXPECT_EQ(
        a.value["players"][0].dump(),
        R"({"id":1,"first_name":"Al","last_name":"Avery","position":"C","class":"SO","bats":"R","throws":"R",)"
        R"("hometown":"Northtown","home_state":"NS","potential":"B","ovr":63,"ratings":[60,55,50,45,70,40,30,65]})");
    // 554 shows as 55: whole points round halves up from tenths and drop the rest.
    EXPECT_EQ(a.value["players"][2]["ratings"].dump(), "[60,65,55,50,50]");
    EXPECT_EQ(a.value["players"][2]["ovr"], 57);
}

TEST_F(RosterCommands, RosterOrderIsPositionThenOvrThenId) {
    add(31, 3, Position::SS, {500, 500, 500, 500, 500, 700, 500, 500});         // SS 56
    add(32, 3, Position::FirstBase, {700, 700, 700, 500, 500, 700, 500, 500});  // 1B 70
    add(33, 3, Position::C, {400, 400, 400, 400, 400, 400, 400, 400});          // C 40
    add(34, 3, Position::SS, {500, 500, 500, 500, 500, 500, 500, 500});         // SS 50
    // Players 34 and 30 tie at SS with 50 and are added with the higher id first, so the order of
    // insertion can't pass for the order by id.
    add(35, 3, Position::DH, {605, 604, 500, 500, 500, 500, 500, 500});
    add(30, 3, Position::SS, {500, 500, 500, 500, 500, 500, 500, 500});  // SS 50, lower id
    const Answer a = call(ctx, "roster", {{"programId", 3}});
    ASSERT_TRUE(a.ok) << a.value;
    // C, 1B, SS and DH follow the field even though the catcher is the weakest at 40. Within SS,
    // 31 leads with 56, and then 30 comes before 34 on the lower id.
    EXPECT_EQ(ids(a.value["players"]), (std::vector<std::int64_t>{33, 32, 31, 30, 34, 35}));
    // Tenths are rounded to whole points: 605 becomes 61 and 604 becomes 60. The DH keeps the
    // eight hitting ratings rather than the five of a pitcher.
    EXPECT_EQ(a.value["players"][5]["ratings"].dump(), "[61,60,50,50,50,50,50,50]");  // a DH is a hitter
}

TEST_F(RosterCommands, AProgramWithoutPlayersAndAnUnknownProgram) {
    const Answer empty = call(ctx, "roster", {{"programId", 3}});
    ASSERT_TRUE(empty.ok) << empty.value;
    // Program 3 exists but has nobody, so its team rating is 0 and no average is taken over an
    // empty roster; only an unknown id is an error.
    EXPECT_EQ(empty.value["program"]["team_ovr"], 0);
    EXPECT_EQ(empty.value["players"].dump(), "[]");
    EXPECT_EQ(error_of(call(ctx, "roster", {{"programId", 99}})), "no such program");
    db.execute("UPDATE players SET position = 'P' WHERE id = 3");
    EXPECT_EQ(error_of(call(ctx, "roster", {{"programId", 1}})), "save file is damaged: unknown position: P");
}

TEST_F(RosterCommands, ClassLabelsFollowTheYearsSinceHighSchool) {
    // The label depends on the years between the class and 2030: 0 is IN, 1 FR, 2 SO, 3 JR and 4
    // SR. A gap outside that range, such as 5 for 2025 or -1 for 2031, gives the dashes.
    const std::pair<std::int64_t, const char*> cases[]{{2030, "IN"}, {2029, "FR"}, {2028, "SO"}, {2027, "JR"},
                                                       {2026, "SR"}, {2025, "--"}, {2031, "--"}, {1990, "--"}};
    for (const auto& [hs_class, label] : cases) EXPECT_EQ(class_label(hs_class, 2030), label) << hs_class;
}

TEST_F(RosterCommands, PlayerRatingsListsTheLeagueByNameWithProgramAndConference) {
    add(20, 2, Position::LF, {500, 500, 500, 500, 500, 500, 500, 500});  // last name "Doe"
    const Answer a = call(ctx, "player_ratings");                        // no program chosen
    ASSERT_TRUE(a.ok) << a.value;
    // Sorting is by last name across programs, so Doe of program 2 comes right after player 3 of
    // program 1, well before where his id would put him.
    EXPECT_EQ(ids(a.value), (std::vector<std::int64_t>{1, 2, 3, 20, 4, 5}));  // the recruit is left out
    // The same fields as in the roster, followed by the program and conference, because this list
    // isn't tied to one team.
    EXPECT_EQ(a.value[5].dump(),
              R"({"id":5,"first_name":"Eli","last_name":"Eads","position":"RP","class":"IN","bats":"R","throws":"R",)"
              R"("hometown":"Southville","home_state":"ST","potential":"C","ovr":50,"ratings":[40,60,50,45,40],)"
              R"("program_id":2,"school":"South Tech","conference_id":2,"conference":"WC"})");
}

TEST_F(RosterCommands, ReleasingIsForRosterTurnoverAndTheUsersOwnPlayers) {
    // The fixture starts in another phase, and the phase is checked before the player.
    EXPECT_EQ(error_of(call(ctx, "release_player", {{"playerId", 3}})),
              "players can only be released during roster turnover");
    set_game("roster_attrition", std::nullopt);
    // With no program chosen nobody is the user's own player, so the command gives the ordinary
    // roster refusal and not a request to choose a program.
    EXPECT_EQ(error_of(call(ctx, "release_player", {{"playerId", 3}})), "that player isn't on your roster");
    set_game("roster_attrition", 1);

    const Answer released = call(ctx, "release_player", {{"playerId", 3}});
    ASSERT_TRUE(released.ok) << released.value;
    EXPECT_TRUE(released.value.is_null());
    EXPECT_EQ(db.query_value<std::string>("SELECT status FROM players WHERE id = 3"), "departed");
    // He keeps his program_id after leaving. It is the status that takes him out of the lists, so
    // a query by program alone would still find him.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT program_id FROM players WHERE id = 3"), 1);
    // Both lists must drop him, the program's roster and the league's ratings, as each reads the
    // players for itself.
    EXPECT_EQ(ids(call(ctx, "roster", {{"programId", 1}}).value["players"]), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(ids(call(ctx, "player_ratings").value), (std::vector<std::int64_t>{1, 2, 4, 5}));

    for (const std::int64_t id : {3, 4, 6, 999}) {  // again, another program's, a recruit, no one
        EXPECT_EQ(error_of(call(ctx, "release_player", {{"playerId", id}})), "that player isn't on your roster") << id;
    }
    // The refusals above must not have changed anybody: player 4 of the other program is still
    // rostered.
    EXPECT_EQ(db.query_value<std::string>("SELECT status FROM players WHERE id = 4"), "rostered");
}

}  // namespace
}  // namespace bt
