#pragma once
// What a scouting report shows of a recruit: his overall and every rating as ranges five points wide
// that hold the true values, the overall range inside his public window. The view depends on the seed and
// the recruit alone, so every program that scouted him sees the same figures.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/anchor.hpp"

namespace bt::recruiting {

struct ScoutedView {
    std::vector<RatingRange> ratings;  // in the order of the recruit's rating set
    RatingRange ovr;

    friend bool operator==(const ScoutedView&, const ScoutedView&) = default;
};

// The overall range starts at f in max(ovr - 4, anchor) ..= min(ovr, anchor + 6), placed by a second hash
// of the seed and the recruit; every rating is shifted by f - ovr and kept within 20 ..= 76 at its low
// end. Outside the 20-80 scale the two bounds can cross; the range then starts at the lower bound's value.
ScoutedView scouted_view(std::int64_t seed, std::int64_t recruit_id, std::int32_t ovr,
                         std::span<const std::int32_t> ratings);

}  // namespace bt::recruiting
