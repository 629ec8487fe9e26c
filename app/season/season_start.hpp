#pragma once
// What the game row's year needs before it is played: its regular-season schedule and its preseason
// poll. Each does its work only when the year lacks it. Until season play is built both do nothing.

#include "app/db/connection.hpp"

namespace bt {

// The year's regular-season schedule, in a transaction of its own.
void generate_schedule(db::Connection& connection);

// The year's preseason rankings.
void rank_preseason(db::Connection& connection);

}  // namespace bt
