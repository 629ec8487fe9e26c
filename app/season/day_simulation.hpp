#pragma once
// Playing the schedule: every unplayed game of the current year, one day at a time, each team fielded
// by its staff and each game on its own stream, stored as it finishes; the postseason moves on after
// every day.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "app/season/day_game.hpp"

namespace bt {

// Plays the year's unplayed games day by day, in day order, up to and including `last_day`. Stops
// after a day on which the user's own managed game was left for Game Day, and, with `stage`, after the
// first day at whose end no bracket of that stage is undecided. Everything the call plays is committed
// together; any error (a team that cannot be fielded among them) leaves the save as it was.
void simulate_days(db::Connection& connection, std::int32_t last_day,
                   const std::optional<std::string>& stage = std::nullopt);

// The unplayed games of the year's day, in id order.
std::vector<DayGame> load_day_games(db::Connection& connection, std::int64_t year, std::int32_t day);

}  // namespace bt
