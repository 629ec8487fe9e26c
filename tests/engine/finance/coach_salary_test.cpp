/*
 * Checks the yearly salary a coach asks for, the salary at founding and the rounding to whole
 * thousands.
 */
#include "engine/finance/coach_salary.hpp"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(CoachSalary, AskingSalaryByAverage) {
    struct Case {
        std::int32_t r, s, d;
        std::int64_t salary;
    };
    // The three ratings are equal within a row, so the average is that same number. Low averages
    // share a floor of 50,000.
    const Case cases[] = {
        {20, 20, 20, 50000},  {1, 1, 1, 50000},     {40, 40, 40, 95000},  {50, 50, 50, 136000},
        {60, 60, 60, 186000}, {80, 80, 80, 311000}, {99, 99, 99, 455000},
    };
    for (const Case& c : cases) EXPECT_EQ(coach_salary(c.r, c.s, c.d), c.salary) << c.r;
}

TEST(CoachSalary, FoundingSalaryPaysHeadCoachesTwoAndAHalfTimes) {
    EXPECT_EQ(founding_salary(20.0, false), 50000);
    // The floor applies before the head coach's factor: 50,000 * 2.5 = 125,000.
    EXPECT_EQ(founding_salary(12.0, true), 125000);
    EXPECT_EQ(founding_salary(40.0, true), 238000);  // 95,000 * 2.5 = 237,500, rounded up
    EXPECT_EQ(round_to_thousands(1500.0), 2000);
    EXPECT_EQ(round_to_thousands(2499.0), 2000);
}

}  // namespace
}  // namespace bt
