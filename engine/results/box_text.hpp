#pragma once
// Reading a stored line score back, and the short names of a box score.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// The away team's runs by inning, then the home team's, from "0,2,0|1,0". Rows past the second are
// ignored, a missing row is empty, and a piece that is no unsigned 32-bit decimal number (ASCII
// digits with an optional leading "+") is left out.
std::array<std::vector<std::uint32_t>, 2> parse_linescore(std::string_view text);

// "J. Smith": the first name's first character (a blank when it is empty), ". ", the last name.
std::string box_short_name(std::string_view first_name, std::string_view last_name);

}  // namespace bt
