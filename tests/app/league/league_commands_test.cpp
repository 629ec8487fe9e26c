/*
 * Drives the league commands on a small save: listing the conferences, deciding when the league
 * can be edited, and checking and storing its rules. Tests write the phase, programs or stored
 * rules straight into the database, then call a command and compare its answer with what the game
 * row holds. Changing rules takes both an offseason phase and enough programs for the field, so
 * tests that expect success arrange these first.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"
#include "tests/app/league/league_programs.hpp"

namespace bt {
namespace {

// The test save's league: EC (North State 60, Central College 50), WC (South Tech 40), NC empty.
struct LeagueCommands : test::SaveFixture {
    void set_phase(std::string_view phase) { db.execute("UPDATE game SET phase = ?1 WHERE id = 1", phase); }

    // Programs 4 .. 3 + count in conference `conference_id`, of prestige 45.
    void add_programs(int count, std::int64_t conference_id = 2) {
        // Ids start at 4 because the fixture already holds programs 1 to 3; a count of 61
        // therefore ends at id 64.
        for (int i = 0; i < count; ++i) {
            const std::int64_t id = 4 + i;
            // Padding to three digits makes names sort in id order, for example "School 009"
            // before "School 010".
            test::add_league_program(
                db, {.id = id, .conference_id = conference_id, .school = fmt::format("School {:03}", id)});
        }
    }

    std::string stored_rules() {
        // A NULL column becomes the word NULL, which lets tests tell rules never stored from
        // stored JSON.
        return db.query_value<std::optional<std::string>>("SELECT rules FROM game").value_or("NULL");
    }
};

TEST_F(LeagueCommands, TheLeagueListsConferencesByNameWithEmptyOnesLast) {
    db.execute(
        "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
        "roster_limit, primary_color, secondary_color) VALUES (4, 1, 'Alpha', 'Ants', 'A', 'AA', 0.0, 0.0, "
        "50, 34, '#010101', '#020202')");
    const OrderedJson league = test::result_of(ctx, "league");
    EXPECT_EQ(league["universe"], "Fictional D1");
    EXPECT_EQ(league["rules"]["field"], 64);
    EXPECT_EQ(league["editable"], false);
    std::vector<std::string> order;
    for (const auto& conference : league["conferences"]) {
        std::string line = conference["abbrev"].get<std::string>() + ":";
        for (const auto& member : conference["members"]) line += " " + member["school"].get<std::string>();
        order.push_back(line);
    }
    // Equal prestige (Alpha and Central College, 50) goes by school; NC sorts before WC by name but has
    // no members.
    EXPECT_EQ(order, (std::vector<std::string>{"EC: North State Alpha Central College", "WC: South Tech", "NC:"}));
    // Compares the dumped text, so the order of the keys counts as well as their values.
    EXPECT_EQ(league["conferences"][0]["members"][0].dump(),
              R"({"program_id":1,"school":"North State","nickname":"Owls","prestige":60,"primary":"#112233",)"
              R"("secondary":"#FFEEDD"})");

    db.execute("UPDATE game SET universe = NULL");
    EXPECT_TRUE(test::result_of(ctx, "league")["universe"].is_null());
}

// A change whose answer cannot be read is not kept: the rules stay as they were when the call fails.
TEST_F(LeagueCommands, ARuleChangeThatFailsKeepsTheRulesItFound) {
    add_programs(61);  // 64 programs
    set_phase("recruiting");
    // The missing colour is what makes the answer fail. The rules sent are valid, as the same call
    // shows by succeeding once the colour is back.
    db.execute("UPDATE programs SET secondary_color = NULL WHERE id = 1");
    const std::string before = stored_rules();
    const Answer failed = test::call(ctx, "set_league_rules", {{"rules", {{"conference_weekends", 8}}}});
    ASSERT_FALSE(failed.ok);
    EXPECT_EQ(stored_rules(), before);
    db.execute("UPDATE programs SET secondary_color = '#010101' WHERE id = 1");
    const Answer changed = test::call(ctx, "set_league_rules", {{"rules", {{"conference_weekends", 8}}}});
    ASSERT_TRUE(changed.ok) << changed.value.dump();
    EXPECT_EQ(changed.value["rules"]["conference_weekends"], 8);
    EXPECT_NE(stored_rules(), before);
}

TEST_F(LeagueCommands, TheLeagueIsEditableBetweenSeasons) {
    // The editable stretch runs from postseason_wrap through development; preseason closes it
    // again.
    const std::pair<std::string_view, bool> phases[] = {
        {"preseason", false},      {"regular_season", false},    {"postseason", false},
        {"postseason_wrap", true}, {"program_investment", true}, {"roster_attrition", true},
        {"recruiting", true},      {"class_rankings", true},     {"development", true}};
    for (const auto& [phase, editable] : phases) {
        set_phase(phase);
        EXPECT_EQ(test::result_of(ctx, "league")["editable"], editable) << phase;
    }
}

TEST_F(LeagueCommands, NewRulesAreCheckedInOrder) {
    add_programs(61);  // 64 programs
    set_phase("recruiting");
    // The weekend cases sit on both sides of each limit: 5 and 15 are refused, 6 and 14 accepted.
    // Where field and weekends are both wrong, the field is reported, which fixes the order of the
    // checks.
    const struct {
        Json rules;
        std::string refusal;  // "" when accepted
    } cases[] = {
        {{{"field", 12}}, "a field of 12 isn't supported"},
        {{{"field", 0}}, "a field of 0 isn't supported"},
        {{{"field", 128}}, "a field of 128 isn't supported"},
        {{{"field", 48}, {"conference_weekends", 20}}, "a field of 48 isn't supported"},
        {{{"conference_weekends", 5}}, "conference weekends run 6\u201314"},
        {{{"conference_weekends", 15}}, "conference weekends run 6\u201314"},
        {{{"conference_weekends", 6}}, ""},
        {{{"field", 16}, {"conference_weekends", 14}}, ""},
        // A key the rules do not have (a misspelt one) is refused by name.
        {{{"field", 32}, {"unknown", 1}},
         "invalid args `rules` for command `set_league_rules`: unknown field `unknown`, expected one of `field`, "
         "`automatic_bids`, `conference_tournaments`, `hosting_standards`, `conference_weekends`, `midweek_games`, "
         "`coach_firing`"},
        {Json::object(), ""},
    };
    for (const auto& c : cases) {
        // Read again for each case, because accepted cases change the stored rules between the
        // refused ones.
        const std::string before = stored_rules();
        const Answer answer = test::call(ctx, "set_league_rules", {{"rules", c.rules}});
        EXPECT_EQ(test::error_of(answer), c.refusal) << c.rules.dump();
        if (!c.refusal.empty()) {
            EXPECT_EQ(stored_rules(), before) << c.rules.dump();
        }
    }
    // Leaves 63 programs. The empty object is then refused for a field of 64, although a field of
    // 16 was accepted earlier in the table: keys left out take their defaults, not the values
    // stored before.
    db.execute("DELETE FROM programs WHERE id = 64");
    EXPECT_EQ(test::error_of(test::call(ctx, "set_league_rules", {{"rules", Json::object()}})),
              "a field of 64 needs at least 64 programs");
}

TEST_F(LeagueCommands, NewRulesAreStoredAndKeepWhetherCoachesCanBeFired) {
    set_phase("preseason");
    const Json rules = {{"field", 8},
                        {"automatic_bids", false},
                        {"conference_tournaments", "four_team"},
                        {"conference_weekends", 7},
                        {"coach_firing", false}};
    EXPECT_EQ(test::error_of(test::call(ctx, "set_league_rules", {{"rules", rules}})),
              "the league can change in the offseason");
    EXPECT_EQ(stored_rules(), "NULL");
    // With nothing stored, the rules still read as a full set of defaults.
    EXPECT_EQ(test::result_of(ctx, "league_rules")["field"], 64);

    // Brings the league to 3 + 5 = 8 programs, just enough for the field of 8.
    add_programs(5);
    set_phase("postseason_wrap");
    const OrderedJson league = test::result_of(ctx, "set_league_rules", {{"rules", rules}});
    // The request turned coach_firing off, yet it stays true: this key keeps its current value,
    // here the default, whatever is sent. The keys not sent, hosting_standards and midweek_games,
    // are filled in and stored too.
    const std::string expected =
        R"({"field":8,"automatic_bids":false,"conference_tournaments":"four_team","hosting_standards":true,)"
        R"("conference_weekends":7,"midweek_games":true,"coach_firing":true})";
    EXPECT_EQ(league["rules"].dump(), expected);
    EXPECT_EQ(league["editable"], true);
    EXPECT_EQ(stored_rules(), expected);
    EXPECT_EQ(test::result_of(ctx, "league_rules").dump(), expected);

    // The same rule in the other direction: a stored false survives a request for true. The field
    // of 8 has to be sent again, since the default of 64 would be too large for eight programs.
    db.execute(R"(UPDATE game SET rules = '{"coach_firing":false}')");
    EXPECT_EQ(test::result_of(ctx, "set_league_rules",
                              {{"rules", {{"field", 8}, {"coach_firing", true}}}})["rules"]["coach_firing"],
              false);
}

}  // namespace
}  // namespace bt
