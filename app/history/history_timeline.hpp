#pragma once
// The history timeline read from the save: every closed season newest first, with its champion and
// runner-up, the final's score, the cws programs, the No. 1s of the RPI and of the preseason poll, the
// year's national single awards and its stories, record breaks included.

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

// The whole timeline as its JSON array.
json::OrderedJson history_timeline(db::Connection& connection);

}  // namespace bt
