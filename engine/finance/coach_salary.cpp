/*
 * Prices a coach from his rating average along a rising curve; both salary functions share that
 * curve and round only as their last step.
 */
#include "engine/finance/coach_salary.hpp"

#include <algorithm>
#include <cmath>

namespace bt {
namespace {

constexpr double kBaseSalary = 50000.0;
constexpr double kSalaryRange = 45000.0;
constexpr double kFloorAverage = 20.0;
constexpr double kCurve = 1.6;
constexpr double kHeadFactor = 2.5;

}  // namespace

double coach_salary_amount(double average) {
    // The floor at 0 also keeps std::pow from a negative base, which gives NaN with a fractional
    // exponent.
    const double x = std::max(average - kFloorAverage, 0.0) / kFloorAverage;
    return kBaseSalary + kSalaryRange * std::pow(x, kCurve);
}

std::int64_t round_to_thousands(double dollars) {
    return static_cast<std::int64_t>(std::round(dollars / 1000.0)) * 1000;
}

std::int64_t coach_salary(std::int32_t recruiting, std::int32_t scouting, std::int32_t development) {
    // The sum in 64 bits: three 32-bit ratings may not fit in 32.
    const double average = static_cast<double>(std::int64_t{recruiting} + scouting + development) / 3.0;
    return round_to_thousands(coach_salary_amount(average));
}

std::int64_t founding_salary(double average, bool head) {
    const double amount = coach_salary_amount(average);
    // The factor comes before rounding: an average of 40 gives 95,000, and a head coach's 237,500
    // becomes 238,000.
    return round_to_thousands(head ? amount * kHeadFactor : amount);
}

}  // namespace bt
