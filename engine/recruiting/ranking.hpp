#pragma once
// A class's national and position ranks: stars first, then the public score, then the lower id. They
// depend on the seed and the class alone, never on the program asking.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

struct ClassRanks {
    std::vector<std::uint64_t> national;  // aligned with the class list, from 1
    std::vector<std::uint64_t> position;  // the place among the class at his position, from 1
};

// Reads each recruit's id, position, stars and ovr.
ClassRanks rank_class_recruits(std::int64_t seed, std::span<const Recruit> recruits);

}  // namespace bt::recruiting
