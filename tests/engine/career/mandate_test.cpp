/*
 * Checks the mandate shown to a coach during a season, which joins the expectation, the goal, the
 * live pace, job security and the seasons of grace left. The tests change single fields of
 * inputs() and see which results follow. Optional inputs that are absent either fall back to a
 * default, such as security 50, or leave their result empty, as with rpi and pace. The live RPI
 * rank has its own test, because compute_mandate receives it ready-made.
 */
#include "engine/career/mandate.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/career/expectation.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

MandateInputs inputs() {
    MandateInputs in;
    in.year = 2031;
    in.prestige = 40;
    in.hired_year = 2030;
    // Higher than the program's own 40, so the base expectation is raised halfway, to 60.
    in.hire_prestige = 80;
    in.programs = 310;
    in.field = 64;
    return in;
}

TEST(ComputeMandate, BeforeTheFirstGameAndBeforeThePreseasonRanks) {
    const Mandate m = compute_mandate(inputs());
    EXPECT_EQ(m.expectation, 60.0);  // the base alone
    EXPECT_EQ(m.goal, goal_for_expectation(310, 64, 60.0));
    EXPECT_EQ(m.rpi, std::nullopt);
    EXPECT_EQ(m.pace, std::nullopt);
    EXPECT_EQ(m.security, 50);  // never evaluated at this program
    EXPECT_EQ(m.status, SecurityStatus::Stable);
    EXPECT_EQ(m.seasons, 2);
    EXPECT_EQ(m.grace, 1);
    EXPECT_TRUE(m.firing);
}

TEST(ComputeMandate, PreseasonRankLiveRankAndSecurity) {
    MandateInputs in = inputs();
    in.preseason_rank = 20;
    in.rpi = 310;
    in.latest_security = 14;
    in.coach_firing = false;
    const Mandate m = compute_mandate(in);
    EXPECT_EQ(m.expectation, blend_rank_expectation(20, 310, 64, 60.0));
    EXPECT_EQ(m.rpi, 310u);
    // The last of 310 ranks scores 15, far more than 4 points below an expectation of about 73.45.
    EXPECT_EQ(m.pace, Pace::Behind);
    EXPECT_EQ(m.security, 14);
    EXPECT_EQ(m.status, SecurityStatus::Danger);
    // Turning firing off changes this flag alone: the status above is still Danger.
    EXPECT_FALSE(m.firing);
}

// The hiring year counts as a season, so 2020 to 2031 makes 12. Grace is what remains of three
// seasons and stops at 0. No hired year is treated like a hire this year.
TEST(ComputeMandate, TenureAndGrace) {
    const struct {
        std::optional<std::int64_t> hired_year;
        std::int64_t seasons;
        std::int64_t grace;
    } cases[] = {
        {std::nullopt, 1, 2}, {2031, 1, 2},  // hired this year (or moved at the last Season Review)
        {2030, 2, 1},         {2029, 3, 0}, {2020, 12, 0},
    };
    for (const auto& c : cases) {
        MandateInputs in = inputs();
        in.hired_year = c.hired_year;
        const Mandate m = compute_mandate(in);
        // A case without a hired year shows up as 0 in the failure message.
        EXPECT_EQ(m.seasons, c.seasons) << c.hired_year.value_or(0);
        EXPECT_EQ(m.grace, c.grace) << c.hired_year.value_or(0);
    }
    // Hired years from a damaged save neither wrap nor crash.
    MandateInputs odd = inputs();
    odd.hired_year = std::numeric_limits<std::int64_t>::min();
    // The distance from the smallest 64-bit year does not fit the type, so the count stays at the
    // maximum, and grace is still 0.
    EXPECT_EQ(compute_mandate(odd).seasons, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(compute_mandate(odd).grace, 0);
    // Without a hire prestige the program's own prestige counts.
    MandateInputs in = inputs();
    in.hire_prestige.reset();
    EXPECT_EQ(compute_mandate(in).expectation, 40.0);
}

TEST(LiveRpiRank, EqualRpiGoesToTheLowerIdAndNoGameIsNoRank) {
    // 3 beats 8 at home and 8 beats 3 at home: equal records, equal RPI.
    const std::vector<TeamResult> results{
        {3, 8, true, true}, {8, 3, false, false}, {8, 3, true, true}, {3, 8, false, false}};
    // Each game appears twice in results, once from either side. Program 5 has a record but no
    // game, which must not earn it a rank.
    const SeasonRecords records{{3, {1, 1, 0, 0}}, {8, {1, 1, 0, 0}}, {5, {0, 0, 0, 0}}};
    EXPECT_EQ(live_rpi_rank(records, results, 3), 1u);
    EXPECT_EQ(live_rpi_rank(records, results, 8), 2u);
    EXPECT_EQ(live_rpi_rank(records, results, 5), std::nullopt);   // a record without a decision
    EXPECT_EQ(live_rpi_rank(records, results, 12), std::nullopt);  // no record at all
}

TEST(MandateJson, KeysInOrderWithNulls) {
    EXPECT_EQ(json::write_text(write_mandate(compute_mandate(inputs()))),
              R"({"goal":{"kind":"rpi","rpi":80},"expectation":60.0,"rpi":null,"pace":null,"security":50,)"
              R"("status":"stable","seasons":2,"grace":1,"firing":true})");
    // The text above covers a null pace. A live rank is needed to see the pace written as a word:
    // 15 against 60 is behind.
    MandateInputs in = inputs();
    in.rpi = 310;
    EXPECT_EQ(write_mandate(compute_mandate(in))["pace"], "behind");
}

}  // namespace
}  // namespace bt
