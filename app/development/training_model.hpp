#pragma once
// A program's training picks and growth multipliers as the save holds them, and the recording of one
// pick: the rating raised in the players table and its training row. Nothing here opens a transaction;
// the writes join the caller's.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/development/multipliers.hpp"

namespace bt {

// The development ratings of every coach of the program, whatever his role.
std::vector<std::int32_t> load_coach_development(db::Connection& connection, std::int64_t program_id);

// The program's staff development and its picks a preseason, from its coaches.
TrainingSlots load_training_slots(db::Connection& connection, std::int64_t program_id);

// The training rows of the program's players in `year`.
std::int32_t count_used_picks(db::Connection& connection, std::int64_t program_id, std::int64_t year);

// The program's (hitters', pitchers') multipliers from its staff development, its latest books'
// development money and its indoor and development facilities as they stand in the current year.
GrowthMultipliers load_growth_multipliers(db::Connection& connection, std::int64_t program_id,
                                          std::int32_t staff_development);

// Whether the player's rating of that label was trained in `year`.
bool already_trained(db::Connection& connection, std::int64_t player_id, std::int64_t year, std::string_view label);

// Raises rating `index` of the player's set once, from the pick's own stream of the game row's seed and
// year, and writes its training row; answers the gain in whole points. "no such rating" for an index
// outside his set; no checks of roster, phase or picks left (the callers make them).
std::int32_t record_training_pick(db::Connection& connection, const GameRow& game, std::int64_t player_id,
                                  std::size_t index, const GrowthMultipliers& multipliers);

}  // namespace bt
