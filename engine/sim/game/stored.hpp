#pragma once
// How a finished game is stored: the texts and numbers the save keeps of a GameResult, kept here so
// that every writer of a game stores it the same way.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// Each side's runs by inning joined by ",", away then home joined by "|": "0,1,0|2,0"; "|" alone when
// neither side has an inning.
std::string linescore_text(const std::vector<std::uint32_t>& away, const std::vector<std::uint32_t>& home);

// "W", "L", "S", or none.
std::optional<std::string_view> decision_letter(Decision decision);
// "pinch_hitter", "pinch_runner", "defense", or none for a starter.
std::optional<std::string_view> entered_text(Entry entered);
// Outs above average and fielding runs in thousandths, rounded half away from zero; saturating beyond
// the 64-bit range, 0 for a value that is not a number.
std::int64_t thousandths(double value);

// The play-by-play as a JSON array of plays.
json::OrderedJson write_plays(std::span<const Play> plays);

}  // namespace bt::sim
