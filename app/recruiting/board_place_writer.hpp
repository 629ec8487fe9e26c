#pragma once
// A program's place on a recruit's suitor list as JSON, for the signing report and the recruiting board.

#include "engine/json/read.hpp"
#include "engine/recruiting/commitment/place_entry.hpp"

namespace bt {

// {"place", "out", "ahead": [program...], "next": program or null}. The entry's texts are taken over
// by the answer: a caller that keeps its entry passes a copy.
json::OrderedJson write_board_place(recruiting::PlaceEntry entry);

// {"school", "colors": {"primary", "secondary"}, "open"}.
json::OrderedJson write_place_program(recruiting::PlaceProgram program);

}  // namespace bt
