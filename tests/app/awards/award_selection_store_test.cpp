/*
 * Writes small years of player and coach rows, runs the award selection on them and compares the
 * stored rows as short strings in the order they were written. The fixture's tests look at whole
 * years, at a repeated run and at a damaged save. The parameter tests put a single player in a
 * year, so that only the eligibility limits and the choice of slot decide what he gets. The coach
 * tests build on the same fixture but go through evaluations and team seasons instead of player
 * totals.
 */
#include "app/awards/award_selection_store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "award_rows.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using Rows = std::vector<std::string>;
constexpr std::int64_t kSelectionYear = 2030;

class AwardSelectionStoreTest : public ::testing::Test {
protected:
    Session session;
    test::TestSave save{session};
    // Refers into save, which in turn is built on session, so the three members must stay in this
    // order.
    db::Connection& db = save.db();

    // A strong catcher, a weak shortstop, a strong freshman starter (class of 2029) and a weak
    // reliever in the other conference.
    void insert_small_year() {
        test::insert_season_totals(db, kSelectionYear, {.player_id = 1, .program_id = 1, .pa = 150, .h = 70, .hr = 30});
        // A hitless season with exactly the 100 plate appearances a hitter needs: eligible, but
        // behind the catcher.
        test::insert_season_totals(db, kSelectionYear, {.player_id = 3, .program_id = 1, .pa = 100});
        test::insert_season_totals(db, kSelectionYear,
                                   {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 10, .p_outs = 150});
        // 60 outs are 20 innings, enough for a reliever. 40 earned runs in them make an average of
        // 18 per nine innings, so he ranks behind the starter.
        test::insert_season_totals(db, kSelectionYear,
                                   {.player_id = 5, .program_id = 2, .p_g = 20, .p_outs = 60, .p_er = 40});
    }
};

TEST_F(AwardSelectionStoreTest, AHandBuiltYearGivesExactlyItsRows) {
    insert_small_year();
    select_awards(db, kSelectionYear);
    // A row reads kind, conference, team, slot, player, with "-" for a national award or no slot.
    // The weak players still win where nobody else is eligible, such as player 3 at SS. Conference
    // 2 has no hitter and so no player of the year, and without fielding rows there are no gold
    // gloves.
    EXPECT_EQ(test::award_rows(db, kSelectionYear),
              (Rows{
                  "player_of_year - 1 - 1",   "pitcher_of_year - 1 - 2", "freshman_of_year - 1 - 2",
                  "all_american - 1 C 1",     "all_american - 1 SS 3",   "all_american - 1 SP 2",
                  "all_american - 1 RP 5",    "player_of_year 1 1 - 1",  "pitcher_of_year 1 1 - 2",
                  "freshman_of_year 1 1 - 2", "all_conference 1 1 C 1",  "all_conference 1 1 SS 3",
                  "all_conference 1 1 SP 2",  "pitcher_of_year 2 1 - 5", "all_conference 2 1 RP 5",
                  "silver_slugger - 1 C 1",   "silver_slugger - 1 SS 3", "silver_slugger 1 1 C 1",
                  "silver_slugger 1 1 SS 3",
              }));
    // Here the third field is the rank. Candidates stop where the eligible players stop, so a kind
    // with one candidate has a single row.
    EXPECT_EQ(test::finalist_rows(db, kSelectionYear), (Rows{
                                                           "player_of_year - 1 1",
                                                           "player_of_year - 2 3",
                                                           "pitcher_of_year - 1 2",
                                                           "pitcher_of_year - 2 5",
                                                           "freshman_of_year - 1 2",
                                                           "player_of_year 1 1 1",
                                                           "player_of_year 1 2 3",
                                                           "pitcher_of_year 1 1 2",
                                                           "freshman_of_year 1 1 2",
                                                           "pitcher_of_year 2 1 5",
                                                       }));
}

