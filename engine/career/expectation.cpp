#include "engine/career/expectation.hpp"

#include <algorithm>

#include "engine/career/rank_score.hpp"

namespace bt {

double expectation_base(std::int64_t prestige, std::int64_t hire_prestige) {
    // Both are whole numbers far inside 2^52, so the sum in floating point is the whole-number sum, and
    // no stored pair can wrap.
    const double sum = static_cast<double>(prestige) + static_cast<double>(hire_prestige);
    return std::max(static_cast<double>(prestige), sum * 0.5);
}

double blend_rank_expectation(std::uint64_t rank, std::uint64_t programs, std::uint64_t field, double level) {
    return (rank_score(rank, programs, field) + level) * 0.5;
}

double coach_expectation(std::optional<std::uint64_t> preseason_rank, std::uint64_t programs, std::uint64_t field,
                         std::int64_t prestige, std::int64_t hire_prestige) {
    const double base = expectation_base(prestige, hire_prestige);
    return preseason_rank ? blend_rank_expectation(*preseason_rank, programs, field, base) : base;
}

}  // namespace bt
