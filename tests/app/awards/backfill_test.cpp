/*
 * Checks that backfill_history fills in missing awards, finalists and coach awards for seasons
 * already played, and leaves rows that exist as they are. The tests mostly let select_awards write
 * a year, keep its rows as the expected result, delete some or all of them and run the backfill.
 * What comes back must equal what the selection chose. The rest cover coach awards on their own, a
 * failure that must undo all years, and saves with nothing to add.
 */
#include "app/awards/backfill.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/awards/award_selection_store.hpp"
#include "award_rows.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using Rows = std::vector<std::string>;

class BackfillHistoryTest : public ::testing::Test {
protected:
    // The order of these members matters: the save is built on the session, and db refers to the
    // save's connection.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();

    // A hitter, a starter and a fielder with a gold glove's outs.
    void insert_year(std::int64_t year) {
        // Players 1 and 2 play for program 1 and player 4 for program 2, so a year has both
        // hitting and pitching to choose from. Player 4's 600 outs in center field earn him the
        // gold glove the tests look for.
        test::insert_season_totals(db, year, {.player_id = 1, .program_id = 1, .pa = 150, .h = 60, .hr = 10});
        test::insert_season_totals(db, year, {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 10, .p_outs = 150});
        test::insert_season_totals(db, year, {.player_id = 4, .program_id = 2, .pa = 120, .h = 30});
        test::insert_fielding(db, year, 4, 2, "CF", 40, 600);
    }
    std::int64_t count(const std::string& sql) { return db.query_value<std::int64_t>(sql); }
};

TEST_F(BackfillHistoryTest, AYearWithoutAwardsGetsWhatTheSeasonCloseWouldHaveChosen) {
    insert_year(2029);
    select_awards(db, 2029);
    const Rows awards = test::award_rows(db, 2029);
    const Rows finalists = test::finalist_rows(db, 2029);
    // Only the chosen rows go; the season totals stay, and the backfill has to work from those.
    db.execute("DELETE FROM awards");
    db.execute("DELETE FROM award_finalists");

    backfill_history(db);
    EXPECT_EQ(test::award_rows(db, 2029), awards);
    EXPECT_EQ(test::finalist_rows(db, 2029), finalists);
    EXPECT_GT(count("SELECT COUNT(*) FROM awards WHERE kind = 'gold_glove'"), 0);

    backfill_history(db);  // nothing is missing any more
    EXPECT_EQ(test::award_rows(db, 2029), awards);
    EXPECT_EQ(test::finalist_rows(db, 2029), finalists);
}

TEST_F(BackfillHistoryTest, MissingFinalistsAndPositionAwardsAreAddedBesideTheStoredAwards) {
    insert_year(2029);
    select_awards(db, 2029);
    const Rows finalists = test::finalist_rows(db, 2029);
    db.execute("DELETE FROM award_finalists");
    db.execute("DELETE FROM awards WHERE kind IN ('gold_glove', 'silver_slugger')");
    const Rows kept = test::award_rows(db, 2029);

    backfill_history(db);
    EXPECT_EQ(test::finalist_rows(db, 2029), finalists);
    const Rows after = test::award_rows(db, 2029);
    ASSERT_GT(after.size(), kept.size());
    // The rows that were kept must still be the first ones, unchanged and in the same order, with
    // the added position awards after them.
    EXPECT_EQ(Rows(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(kept.size())), kept);
    EXPECT_EQ(count("SELECT COUNT(*) FROM awards WHERE kind = 'gold_glove' AND slot = 'CF' AND player_id = 4"), 2)
        << "the nation's and the conference's";
}

TEST_F(BackfillHistoryTest, EvaluationsWithoutCoachAwardsGetThemWithoutPlayerAwards) {
    // No season totals are stored, so there's nothing to choose a player award from. The
    // evaluation alone must bring the year's coach awards.
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
        "prestige_after) VALUES (1, 2029, 30, 20, 10, 5, 1, 'none', 50, 50)");
    db.execute(
        "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
        "outcome) VALUES (1, 2029, 1, 40, 55, 60, 70, 3, 'fired')");
    backfill_history(db);
    // The only evaluated coach ranks first twice, in the nation and in his conference. That he was
    // fired doesn't keep him out.
    EXPECT_EQ(count("SELECT COUNT(*) FROM coach_awards WHERE year = 2029 AND coach_id = 1 AND rank = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM awards"), 0);
}

TEST_F(BackfillHistoryTest, AFailureInTheLastYearKeepsNoRowOfAnyYear) {
    insert_year(2028);
    insert_year(2029);
    test::insert_season_totals(db, 2029, {.player_id = 3, .program_id = 1, .pa = 100});
    // The unknown position makes choosing the 2029 awards fail. Nothing is wrong with 2028, yet it
    // must end without rows too: the years are kept together or not at all.
    db.execute("UPDATE players SET position = 'XX' WHERE id = 3");
    EXPECT_EQ(test::error_text([&] { backfill_history(db); }), "save file is damaged: unknown position: XX");
    EXPECT_EQ(count("SELECT COUNT(*) FROM awards"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM award_finalists"), 0);
}

TEST_F(BackfillHistoryTest, ACompleteSaveIsLeftAlone) {
    backfill_history(db);  // no closed season at all
    EXPECT_EQ(count("SELECT COUNT(*) FROM awards"), 0);

    // A year whose awards hold no position award because nobody qualified is listed again on every
    // opening and again gets none, while its other rows stay as they are.
    test::insert_season_totals(db, 2029, {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 10, .p_outs = 150});
    // The only player is a pitcher without fielding rows, so the year gets awards but no gold
    // glove or silver slugger.
    select_awards(db, 2029);
    const Rows awards = test::award_rows(db, 2029);
    backfill_history(db);
    backfill_history(db);
    EXPECT_EQ(test::award_rows(db, 2029), awards);
}

}  // namespace
}  // namespace bt