TEST_F(AwardSelectionStoreTest, RunningAYearAgainReplacesItsRowsAndLeavesOtherYears) {
    insert_small_year();
    // A row of another year, to show that the selection clears only the year it is given.
    db.execute("INSERT INTO awards (year, kind, team, player_id, program_id) VALUES (2029, 'gold_glove', 1, 4, 2)");
    select_awards(db, kSelectionYear);
    const Rows awards = test::award_rows(db, kSelectionYear);
    const Rows finalists = test::finalist_rows(db, kSelectionYear);
    // If the second run did not remove the rows of the first, both lists would come out doubled.
    select_awards(db, kSelectionYear);
    EXPECT_EQ(test::award_rows(db, kSelectionYear), awards);
    EXPECT_EQ(test::finalist_rows(db, kSelectionYear), finalists);
    EXPECT_EQ(test::award_rows(db, 2029), Rows{"gold_glove - 1 - 4"});

    // A year without season rows clears its awards and finalists.
    db.execute("DELETE FROM player_seasons");
    // The old rows have to go even though there is nothing to put in their place.
    select_awards(db, kSelectionYear);
    EXPECT_TRUE(test::award_rows(db, kSelectionYear).empty());
    EXPECT_TRUE(test::finalist_rows(db, kSelectionYear).empty());
}

using FieldingStints = std::vector<std::tuple<std::string, std::int64_t, std::int64_t>>;  // position, games, outs

// A year of one player alone, its awards chosen.
class LoneYear {
public:
    LoneYear(const test::SeasonTotals& totals, const FieldingStints& fielding) {
        test::insert_season_totals(db(), kSelectionYear, totals);
        for (const auto& [position, games, outs] : fielding)
            test::insert_fielding(db(), kSelectionYear, totals.player_id, totals.program_id, position, games, outs);
        // Has to come last, since the selection reads the totals and fielding rows inserted above.
        select_awards(db(), kSelectionYear);
    }
    db::Connection& db() { return save_.db(); }

private:
    // Declared before save_, which is built from it.
    Session session_;
    test::TestSave save_{session_};
};

// Each case is one player alone in the year: the first award row he gets, or "" for none.
struct ThresholdCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the other cases.
    const char* name;
    test::SeasonTotals totals;
    FieldingStints fielding;
    std::string first_row;
};

class AwardThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(AwardThresholds, DecideEligibility) {
    const ThresholdCase& c = GetParam();
    LoneYear year(c.totals, c.fielding);
    const Rows rows = test::award_rows(year.db(), kSelectionYear);
    // The rows come in the order they were written, national awards first, so a national award
    // hides the conference award that follows it.
    EXPECT_EQ(rows.empty() ? "" : rows.front(), c.first_row);
}

