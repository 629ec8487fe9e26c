#pragma once
// Everything the Game Day view shows beside the position itself: the two teams with their records,
// every player who can take part, and before the start the user's card, his pitchers ranked as
// starters and the matchup odds that help him choose.

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"
#include "app/gameday/live_records.hpp"
#include "app/gameday/live_replay.hpp"
#include "app/gameday/live_view.hpp"
#include "engine/sim/live/assess.hpp"

namespace bt {

// Reads only. "choose a program first" without a user program, before anything is read.
LiveView setup_game_teams(db::Connection& connection, const GameRow& game, const TodaysGame& today,
                          const GameSides& sides, sim::Assessment state, bool started);

// The user's pitchers ranked to start: those who may start first, then by the starter score (rating
// points lost to want of rest taken off the pitches he throws), equal keys in the given order.
std::vector<sim::Pitcher> sort_live_pitchers(std::vector<sim::Pitcher> pitchers);

}  // namespace bt
