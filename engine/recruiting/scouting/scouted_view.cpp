#include "engine/recruiting/scouting/scouted_view.hpp"

#include <algorithm>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::recruiting {
namespace {

constexpr std::int64_t kRangeWidth = 4;  // hi = lo + 4: five values
constexpr std::int64_t kWindowRoom = 6;  // the highest start inside the public window, above the anchor
constexpr std::int64_t kLowestShown = 20;
constexpr std::int64_t kHighestStart = 76;

}  // namespace

ScoutedView scouted_view(std::int64_t seed, std::int64_t recruit_id, std::int32_t ovr,
                         std::span<const std::int32_t> ratings) {
    const std::int64_t anchor = recruit_anchor(seed, recruit_id, ovr);
    const std::int64_t low = std::max(std::int64_t{ovr} - kRangeWidth, anchor);
    const std::int64_t high = std::min(std::int64_t{ovr}, anchor + kWindowRoom);
    // At least one place, so an overall off the rating scale cannot divide by zero.
    const std::int64_t span = std::max<std::int64_t>(high - low + 1, 1);
    const std::uint64_t placement =
        hash_keys(static_cast<std::uint64_t>(seed), tags::kScouting, tags::kScoutWindow, recruit_id) %
        static_cast<std::uint64_t>(span);
    const std::int64_t f = low + static_cast<std::int64_t>(placement);
    const std::int64_t shift = f - ovr;

    ScoutedView view;
    view.ovr = {static_cast<std::int32_t>(f), static_cast<std::int32_t>(f + kRangeWidth)};
    view.ratings.reserve(ratings.size());
    for (const std::int32_t r : ratings) {
        const std::int64_t lo = std::clamp(std::int64_t{r} + shift, kLowestShown, kHighestStart);
        view.ratings.push_back({static_cast<std::int32_t>(lo), static_cast<std::int32_t>(lo + kRangeWidth)});
    }
    return view;
}

}  // namespace bt::recruiting
