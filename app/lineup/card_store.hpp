#pragma once
// Storing and clearing the user's own lineup card, the checks of a depth chart as the user sends it,
// and the staff's depth chart for a batting order he is composing.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/lineup/card.hpp"
#include "engine/lineup/roster.hpp"
#include "engine/lineup/validate.hpp"

namespace bt {

// The refusal of the first entry of the card's depth list that breaks a rule, checked in list order:
// a spot no slot plays, a second entry for a spot, a rest line above 100, a backup who is not one of the
// roster's hitters, a backup who bats in the order. None when every entry passes (an empty list does).
std::optional<std::string_view> check_sent_depth(const Card& card, const ProgramRoster& roster);

// Replaces the program's stored card with exactly `card`'s rows, in one transaction.
void store_lineup_card(db::Connection& connection, std::int64_t program_id, const Card& card);

// Deletes the program's stored card and depth chart, in one transaction: either both go or neither.
void delete_lineup_card(db::Connection& connection, std::int64_t program_id);

// The staff's nine depth entries (spot order C, SS, CF, 2B, 3B, RF, LF, 1B, DH) for a batting order,
// or the refusal of the order's check.
std::variant<std::vector<Depth>, CardRefusal> staff_depth_for(std::span<const Slot> order, const ProgramRoster& roster);

}  // namespace bt
