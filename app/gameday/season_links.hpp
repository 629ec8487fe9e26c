#pragma once
// What Game Day needs of season play: the two sides of a game on its day, the day's other games
// played, and the finished managed game recorded like any other.

#include <cstdint>

#include "app/db/connection.hpp"
#include "app/gameday/live_records.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/season/pick.hpp"
#include "engine/sim/result.hpp"

namespace bt {

// Both sides as they take the field on the game's day, the user's from his pick.
GameSides build_game_sides(db::Connection& connection, const TodaysGame& today, std::int64_t user_program,
                           const Pick& pick);

// Plays and commits the other unplayed games up to and including `day`, the managed game left out.
void play_other_games_of(db::Connection& connection, std::int32_t day);

// Stores the finished managed game with its play-by-play, inside the caller's transaction.
void record_managed_game(db::Connection& connection, const TodaysGame& today, const sim::GameResult& result);

// Marks or clears the user's wish to manage one of his unplayed games.
void mark_managed(db::Connection& connection, std::int64_t game_id, bool on);

}  // namespace bt
