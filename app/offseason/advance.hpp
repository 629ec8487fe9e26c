#pragma once
// Moving the open save from one phase of its year to the next.

#include "app/command/session.hpp"
#include "engine/json/read.hpp"

namespace bt {

// Refuses with the current phase's text while it may not end, writing nothing. Otherwise stores the
// next phase (and, leaving development, the next year) and runs the move's steps, all in one
// transaction: a failing step leaves phase, year and every earlier write as they were. A new year then
// gets its schedule and preseason ranking, each committed on its own; when one fails the new year
// stays, the error is the answer, and opening the save completes them. Then the achievement check, and
// the game state as the answer.
json::OrderedJson advance(OpenSave& save);

}  // namespace bt
