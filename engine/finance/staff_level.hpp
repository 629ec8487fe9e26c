#pragma once
// The development strength of a whole staff, and how one coach joining or leaving would change it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace bt {

// The four best development ratings (all of them when there are fewer) summed and divided by four,
// held to 20..80 and truncated; an empty staff gives 20.
std::int32_t staff_development_level(std::span<const std::int32_t> development_ratings);

// How the level of a staff would change if a coach with this development rating joined it.
std::int32_t dev_change_joining(std::span<const std::int32_t> staff, std::int32_t development);

// How the level of a staff would change if its coach at `index` left it: 0 or below.
std::int32_t dev_change_leaving(std::span<const std::int32_t> staff, std::size_t index);

}  // namespace bt
