/*
 * Checks how the game row and the league rules kept in it are read, written and refused. The
 * storage tests put raw values into a test save by SQL and then load them, which allows damage
 * that the writer would not produce. Rules are stored as JSON text: reading fills absent fields
 * with defaults, and writing spells out every field. The check of rules against the number of
 * programs needs no save.
 */
#include "app/game/game_row.hpp"

#include <gtest/gtest.h>

#include "app/game/rules_store.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// Members are built in the order declared: the save needs the session, and db refers into the
// save.
struct GameRowTest : ::testing::Test {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();

    void set_rules(const std::optional<std::string>& text) { db.execute("UPDATE game SET rules = ?1", text); }
};

TEST_F(GameRowTest, ReadsTheRow) {
    GameRow row = load_game_row(db);
    EXPECT_EQ(row.seed, 7);
    EXPECT_EQ(row.year, 2030);
    EXPECT_EQ(row.phase, Phase::Preseason);
    EXPECT_FALSE(row.user_program_id);

    db.execute("UPDATE game SET phase = 'class_rankings', user_program_id = 2");
    row = load_game_row(db);
    EXPECT_EQ(row.phase, Phase::ClassRankings);
    EXPECT_EQ(row.user_program_id, 2);
}

TEST_F(GameRowTest, AnUnknownPhaseIsDamageAndAMissingRowADatabaseError) {
    // Phase names match by exact case; the stored form is 'preseason'.
    db.execute("UPDATE game SET phase = 'Preseason'");
    EXPECT_EQ(test::error_text([&] { load_game_row(db); }), "save file is damaged: unknown phase 'Preseason'");
    db.execute("DELETE FROM game");
    EXPECT_EQ(test::error_text([&] { load_game_row(db); }), "database error: Query returned no rows");
}

TEST_F(GameRowTest, StoredRulesReadLeniently) {
    EXPECT_EQ(load_rules(db), Rules{});  // NULL: the defaults
    Rules sixteen;
    sixteen.field = 16;
    set_rules(R"({"field":16})");
    EXPECT_EQ(load_rules(db), sixteen);
    // Outer spaces and an unknown key are skipped.
    set_rules(R"( {"field":16,"playoff_format":"odd"} )");
    EXPECT_EQ(load_rules(db), sixteen);
    set_rules("{}");
    EXPECT_EQ(load_rules(db), Rules{});
}

TEST_F(GameRowTest, StoredRulesThatDoNotReadDamageTheSave) {
    set_rules(R"({"conference_tournaments":"Four_Team"})");
    // Only the start is compared, as the message goes on to list the variants.
    EXPECT_EQ(test::error_text([&] { load_rules(db); })
                  .rfind("save file is damaged: league rules: unknown variant "
                         "`Four_Team`, expected one of",
                         0),
              0u);
    set_rules(R"({"coach_firing":true,"coach_firing":false})");
    // Column 35 is the closing quote of the second key, so the repeat is refused before its value
    // is read.
    EXPECT_EQ(test::error_text([&] { load_rules(db); }),
              "save file is damaged: league rules: duplicate field `coach_firing` at line 1 column 35");
    set_rules(R"({"field":16} x)");
    // The object ends at column 12 and the stray x stands at 14.
    EXPECT_EQ(test::error_text([&] { load_rules(db); }),
              "save file is damaged: league rules: trailing characters at line 1 column 14");
}

TEST_F(GameRowTest, StoredRulesAreTheCompactText) {
    Rules rules;
    rules.conference_tournaments = ConferenceTournaments::None;
    rules.midweek_games = false;
    store_rules(db, rules);
    EXPECT_EQ(db.query_value<std::string>("SELECT rules FROM game"),
              R"({"field":64,"automatic_bids":true,"conference_tournaments":"none","hosting_standards":true,)"
              R"("conference_weekends":10,"midweek_games":false,"coach_firing":true})");
    EXPECT_EQ(load_rules(db), rules);
}

TEST(CheckRules, RefusesWithAMessage) {
    Rules rules;
    try {
        check_rules(rules, 63);
        // Without this, a check that throws nothing would pass the test.
        FAIL() << "accepted";
    } catch (const AppErrorException& e) {
        EXPECT_EQ(e.error.kind, AppError::Kind::Message);
        EXPECT_EQ(app_error_to_string(e.error), "a field of 64 needs at least 64 programs");
    }
    // The default field is 64, and a count equal to it is enough.
    EXPECT_NO_THROW(check_rules(rules, 64));
}

}  // namespace
}  // namespace bt
