#pragma once
// The postseason of a year, moved on a step at a time: the conference tournaments are created when
// the year enters the postseason, and after every day of games each bracket is scored from its
// finished games, receives its next games or its champion, and when a stage is decided the next one
// is created, down to the best-of-three final.
//
// Both run inside the caller's transaction (as a savepoint of it), so an error leaves nothing of
// theirs behind.

#include <cstdint>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Creates the conference tournaments the league rules ask for, their pools seeded in conference
// order and opening on the first postseason day, then moves the postseason on with
// advance_postseason. Under no conference tournaments this selects the national field at once. A year
// that already has brackets gets none again.
void start_postseason(db::Connection& connection, std::int64_t year);

// Outside the postseason phase: nothing, nothing read. In it: passes over the year's brackets until
// a pass changes nothing; each pass sets the champions of decided brackets, inserts the next games of
// the others, creates the conference finals whose pools are decided, and, once every conference is
// decided, the national field's first stage, then each next stage and the final as the one before is
// decided. Refuses when the national field cannot be filled to its size; a stored bracket that no
// postseason could have made is the damaged-save error.
void advance_postseason(db::Connection& connection, const GameRow& game);

}  // namespace bt
