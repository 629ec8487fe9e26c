#pragma once
// The stored lineup cards: read as the user saved them, and checked against the rosters the caller
// loaded. Cards are always read for the whole league in one statement per table.

#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/lineup/card.hpp"
#include "engine/lineup/roster.hpp"
#include "engine/lineup/validate.hpp"

namespace bt {

using CardMap = std::map<std::int64_t, Card>;
using ResolvedCardMap = std::map<std::int64_t, ResolvedCard>;

// The stored card of `program_id`, or of every program when none, as saved. A program with depth rows
// and no card rows gets a card with an empty order. An unknown position code damages the save.
CardMap read_lineup_card_rows(db::Connection& connection, std::optional<std::int64_t> program_id);

// The stored cards that pass the check against their program's roster in `rosters`, resolved to roster
// places. A card that fails, or whose program has no roster in the map, is left out without a word: the
// program plays with the staff's card.
ResolvedCardMap load_lineup_cards(db::Connection& connection, const RosterMap& rosters);

}  // namespace bt
