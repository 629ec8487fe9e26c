#pragma once
// A player's ratings as the players table stores them: thirteen columns in tenths, of which his
// position's set is filled.

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/db/row.hpp"
#include "engine/core/enums.hpp"

namespace bt {

// The thirteen rating columns, hitting set then pitching set, for a select list.
inline constexpr std::string_view kRatingColumns =
    "contact, power, eye, speed, c_glove, if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq";

// The whole-point ratings of the set of `position`, read from the thirteen rating columns that
// start at column `first` of the row.
std::vector<std::int32_t> read_position_ratings(const db::Row& row, int first, Position position);

}  // namespace bt
