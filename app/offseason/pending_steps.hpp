#pragma once
// Steps of the year's phase moves whose subsystems are not built yet. Each does nothing (the prior
// program answers the user's program) until its subsystem lands; the move's table then calls the real
// step in place of the one here. All run inside the transaction of the move.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt::pending {

// Preseason training of the computer programs.
void run_ai_training(db::Connection& connection, const GameRow& row);

// The boosters' reaction to the season.
void close_booster_year(db::Connection& connection, const GameRow& row);

// The athletic directors' evaluation of every head coach, ending with the user's job offers.
void evaluate_coaches(db::Connection& connection, const GameRow& row);

// New head coaches for the programs without one.
void close_coaching_vacancies(db::Connection& connection, const GameRow& game);

// The year-end books of every program.
void close_season_finances(db::Connection& connection, const GameRow& row);

// The computer programs' assistant hires and releases.
void run_ai_staff_moves(db::Connection& connection, const GameRow& game);

// Facility projects ready by `new_year` take effect.
void complete_facility_projects(db::Connection& connection, std::int64_t new_year);

// The program the user coached in `year`, whose box lines are kept; for now the user's program.
std::optional<std::int64_t> find_user_prior_program(db::Connection& connection,
                                                    std::optional<std::int64_t> user_program_id, std::int64_t year);

}  // namespace bt::pending
