/*
 * Runs the Mount Rushmore commands against hand-written rows: picking and unpicking a face, the
 * view of one mountain, the candidates, and a year's carvings. finished_careers gives program 1
 * two players whose careers are over, one strong and one weak, and face puts players on its
 * mountain directly. The tests then call the commands and compare either the error text or the
 * rows and JSON left behind. Editing needs a user program and a head coach, so tests that change a
 * mountain set the program first.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

struct RushmoreCommands : test::SaveFixture {
    // Players 1 (strong) and 3 (weak) of program 1 finished their careers there in 2028 and 2029.
    void finished_careers() {
        // A finished career is what makes a player a candidate for the mountain. Players left as
        // they were are refused with "he didn't finish a career here".
        db.execute("UPDATE players SET status = 'departed' WHERE id IN (1, 3)");
        for (const std::int64_t year : {2028, 2029}) {
            db.execute(
                "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, "
                "prestige_before, prestige_after) VALUES (1, ?1, 30, 20, 10, 5, 1, 'champion', 50, 50)",
                year);
            // 120 hits in 200 at-bats against 10 in 200 keep the two careers far apart, so the
            // ranking between them is never close.
            db.execute(
                "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, hr) "
                "VALUES (1, ?1, 1, 50, 200, 200, 120, 40), (3, ?1, 1, 50, 200, 200, 10, 0)",
                year);
        }
        // Two national gold gloves and one conference award, which the candidates list later folds
        // into counts of 2 and 1.
        db.execute(
            "INSERT INTO awards (year, kind, conference_id, team, slot, player_id, program_id) VALUES "
            "(2028, 'gold_glove', NULL, 1, 'C', 1, 1), (2029, 'gold_glove', NULL, 1, 'C', 1, 1), "
            "(2029, 'player_of_year', 1, 1, NULL, 1, 1)");
    }
    // Writes to program 1's mountain without a carving event. Without picked_by the face counts as
    // carved, with a coach's id as picked.
    void face(std::int64_t player, std::optional<std::int64_t> picked_by = std::nullopt) {
        db.execute(
            "INSERT INTO rushmore_faces (scope, scope_id, player_id, year, picked_by) "
            "VALUES ('program', 1, ?1, 2029, ?2)",
            player, picked_by);
    }
    // Returns the error text, or an empty string when the command succeeded.
    std::string pick(Json args) { return test::error_of(test::call(ctx, "rushmore_pick", std::move(args))); }
    std::string unpick(std::int64_t player) {
        return test::error_of(test::call(ctx, "rushmore_unpick", {{"playerId", player}}));
    }
    std::int64_t count(const std::string& sql) { return db.query_value<std::int64_t>(sql); }
};

TEST_F(RushmoreCommands, PickRefusesInItsOrder) {
    finished_careers();
    // The cases follow the order of the checks. Where a call breaks more than one rule, the
    // message shows which rule is tested first.
    EXPECT_EQ(pick({{"playerId", 1}}), "choose a program first");
    EXPECT_EQ(unpick(1), "choose a program first");
    db.execute("UPDATE game SET user_program_id = 1");
    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 1");
    EXPECT_EQ(pick({{"playerId", 1}}), "only your current school's mountain can be edited");
    EXPECT_EQ(unpick(1), "only your current school's mountain can be edited");
    db.execute("UPDATE coaches SET role = 'head' WHERE id = 1");

    EXPECT_EQ(pick({{"playerId", 4}}), "he didn't finish a career here");
    // Four faces fill the mountain, so from here on a pick has to name a face to replace.
    for (const std::int64_t player : {2, 4, 5, 6}) face(player);
    // Player 2 is a face already and 9 isn't one, but the missing career is reported before
    // either.
    EXPECT_EQ(pick({{"playerId", 2}, {"replaceId", 9}}), "he didn't finish a career here") << "not a candidate";
    // Puts player 3 on the mountain as a fifth face. He's a candidate and replaceId 9 is wrong, so
    // the answer shows that being there already is checked before the face to replace.
    db.execute("INSERT INTO rushmore_faces (scope, scope_id, player_id, year) VALUES ('program', 1, 3, 2029)");
    EXPECT_EQ(pick({{"playerId", 3}, {"replaceId", 9}}), "he's already on the mountain");
    // Back to four faces without player 3, as the next two refusals need.
    db.execute("DELETE FROM rushmore_faces WHERE player_id = 3");
    EXPECT_EQ(pick({{"playerId", 3}, {"replaceId", 1}}), "that player isn't on the mountain");
    EXPECT_EQ(pick({{"playerId", 3}}), "choose a face to replace");
    EXPECT_EQ(count("SELECT COUNT(*) FROM rushmore_events"), 0) << "a refusal writes nothing";

    // A weak single-school career may be picked in a face's place.
    EXPECT_EQ(pick({{"playerId", 3}, {"replaceId", 2}}), "");
    // The new face is dated 2030, while face() and the careers use 2029, so a seeded row can't
    // satisfy this count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM rushmore_faces WHERE scope = 'program' AND scope_id = 1 AND player_id = 3 "
                    "AND picked_by = 1 AND year = 2030"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rushmore_faces WHERE player_id = 2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rushmore_events WHERE year = 2030 AND player_id = 3 AND replaced_id = 2 "
                    "AND picked_by = 1"),
              1);
}

TEST_F(RushmoreCommands, UnpickHandsTheMountainBackToTheCarving) {
    finished_careers();
    db.execute("UPDATE game SET user_program_id = 1");
    // One picked face and one carved face, with the strong player 1 left off the mountain.
    face(3, 1);
    face(4);
    EXPECT_EQ(unpick(4), "that face wasn't picked");
    // Player 1 has no face at all, and gets the same refusal as the carved face of player 4.
    EXPECT_EQ(unpick(1), "that face wasn't picked");
    EXPECT_EQ(count("SELECT COUNT(*) FROM rushmore_faces WHERE picked_by IS NOT NULL"), 1);

    // The weak career leaves with the face no ranking holds; the strong one takes a place.
    EXPECT_EQ(unpick(3), "");
    // The list is exactly "1", so both earlier faces are gone and a single new one has come.
    EXPECT_EQ(db.query_value<std::string>("SELECT group_concat(player_id) FROM rushmore_faces"), "1");
    // A null picked_by marks the event as a carving, not a pick by the coach.
    EXPECT_EQ(count("SELECT COUNT(*) FROM rushmore_events WHERE year = 2030 AND player_id = 1 AND picked_by IS NULL"),
              1);
}

TEST_F(RushmoreCommands, TheMountainViewShowsFacesNextInLineAndCarvings) {
    finished_careers();
    db.execute("UPDATE game SET user_program_id = 1");
    // The order of the two rows tells the story: player 1 is carved, then the coach's pick puts
    // player 3 in his place.
    db.execute(
        "INSERT INTO rushmore_events (year, scope, scope_id, player_id, replaced_id, picked_by) VALUES "
        "(2029, 'program', 1, 1, NULL, NULL), (2029, 'program', 1, 3, 1, 1)");
    face(3, 1);

    // The scope is given with its id before its kind, and the order of the keys makes no
    // difference.
    const Answer view = test::call(ctx, "rushmore", {{"scope", {{"id", 1}, {"kind", "program"}}}});
    ASSERT_TRUE(view.ok) << view.value.dump();
    EXPECT_TRUE(view.value["editable"].get<bool>());
    EXPECT_EQ(view.value["seasons"], 2);
    ASSERT_EQ(view.value["faces"].size(), 1U);
    const auto& card = view.value["faces"][0];
    EXPECT_EQ(card["player_id"], 3);
    EXPECT_EQ(card["picked_by"], "Hal Hoyt");
    EXPECT_EQ(card["carved"], 2029);
    EXPECT_EQ(card["first"], 2028);
    EXPECT_EQ(card["last"], 2029);
    EXPECT_EQ(card["face_key"], "3|Cy Cole|Midway, CC");
    // Both seasons ended as champion, so each counts as a title and as a trip to Omaha.
    EXPECT_EQ(card["titles"], 2);
    EXPECT_EQ(card["omaha"], 2);
    EXPECT_EQ(card["best_finish"], "champion");
    // 2028 and 2029 finished equally well, and the later year is the one shown.
    EXPECT_EQ(card["best_year"], 2029);
    EXPECT_TRUE(view.value["next"].empty()) << "player 1 was displaced by the pick";
    ASSERT_EQ(view.value["events"].size(), 2U);
    // The newest event comes first: the pick, stored second, is ahead of the carving it displaced.
    EXPECT_EQ(view.value["events"][0].dump(),
              R"({"year":2029,"player_id":3,"name":"Cy Cole","school":"North State","replaced_id":1,)"
              R"("replaced":"Al Avery","picked_by":"Hal Hoyt"})");

    // The candidates list every finished career of the school, faces included, best first.
    const Answer candidates = test::call(ctx, "rushmore_candidates");
    ASSERT_TRUE(candidates.ok) << candidates.value.dump();
    ASSERT_EQ(candidates.value.size(), 2U);
    // Player 1 leads although only player 3 has a face, so the order follows the career and not
    // the mountain.
    EXPECT_EQ(candidates.value[0]["player_id"], 1);
    EXPECT_EQ(
        candidates.value[0]["honors"].dump(),
        R"([{"kind":"gold_glove","national":true,"count":2},{"kind":"player_of_year","national":false,"count":1}])");
    EXPECT_TRUE(candidates.value[0]["carved"].is_null());

    // Another school's mountain is not editable; an id that names nothing is an empty mountain.
    const Answer other = test::call(ctx, "rushmore", {{"scope", {{"kind", "conference"}, {"id", 99}}}});
    ASSERT_TRUE(other.ok);
    // The count of seasons is 2 even for a mountain without faces, as it describes the save and
    // not the scope.
    EXPECT_EQ(other.value.dump(), R"({"faces":[],"next":[],"events":[],"editable":false,"seasons":2})");
}

TEST_F(RushmoreCommands, AScopeTheReaderRefusesNeverReachesTheCommand) {
    // The refused shapes in turn: a national scope with an id, a program without one, an id as
    // text, an id as a fraction-typed number, a kind in the wrong case, and a plain string in
    // place of an object.
    for (const Json& scope :
         {Json{{"kind", "national"}, {"id", 5}}, Json{{"kind", "program"}}, Json{{"kind", "program"}, {"id", "3"}},
          Json{{"kind", "program"}, {"id", 3.0}}, Json{{"kind", "Program"}, {"id", 3}}, Json("national")}) {
        const std::string error = test::error_of(test::call(ctx, "rushmore", {{"scope", scope}}));
        // rfind from position 0 returns 0 only when the error begins with this text, which leaves
        // the detail after it free.
        EXPECT_EQ(error.rfind("invalid args `scope` for command `rushmore`", 0), 0U) << scope.dump() << ": " << error;
    }
    // A null id counts as no id, so the national scope accepts it.
    EXPECT_TRUE(test::call(ctx, "rushmore", {{"scope", {{"kind", "national"}, {"id", nullptr}}}}).ok);
}

TEST_F(RushmoreCommands, TheCarvingsOfAYearOnTheUsersThreeMountains) {
    finished_careers();
    // Unlike a pick, this read doesn't refuse when no program is chosen; it answers an empty list.
    EXPECT_EQ(test::call(ctx, "rushmore_carvings", {{"year", 2029}}).value, OrderedJson::array()) << "no program yet";
    db.execute("UPDATE game SET user_program_id = 1");
    // Two of the five rows belong in the answer: the 2029 carvings of program 1 and of the nation.
    // The others drop out as a coach's pick, as an event of 2028, and as one of another
    // conference.
    db.execute(
        "INSERT INTO rushmore_events (year, scope, scope_id, player_id, replaced_id, picked_by) VALUES "
        "(2029, 'program', 1, 1, NULL, NULL), (2029, 'national', 0, 1, 3, NULL), "
        "(2029, 'program', 1, 3, 1, 1), (2028, 'conference', 1, 1, NULL, NULL), "
        "(2029, 'conference', 2, 1, NULL, NULL)");
    // Player 1 gets a face on the national mountain but none on the program's, so his rank is 1 in
    // the first carving and null in the second.
    db.execute("INSERT INTO rushmore_faces (scope, scope_id, player_id, year) VALUES ('national', 0, 1, 2029)");
    const Answer answer = test::call(ctx, "rushmore_carvings", {{"year", 2029}});
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    ASSERT_EQ(answer.value.size(), 2U);
    // National comes first although the program's row was stored before it.
    EXPECT_EQ(answer.value[0]["scope"], "national");
    EXPECT_EQ(answer.value[0]["title"], "National");
    EXPECT_EQ(answer.value[0]["rank"], 1);
    EXPECT_EQ(answer.value[0]["replaced"], "Cy Cole");
    EXPECT_EQ(answer.value[0]["face"]["carved"], 2029);
    EXPECT_EQ(answer.value[1]["scope"], "program");
    EXPECT_EQ(answer.value[1]["title"], "North State");
    EXPECT_TRUE(answer.value[1]["rank"].is_null()) << "no longer a face there";
    EXPECT_TRUE(answer.value[1]["replaced_id"].is_null());
    EXPECT_EQ(test::call(ctx, "rushmore_carvings", {{"year", 2027}}).value, OrderedJson::array());
}

}  // namespace
}  // namespace bt
