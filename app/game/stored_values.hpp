#pragma once
// Enumeration texts read back from a save: a text that names no value means the save is damaged.

#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

// "save file is damaged: unknown phase '{}'" for a text that is no phase.
Phase parse_stored_phase(std::string_view text);
// "save file is damaged: unknown position: {}" for a text that is no position code.
Position parse_stored_position(std::string_view text);
// "save file is damaged: unknown grade: {}" for a text that is no potential grade.
Grade parse_stored_grade(std::string_view text);
// A season's finish; a text that names none reads as none and never damages the save.
Finish parse_stored_finish(std::string_view text);

}  // namespace bt
