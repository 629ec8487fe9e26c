#pragma once

#include <cstdint>

#include "engine/json/read.hpp"

namespace bt {

// What a head coach's three ratings give him: pitches, recruiting budget, scouts and picks, and the
// next rating at which each of pitches, scouts and picks rises.
json::OrderedJson coach_effects(std::int32_t recruiting, std::int32_t scouting, std::int32_t development);

}  // namespace bt
