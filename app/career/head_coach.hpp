#pragma once
// What the career commands read of the user's head coach and the league around him: the coach
// himself, his ratings and unspent points, his reputation, and the size of the league.

#include <cstdint>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "engine/career/coach_points.hpp"

namespace bt {

// The head coach of the user's program; "choose a program first" without a program or without a
// head coach there.
std::int64_t require_user_head_coach(db::Connection& connection, const GameRow& game);

// Every program of the league.
std::uint64_t count_programs(db::Connection& connection);

// The coach's ratings and unspent points; a missing coach is the database error.
CoachPoints load_coach_points(db::Connection& connection, std::int64_t coach_id);

// The recency-weighted mean of his five newest season scores, at any program; 0 without one.
double load_coach_reputation(db::Connection& connection, std::int64_t coach_id);

// Places points for the user's head coach and answers his record after the change. Refusals, in
// order: "choose a program first", "not that many points", "ratings top out at 99"; a refusal
// writes nothing.
CoachPoints spend_coach_points(db::Connection& connection, const CoachRatings& increments);

}  // namespace bt
