#pragma once
// National RPI ranks: 1 for the best RPI, never shared.

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "engine/postseason/rpi.hpp"

namespace bt {

// Program id -> rank from 1, for exactly the programs with a result in the list.
using RpiRanks = std::map<std::int64_t, std::uint32_t>;

// Ranks by RPI over the list (two results per game, the home side's first): higher RPI first, equal
// RPI by the smaller program id, so the ranks are 1 to n whatever order the map hands out its keys.
RpiRanks rank_by_rpi(std::span<const TeamResult> results);

// The rank of a program, or none when it has no result in the ranked list.
std::optional<std::uint32_t> find_rpi_rank(const RpiRanks& ranks, std::int64_t program_id);

}  // namespace bt
