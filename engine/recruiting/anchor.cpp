/*
 * Turns a recruit's true overall into what is shown of him: recruit_anchor lowers it by a shift
 * hashed from the seed and his id, and the window and its score are built on that anchor, with no
 * state kept between calls.
 */
#include "engine/recruiting/anchor.hpp"

#include <algorithm>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::recruiting {
namespace {

constexpr std::uint64_t kShiftValues = 11;
constexpr std::int64_t kLowestAnchor = 20;
constexpr std::int64_t kHighestAnchor = 70;
constexpr std::int32_t kWindowWidth = 10;

}  // namespace

std::int32_t recruit_anchor(std::int64_t seed, std::int64_t recruit_id, std::int32_t ovr) {
    const std::uint64_t shift =
        hash_keys(static_cast<std::uint64_t>(seed), tags::kScouting, tags::kScoutOffset, recruit_id) % kShiftValues;
    // Subtracting in 64 bits keeps an overall near the lowest 32-bit value from overflowing before
    // the clamp. Overall 55 with a shift of 7 gives anchor 48.
    const std::int64_t anchor = std::int64_t{ovr} - static_cast<std::int64_t>(shift);
    return static_cast<std::int32_t>(std::clamp(anchor, kLowestAnchor, kHighestAnchor));
}

RatingRange public_window(std::int64_t seed, std::int64_t recruit_id, std::int32_t ovr) {
    const std::int32_t anchor = recruit_anchor(seed, recruit_id, ovr);
    return {anchor, anchor + kWindowWidth};
}

std::int32_t public_score(std::int32_t anchor) { return 2 * anchor + kWindowWidth; }

}  // namespace bt::recruiting
