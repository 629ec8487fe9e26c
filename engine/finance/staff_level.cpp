/*
 * Rates a staff from its best development ratings, and measures a coach joining or leaving by
 * rating a changed copy and subtracting the present level. The caller's staff is never modified.
 */
#include "engine/finance/staff_level.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace bt {
namespace {

constexpr std::size_t kCounted = 4;
constexpr double kShare = 0.25;
constexpr double kLowest = 20;
constexpr double kHighest = 80;

}  // namespace

std::int32_t staff_development_level(std::span<const std::int32_t> development_ratings) {
    std::vector<std::int32_t> sorted(development_ratings.begin(), development_ratings.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::int64_t sum = 0;  // four 32-bit ratings never overflow it
    for (std::size_t i = 0; i < std::min(sorted.size(), kCounted); ++i) sum += sorted[i];
    // The divisor stays four for a smaller staff, so empty places count as zero: ratings of 70 and
    // 60 give 130 x 0.25 = 32.5, truncated to 32.
    return static_cast<std::int32_t>(std::clamp(static_cast<double>(sum) * kShare, kLowest, kHighest));
}

std::int32_t dev_change_joining(std::span<const std::int32_t> staff, std::int32_t development) {
    std::vector<std::int32_t> joined(staff.begin(), staff.end());
    joined.push_back(development);
    return staff_development_level(joined) - staff_development_level(staff);
}

std::int32_t dev_change_leaving(std::span<const std::int32_t> staff, std::size_t index) {
    std::vector<std::int32_t> rest(staff.begin(), staff.end());
    // An index past the end removes nobody, and the change is then 0.
    if (index < rest.size()) rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    return staff_development_level(rest) - staff_development_level(staff);
}

}  // namespace bt
