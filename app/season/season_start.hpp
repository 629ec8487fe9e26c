#pragma once
// What the game row's year needs before it is played: its regular-season schedule and its preseason
// ranking. Each does its work only when the year lacks it, so creating a save, opening one and
// starting a new year can all call both, the schedule first.

#include "app/db/connection.hpp"

namespace bt {

// Draws the current year's schedule from the save seed and the league rules and stores its games in
// one transaction, unless the year already has a regular-season game. A database error leaves the
// year without any of its games.
void generate_schedule(db::Connection& connection);

// In the preseason of a year without a ranking: one row per program with unit strengths (rated by
// their staffs' choices, the user's program too), best first by power nudged by prestige. The rows of
// a year are written together or not at all, so a failed write leaves the year to be ranked on the
// next call. Outside the preseason, or once the year is ranked, it reads nothing more and writes
// nothing.
void rank_preseason(db::Connection& connection);

}  // namespace bt
