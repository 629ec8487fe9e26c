/*
 * Reads the league_rules command without a save, with the default rules and with rules rewritten
 * directly in the database.
 */
#include <gtest/gtest.h>

#include "app/command/dispatcher.hpp"
#include "support/call.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

TEST(LeagueRulesCommand, AnswersTheStoredRulesInEveryPhase) {
    Session session;
    HeadlessShell shell;
    Context ctx{session, shell};
    EXPECT_EQ(test::error_of(test::call(ctx, "league_rules")), "no save is open");

    test::TestSave save(session);
    EXPECT_EQ(test::call(ctx, "league_rules").value.dump(),
              R"({"field":64,"automatic_bids":true,"conference_tournaments":"standard","hosting_standards":true,)"
              R"("conference_weekends":10,"midweek_games":true,"coach_firing":true})");
    // The key x is unknown and does not make the rules unreadable.
    save.db().execute(R"(UPDATE game SET phase = 'regular_season', rules = '{"midweek_games":false,"x":1}')");
    EXPECT_EQ(test::call(ctx, "league_rules").value["midweek_games"], false);
    save.db().execute(R"(UPDATE game SET rules = '{"field":"64"}')");
    // A number stored as the string "64" is refused, not converted. Only the start of the message
    // is compared.
    EXPECT_EQ(
        test::error_of(test::call(ctx, "league_rules")).rfind("save file is damaged: league rules: invalid type", 0),
        0u);
}

}  // namespace
}  // namespace bt
