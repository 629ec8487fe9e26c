#pragma once
// The depth chart: for each lineup position a backup from the bench and a rest line, the condition
// below which the starter sits. The staff builds one for a lineup, and a game day applies it to rest
// tired starters. Hitters are indexes into the caller's list.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/model.hpp"

namespace bt::sim {

struct DepthSpot {
    Position position = Position::C;    // one of C to DH
    std::optional<std::size_t> backup;  // a hitter not in the lineup
    std::uint8_t rest_below = 60;       // 0-100

    friend bool operator==(const DepthSpot&, const DepthSpot&) = default;
};

// Nine spots in fill order for the given lineup.
std::vector<DepthSpot> default_depth_chart(std::span<const Hitter> hitters, std::span<const Assignment> lineup);

// The lineup after resting: a starter whose condition is below his spot's rest line and below his
// backup's sits for the backup (same batting place, same position), unless the backup already plays.
std::vector<Assignment> apply_depth_chart(std::span<const Hitter> hitters, std::span<const Assignment> lineup,
                                          std::span<const DepthSpot> depth);

}  // namespace bt::sim
