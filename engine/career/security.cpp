/*
 * Computes job security from recent grades and titles, and names the band a security value falls
 * in.
 */
#include "engine/career/security.hpp"

#include <algorithm>

#include "engine/core/rounding.hpp"

namespace bt {
namespace {

constexpr std::array<double, 3> kEarlierWeights{3.0, 2.0, 1.0};
constexpr double kSeasonWeight = 4.0;
constexpr double kTitleSecurity = 10.0;

}  // namespace

SecurityStatus security_status(std::int32_t security) {
    if (security >= 60) return SecurityStatus::Secure;
    if (security >= 35) return SecurityStatus::Stable;
    if (security >= kFiringSecurity) return SecurityStatus::HotSeat;
    return SecurityStatus::Danger;
}

std::int32_t job_security(double grade, std::span<const double> earlier_grades, std::int64_t titles) {
    double weighted = kSeasonWeight * grade;
    const std::size_t counted = std::min(earlier_grades.size(), kEarlierWeights.size());
    for (std::size_t i = 0; i < counted; ++i) weighted += kEarlierWeights[i] * earlier_grades[i];
    // Grade 8 with earlier grades 4 and -2 weighs 32 + 12 - 4 = 40, giving 50 + 10 = 60; one title
    // makes it 70.
    const double security =
        static_cast<double>(kNeutralSecurity) + 2.5 * weighted / 10.0 + kTitleSecurity * static_cast<double>(titles);
    // The clamp runs on the 64-bit value, so the narrowing cast sees only 0 to 100.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(round_saturating(security), 0, 100));
}

}  // namespace bt
