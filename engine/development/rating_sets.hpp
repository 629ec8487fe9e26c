#pragma once
// The rating set a player's position carries, named as the players table's columns and as the
// training rows' labels, and his overall rating from stored tenths.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

// The columns of the position's set: the eight hitting ratings for C to DH, the five pitching ratings
// for SP and RP. A rating is named by its index in this list.
std::span<const std::string_view> rating_columns(Position position);

// "Contact", "Power", "Eye", "Speed", "C Glove", "IF Glove", "OF Glove", "Arm" for hitters; "Stamina",
// "Fastball", "Offspeed", "Control", "IQ" for pitchers. An index outside the set is a fatal error:
// callers check it against rating_columns first.
std::string_view rating_label(Position position, std::size_t index);

// The overall rating in whole points from stored ratings in tenths: each shown as whole points, then
// weighted by the position's row. A list that is not the position's set is the fatal error
// "wrong rating set for {code}".
std::int32_t player_ovr(Position position, std::span<const std::int32_t> tenths);

}  // namespace bt
