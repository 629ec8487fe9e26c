#pragma once
// What a coach earns: 50,000 dollars at a rating average of 20 or less, rising with the average.

#include <cstdint>

namespace bt {

// 50,000 + 45,000 * (max(average - 20, 0) / 20)^1.6 dollars, unrounded.
double coach_salary_amount(double average);

// Dollars rounded to whole thousands, halves away from zero.
std::int64_t round_to_thousands(double dollars);

// The asking salary of a coach with these ratings: their average's amount in whole thousands.
std::int64_t coach_salary(std::int32_t recruiting, std::int32_t scouting, std::int32_t development);

// The salary a new world gives a coach: the amount of his average, two and a half times that for a
// head coach, in whole thousands.
std::int64_t founding_salary(double average, bool head);

}  // namespace bt