// The cases come in pairs on either side of a limit: 45 outs (15 innings) for a reliever, 120 outs
// (40 innings) for a starter, 100 plate appearances for a hitter. The starter with 119 outs would
// pass as a reliever; his 5 starts in 10 games hold him to the higher limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, AwardThresholds,
    ::testing::Values(
        ThresholdCase{"Reliever44Outs", {.player_id = 5, .program_id = 2, .p_g = 20, .p_outs = 44}, {}, ""},
        ThresholdCase{"Reliever45Outs",
                      {.player_id = 5, .program_id = 2, .p_g = 20, .p_outs = 45},
                      {},
                      "pitcher_of_year - 1 - 5"},
        ThresholdCase{"Starter119Outs", {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 5, .p_outs = 119}, {}, ""},
        ThresholdCase{"Starter120Outs",
                      {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 5, .p_outs = 120},
                      {},
                      "pitcher_of_year - 1 - 2"},
        ThresholdCase{"Hitter99Pa", {.player_id = 1, .program_id = 1, .pa = 99, .h = 30}, {}, ""},
        ThresholdCase{
            "Hitter100Pa", {.player_id = 1, .program_id = 1, .pa = 100, .h = 30}, {}, "player_of_year - 1 - 1"},
        // Gold gloves stand apart: 540 outs at the position, no plate appearances needed.
        ThresholdCase{"Fielder539Outs", {.player_id = 3, .program_id = 1}, {{"SS", 60, 539}}, ""},
        ThresholdCase{"Fielder540Outs", {.player_id = 3, .program_id = 1}, {{"SS", 60, 540}}, "gold_glove - 1 SS 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The slot a lone eligible player takes on the first All-American team.
struct SlotCase {
    const char* name;
    test::SeasonTotals totals;
    FieldingStints fielding;
    std::string slot;
};

class AwardSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(AwardSlots, FollowStartsAndGamesPlayed) {
    const SlotCase& c = GetParam();
    LoneYear year(c.totals, c.fielding);
    // Joining the slots with a space also catches a player who is placed twice, as the text would
    // then hold two slots.
    EXPECT_EQ(year.db().query_value<std::string>("SELECT group_concat(slot, ' ') FROM awards WHERE year = ?1 AND "
                                                 "kind = 'all_american' AND team = 1",
                                                 kSelectionYear),
              c.slot);
}

// 5 starts in 10 games are half and make a starter, 5 in 11 are less and make a reliever. With 20
// games at both positions the player goes to 2B, although SS is inserted first and is his listed
// position. Without fielding rows the listed CF counts, and it fills the slot OF.
INSTANTIATE_TEST_SUITE_P(
    Cases, AwardSlots,
    ::testing::Values(
        SlotCase{
            "HalfStartsIsAStarter", {.player_id = 2, .program_id = 1, .p_g = 10, .p_gs = 5, .p_outs = 150}, {}, "SP"},
        SlotCase{
            "FewerStartsIsAReliever", {.player_id = 2, .program_id = 1, .p_g = 11, .p_gs = 5, .p_outs = 150}, {}, "RP"},
        SlotCase{"EqualGamesGoToTheEarlierPosition",
                 {.player_id = 3, .program_id = 1, .pa = 120, .h = 40},
                 {{"SS", 20, 100}, {"2B", 20, 100}},
                 "2B"},
        SlotCase{"NoFieldingKeepsTheListedPosition", {.player_id = 4, .program_id = 2, .pa = 120, .h = 40}, {}, "OF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AwardSelectionStoreTest, AListedPositionThatIsNoCodeDamagesTheSaveAndWritesNothing) {
    insert_small_year();
    // A row of the selected year itself, which a successful run would delete.
    db.execute("INSERT INTO awards (year, kind, team, player_id, program_id) VALUES (2030, 'gold_glove', 1, 4, 2)");
    // Player 3 has season totals in this year, so the selection has to read his position.
    db.execute("UPDATE players SET position = 'XX' WHERE id = 3");
    EXPECT_EQ(test::error_text([&] { select_awards(db, kSelectionYear); }),
              "save file is damaged: unknown position: XX");
    EXPECT_EQ(test::award_rows(db, kSelectionYear), Rows{"gold_glove - 1 - 4"})
        << "the failure comes before the delete";
}

class CoachAwardStoreTest : public AwardSelectionStoreTest {
protected:
    // The margin that ranks the coaches is score minus expectation. The other columns are the same
    // for all of them.
    void evaluate(std::int64_t coach, std::int64_t program, double expectation, double score) {
        db.execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (?1, ?2, ?3, ?4, ?5, 50, 50, 1, 'kept')",
            coach, kSelectionYear, program, expectation, score);
    }
    // The row names conference 1 for any program. Coach 2 is still expected to rank in conference
    // 2, so the conference of a coach award does not come from this column.
    void season(std::int64_t program, std::int64_t w, std::int64_t l) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
            "prestige_after, conference_id) VALUES (?1, ?2, ?3, ?4, 0, 0, 1, 'none', 50, 50, 1)",
            program, kSelectionYear, w, l);
    }
    // A row reads conference, rank, coach, program, with "-" for the national ranking.
    Rows coach_rows() {
        Rows rows;
        for (const auto& row : db.query("SELECT IFNULL(conference_id, '-') || ' ' || rank || ' ' || coach_id || ' ' || "
                                        "program_id FROM coach_awards WHERE year = ?1 ORDER BY rowid",
                                        kSelectionYear))
            rows.push_back(row.get<std::string>(0));
        return rows;
    }
};

TEST_F(CoachAwardStoreTest, RankByMarginThenScoreThenCoachAndSkipProgramsWithoutADecidedGame) {
    season(1, 30, 20);
    season(2, 25, 25);
    // No decided game, so coach 3 is left out. His margin of 90 would otherwise put him first.
    season(3, 0, 0);
    evaluate(1, 1, 40.0, 50.0);  // margin 10, score 50
    evaluate(2, 2, 50.0, 60.0);  // margin 10, score 60: ahead on score
    evaluate(3, 3, 0.0, 90.0);   // no win and no loss: no candidate
    select_coach_awards(db, kSelectionYear);
    // Coach 2 leads the national ranking because the margins are equal at 10 and his score is
    // higher. Each conference is then ranked by itself, so both coaches are first in their own.
    EXPECT_EQ(coach_rows(), (Rows{"- 1 2 2", "- 2 1 1", "1 1 1 1", "2 1 2 2"}));

    select_coach_awards(db, kSelectionYear);  // the unique index holds on a second run
    EXPECT_EQ(coach_rows(), (Rows{"- 1 2 2", "- 2 1 1", "1 1 1 1", "2 1 2 2"}));
}

}  // namespace
}  // namespace bt
