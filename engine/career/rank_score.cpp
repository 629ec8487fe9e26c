/*
 * Scores a rank by its place among all programs plus a bonus measured against the tournament
 * field.
 */
#include "engine/career/rank_score.hpp"

#include <algorithm>

#include "engine/career/season_score.hpp"

namespace bt {

double rank_bonus(std::uint64_t rank, std::uint64_t field) {
    const auto r = static_cast<double>(rank);
    const auto f = static_cast<double>(field);
    // With a field of 64 the limits are 8, 16, 32, 64 and 96, so rank 9 earns 7.
    if (r <= f * 0.125) return 10.0;
    if (r <= f * 0.25) return 7.0;
    if (r <= f * 0.5) return 5.0;
    if (r <= f) return 3.0;
    if (r <= f * 1.5) return 1.0;
    return 0.0;
}

double rank_score(std::uint64_t rank, std::uint64_t programs, std::uint64_t field) {
    const double curve = std::min(99.0, rank_curve(rank_fraction(rank, programs)));
    // The best rank reaches 90 + 10 = 100 and is cut to 99.
    return std::min(99.0, curve + rank_bonus(rank, field));
}

}  // namespace bt
