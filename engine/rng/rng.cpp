#include "engine/rng/rng.hpp"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"

namespace bt {
namespace {

// x is drawn again while it falls in the top (2^64 mod span) values, which would favour small results.
std::uint64_t draw_below(Rng& rng, std::uint64_t span) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t zone = kMax - (kMax % span);
    std::uint64_t x = rng_next_u64(rng);
    while (x >= zone) x = rng_next_u64(rng);
    return x % span;
}

}  // namespace

std::uint32_t rng_gen_range(Rng& rng, std::uint32_t lo, std::uint32_t hi) {
    if (hi < lo) fatal(fmt::format("empty range {}..={}", lo, hi));
    // In 64 bits, so even the full 32-bit range has a proper width.
    const std::uint64_t span = std::uint64_t{hi} - lo + 1;
    return lo + static_cast<std::uint32_t>(draw_below(rng, span));
}

std::int32_t rng_gen_range(Rng& rng, std::int32_t lo, std::int32_t hi) {
    if (hi < lo) fatal(fmt::format("empty range {}..={}", lo, hi));
    const auto span = static_cast<std::uint64_t>(std::int64_t{hi} - lo + 1);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(draw_below(rng, span)));
}

double rng_normal(Rng& rng) {
    double sum = 0.0;
    for (int i = 0; i < 12; ++i) sum += rng_uniform(rng);
    return sum - 6.0;
}

std::size_t rng_choose_weighted(Rng& rng, std::span<const double> weights) {
    double total = 0.0;
    for (const double w : weights) total += w;
    if (!(total > 0.0)) fatal("no weight to draw from");
    double r = rng_uniform(rng) * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > r) return i;
        r -= weights[i];
    }
    // Rounding left the scan without a result: the last index that can be drawn at all.
    std::size_t last = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0) last = i;
    }
    return last;
}

std::size_t rng_draw_cumulative(Rng& rng, std::span<const double> cumulative, std::size_t last_positive) {
    if (cumulative.empty()) fatal("draw from an empty table");
    const double x = rng_uniform(rng) * cumulative.back();
    const auto above = std::upper_bound(cumulative.begin(), cumulative.end(), x);
    return std::min(static_cast<std::size_t>(above - cumulative.begin()), last_positive);
}

}  // namespace bt
