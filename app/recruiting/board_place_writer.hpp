#pragma once
// A program's place on a recruit's suitor list as JSON, for the signing report and the recruiting board.

#include "engine/json/read.hpp"
#include "engine/recruiting/commitment/place_entry.hpp"

namespace bt {

// {"place", "out", "ahead": [program...], "next": program or null}.
json::OrderedJson write_board_place(const recruiting::PlaceEntry& entry);

// {"school", "colors": {"primary", "secondary"}, "open"}.
json::OrderedJson write_place_program(const recruiting::PlaceProgram& program);

}  // namespace bt
