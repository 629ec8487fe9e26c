/*
 * Checks how season grades become a coach's standing. job_security blends recent grades and titles
 * into a number from 0 to 100, security_status names the band it falls in, and verdict_of_grade
 * judges one season's grade on its own.
 */
#include "engine/career/security.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/career/verdict.hpp"

namespace bt {
namespace {

// Each band includes its lower edge: 60, 35 and 15. Values below 0 still read as Danger.
TEST(SecurityStatus, BandEdges) {
    const struct {
        std::int32_t security;
        SecurityStatus status;
    } cases[] = {
        {100, SecurityStatus::Secure}, {60, SecurityStatus::Secure},  {59, SecurityStatus::Stable},
        {35, SecurityStatus::Stable},  {34, SecurityStatus::HotSeat}, {15, SecurityStatus::HotSeat},
        {14, SecurityStatus::Danger},  {0, SecurityStatus::Danger},   {-5, SecurityStatus::Danger},
    };
    for (const auto& c : cases) EXPECT_EQ(security_status(c.security), c.status) << c.security;
    EXPECT_EQ(to_text(SecurityStatus::HotSeat), "hot_seat");
}

// Grades weigh 4, 3, 2, 1 from the current one back, but the sum is divided by 4 however many
// there are. A steady grade of 10 therefore gives 60 in a first season and 75 by the fourth.
// Halves are rounded after adding 50, so -0.5 becomes 49.5 and then 50.
TEST(JobSecurity, WeighsTheFourNewestGradesAtTheProgram) {
    const struct {
        double grade;
        std::vector<double> earlier;
        std::int64_t titles;
        std::int32_t security;
    } cases[] = {
        // A first season: 50 + grade, halves away from zero.
        {0.0, {}, 0, 50},
        {12.0, {}, 0, 62},
        {0.5, {}, 0, 51},
        {-0.5, {}, 0, 50},
        {-1.5, {}, 0, 49},
        // W = 4 x 10 + 3 x 5 + 2 x -10 + 20 = 55; 50 + 13.75 rounds to 64. A fifth grade is ignored.
        {10.0, {5.0, -10.0, 20.0}, 0, 64},
        {10.0, {5.0, -10.0, 20.0, -99.0}, 0, 64},
        // Titles add ten each; the result is held to 0..100.
        {0.0, {}, 2, 70},
        {30.0, {30.0, 30.0, 30.0}, 1, 100},
        {-40.0, {-40.0}, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), {}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(job_security(c.grade, c.earlier, c.titles), c.security) << c.grade << " " << c.earlier.size();
    }
}

// The edges 8, -4 and -12 belong to the better verdict. NaN satisfies no comparison, so it must
// end in the lowest verdict.
TEST(Verdict, GradeEdges) {
    const struct {
        double grade;
        Verdict verdict;
    } cases[] = {
        {8.0, Verdict::Exceeded},
        {7.999, Verdict::Met},
        {-4.0, Verdict::Met},
        {-4.001, Verdict::FellShort},
        {-12.0, Verdict::FellShort},
        {-12.001, Verdict::Failed},
        {std::numeric_limits<double>::quiet_NaN(), Verdict::Failed},
    };
    for (const auto& c : cases) EXPECT_EQ(verdict_of_grade(c.grade), c.verdict) << c.grade;
    EXPECT_EQ(to_text(Verdict::FellShort), "fell_short");
}

}  // namespace
}  // namespace bt
