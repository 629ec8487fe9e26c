// A whole year through the command interface: a new save from its first preseason through the
// season, the postseason and the offseason phases to the next year's preseason.

#include <string>

#include <gtest/gtest.h>

#include "support/new_save.hpp"

namespace bt {
namespace {

// A failed ASSERT leaves only this helper, not the calling test, which goes on with its next step.
// The ok check comes first so that a refusal is reported with its error text before the value is
// read.
void expect_phase(const Answer& answer, const std::string& phase) {
    ASSERT_TRUE(answer.ok) << "into " << phase << ": " << test::error_of(answer);
    ASSERT_EQ(answer.value["phase"], phase);
}

TEST(YearCycle, ANewSavePlaysItsYearAndReachesTheNextPreseason) {
    test::NewSave save;
    db::Connection& db = save.db();
    const auto count = [&](const std::string& sql) { return db.query_value<std::int64_t>(sql); };
    // Read before anything is played, because the last advance changes the year and the later
    // queries need the old one.
    const std::int64_t year = count("SELECT year FROM game WHERE id = 1");
    const std::int64_t programs = count("SELECT COUNT(*) FROM programs");

    // A refused advance must leave the phase alone: once a program is chosen, the next one still
    // leads into the regular season.
    EXPECT_EQ(test::error_of(save("advance")), "choose a program first");
    ASSERT_TRUE(save.choose_program(1).ok);
    expect_phase(save("advance"), "regular_season");
    EXPECT_EQ(test::error_of(save("advance")), "finish the regular season first");

    ASSERT_TRUE(save("sim", {{"scope", "phase"}}).ok);
    expect_phase(save("advance"), "postseason");
    EXPECT_GT(count("SELECT COUNT(*) FROM brackets WHERE year = " + std::to_string(year)), 0);
    EXPECT_EQ(test::error_of(save("advance")), "the postseason isn't over");

    // Plays round by round until a final has its champion. The limit of 40 keeps a stuck
    // postseason from looping forever; the advance below would then be refused and fail the test.
    for (int round = 0; round < 40 && count("SELECT COUNT(*) FROM brackets WHERE stage = 'final' AND "
                                            "champion_id IS NOT NULL") == 0;
         ++round) {
        const Answer answer = save("sim", {{"scope", "round"}});
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
    }
    expect_phase(save("advance"), "postseason_wrap");

    // The season review: one row per program, its records and ranks, its finish and the prestige step.
    const std::string of_year = " FROM seasons WHERE year = " + std::to_string(year);
    EXPECT_EQ(count("SELECT COUNT(*)" + of_year), programs);
    // Each finished game gives one win and one loss, so the league's sums must agree.
    EXPECT_EQ(count("SELECT SUM(w)" + of_year), count("SELECT SUM(l)" + of_year));
    // A finished game counts once for each side, hence twice the number of games. The games are
    // not filtered by stage, so postseason results belong in the records as well.
    EXPECT_EQ(count("SELECT SUM(w + l)" + of_year),
              2 * count("SELECT COUNT(*) FROM games WHERE home_runs IS NOT NULL AND year = " + std::to_string(year)));
    EXPECT_EQ(count("SELECT COUNT(*)" + of_year + " AND finish = 'champion'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*)" + of_year + " AND finish = 'finals'"), 1);
    // COUNT(DISTINCT) skips NULL, so a program without a rank would lower the number. Together
    // with the maximum below, this shows that the ranks run from 1 to the number of programs
    // without a gap or a tie.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT rpi_rank)" + of_year), programs) << "every program played";
    EXPECT_EQ(count("SELECT MAX(rpi_rank)" + of_year), programs);
    // The same check within each conference: rows, distinct ranks and highest rank must be equal.
    // Ranks 1, 2, 2 fail with 3 rows but 2 distinct values; ranks 1, 2, 4 fail with a highest rank
    // of 4.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT conference_id, COUNT(*) AS n, COUNT(DISTINCT conf_rank) AS d, "
                    "MAX(conf_rank) AS top" +
                    of_year + " GROUP BY conference_id) WHERE n <> d OR n <> top"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM seasons s JOIN programs p ON p.id = s.program_id "
                    "WHERE s.year = " +
                    std::to_string(year) + " AND p.prestige <> s.prestige_after"),
              0);
    // Without this, a close that moved no prestige at all would pass the comparison above.
    EXPECT_GT(count("SELECT COUNT(*)" + of_year + " AND prestige_after <> prestige_before"), 0);

    for (const char* phase : {"program_investment", "roster_attrition", "recruiting"})
        expect_phase(save("advance"), phase);
    EXPECT_EQ(test::error_of(save("advance")), "finish signing first");

    // Signing is not played here: the rest of the cycle from a finished recruiting week.
    db.execute("UPDATE game SET recruiting_week = 6");
    for (const char* phase : {"class_rankings", "development", "preseason"}) expect_phase(save("advance"), phase);
    EXPECT_EQ(count("SELECT year FROM game WHERE id = 1"), year + 1);
    // The stage filter keeps the old year's postseason out, so the two regular schedules are
    // compared like for like.
    EXPECT_EQ(count("SELECT COUNT(*) FROM games WHERE stage = 'regular' AND year = " + std::to_string(year + 1)),
              count("SELECT COUNT(*) FROM games WHERE stage = 'regular' AND year = " + std::to_string(year)));
    EXPECT_EQ(count("SELECT COUNT(*) FROM preseason_rankings WHERE year = " + std::to_string(year + 1)), programs);
}

}  // namespace
}  // namespace bt
