#include "engine/ratings/ratings.hpp"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include <fmt/format.h>

#include "engine/core/fatal.hpp"

namespace bt {
namespace {

using HitterRow = std::array<std::int32_t, kHittingRatings.size()>;
using PitcherRow = std::array<std::int32_t, kPitchingRatings.size()>;

// contact, power, eye, speed, c_glove, if_glove, of_glove, arm; indexed by position C to DH.
constexpr std::array<HitterRow, 9> kHitterWeights{{
    {20, 15, 10, 0, 35, 0, 0, 20},   // C
    {30, 35, 20, 0, 0, 15, 0, 0},    // 1B
    {25, 10, 15, 15, 0, 25, 0, 10},  // 2B
    {20, 10, 10, 15, 0, 30, 0, 15},  // SS
    {25, 20, 15, 5, 0, 20, 0, 15},   // 3B
    {30, 25, 15, 10, 0, 0, 15, 5},   // LF
    {25, 10, 15, 20, 0, 0, 25, 5},   // CF
    {25, 25, 15, 5, 0, 0, 15, 15},   // RF
    {35, 40, 25, 0, 0, 0, 0, 0},     // DH
}};

// stamina, fastball, offspeed, control, iq.
constexpr PitcherRow kStarterWeights{20, 25, 20, 20, 15};
constexpr PitcherRow kRelieverWeights{5, 30, 25, 25, 15};

template <typename Row>
constexpr bool sums_to_100(const Row& row) {
    std::int32_t sum = 0;
    for (const std::int32_t w : row) sum += w;
    return sum == 100;
}

static_assert(std::all_of(kHitterWeights.begin(), kHitterWeights.end(), sums_to_100<HitterRow>));
static_assert(sums_to_100(kStarterWeights) && sums_to_100(kRelieverWeights));

}  // namespace

std::span<const std::int32_t> ovr_weights(Position position) {
    switch (position) {
    case Position::SP: return kStarterWeights;
    case Position::RP: return kRelieverWeights;
    default: return kHitterWeights.at(enum_index(position));
    }
}

std::int32_t overall_rating(Position position, std::span<const std::int32_t> ratings) {
    const std::span<const std::int32_t> weights = ovr_weights(position);
    if (ratings.size() != weights.size()) fatal(fmt::format("wrong rating set for {}", to_text(position)));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) sum += std::int64_t{ratings[i]} * weights[i];
    const std::int64_t n = sum + 50;
    return static_cast<std::int32_t>(n / 100 - (n % 100 < 0 ? 1 : 0));  // floor division
}

std::optional<Position> suggest_position(Position listed, std::span<const PositionCount> games) {
    // Games at the lineup spots only: a hitter is never listed as a pitcher, and the innings he batted
    // in a pitcher's place say nothing about where he fields.
    std::array<std::uint64_t, kHitterWeights.size()> at{};
    std::uint64_t total = 0;
    for (const PositionCount& entry : games) {
        if (is_pitcher(entry.position)) continue;
        at.at(enum_index(entry.position)) += entry.count;
        total += entry.count;
    }
    std::size_t best = 0;  // the earlier position keeps a tie
    for (std::size_t i = 1; i < at.size(); ++i) {
        if (at[i] > at[best]) best = i;
    }
    const auto position = static_cast<Position>(best);
    if (total < 10 || position == listed || 2 * at[best] < total) return std::nullopt;
    return position;
}

std::int32_t staff_rating(std::span<const std::int32_t> ratings) {
    std::vector<std::int32_t> sorted(ratings.begin(), ratings.end());
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const std::size_t counted = std::min<std::size_t>(sorted.size(), 4);
    const std::int64_t sum = std::accumulate(sorted.begin(), sorted.begin() + counted, std::int64_t{0});
    return static_cast<std::int32_t>(std::clamp(static_cast<double>(sum) * 0.25, 20.0, 80.0));
}

}  // namespace bt
