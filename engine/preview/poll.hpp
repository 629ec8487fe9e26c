#pragma once
// The frozen preseason poll as it is read back: each program's place, its power and units in points
// (stored in tenths), and how its previous season went.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/enums.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct LastSeason {
    std::uint32_t w = 0;
    std::uint32_t l = 0;
    std::optional<std::uint32_t> rpi_rank;
    Finish finish = Finish::None;  // a stored text that names no finish reads as none

    bool operator==(const LastSeason&) const = default;
};

struct PollRow {
    std::uint32_t rank = 0;  // 1 the best
    std::int64_t program_id = 0;
    std::string school;         // as it is today
    std::string conference;     // abbreviation of the conference it played that year (today's before its season row)
    std::int64_t prestige = 0;  // today's
    double power = 0.0;         // points
    std::array<double, 4> units{};   // lineup, defense, rotation, bullpen, in points
    std::optional<LastSeason> last;  // the season before the poll's year

    bool operator==(const PollRow&) const = default;
};

// A stored tenths value in points, with no rounding: 537 reads 53.7.
double tenths_to_points(std::int64_t tenths);

// An array of {"rank", "program_id", "school", "conference", "prestige", "power", "units" (four
// numbers), "last" (null, or {"w", "l", "rpi_rank" (number or null), "finish" (text)})}.
json::OrderedJson write_poll_rows(std::span<const PollRow> rows);

}  // namespace bt
