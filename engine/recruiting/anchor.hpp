#pragma once
// What the recruiting world can see of a recruit before scouting him: his anchor, a seed-derived shift
// below his true overall, and the public window of eleven points from the anchor up, which holds the
// truth for every overall from 20 to 80. The class ranks order recruits by the window's public score.

#include <cstdint>

namespace bt::recruiting {

// A shown range of whole points, lo to hi inclusive.
struct RatingRange {
    std::int32_t lo = 0;
    std::int32_t hi = 0;

    friend bool operator==(const RatingRange&, const RatingRange&) = default;
};

// min(max(ovr - (hash of the seed, 1 and the recruit's id) mod 11, 20), 70).
std::int32_t recruit_anchor(std::int64_t seed, std::int64_t recruit_id, std::int32_t ovr);

// The anchor to the anchor + 10.
RatingRange public_window(std::int64_t seed, std::int64_t recruit_id, std::int32_t ovr);

// The sum of the window's ends, 2 * anchor + 10: from 50 to 150.
std::int32_t public_score(std::int32_t anchor);

}  // namespace bt::recruiting
