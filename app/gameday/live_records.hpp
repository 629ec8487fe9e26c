#pragma once
// A managed game in progress as the save keeps it: the two sides as they took the field and the
// actions so far, each a compact JSON text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/error/error.hpp"
#include "engine/json/read.hpp"
#include "engine/sim/action.hpp"
#include "engine/sim/model.hpp"

namespace bt {

using GameSides = std::array<sim::Side, 2>;  // away, home

// [away Side, home Side], compact, doubles in their shortest round-trip form.
std::string write_sides(const GameSides& sides);
// [action, ...], oldest first; "[]" for none.
std::string write_action_list(const std::vector<sim::Action>& actions);

// The stored texts read back. A text that does not read, is nested deeper than its records, or holds a
// lineup of other than nine raises the damaged-save error.
GameSides parse_sides(std::string_view text);
std::vector<sim::Action> parse_actions(std::string_view text);

// The damaged-save error for a stored text that does not read: the reader's message with its line and
// column.
AppError json_error_text(const json::ReadError& error);

}  // namespace bt
