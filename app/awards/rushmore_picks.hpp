#pragma once
// The user's own faces: he may carve a former player of his current school on its mountain, in an
// empty place or in a face's place, and take his mark off a face he picked, which hands the mountain
// back to the automatic carving at once. Each runs its writes in one transaction.

#include <cstdint>
#include <optional>

#include "app/db/connection.hpp"

namespace bt {

// Refusals in this order: "choose a program first", "only your current school's mountain can be
// edited", "he didn't finish a career here", "he's already on the mountain", "that player isn't on
// the mountain", "choose a face to replace".
void rushmore_pick(db::Connection& connection, std::int64_t player_id, std::optional<std::int64_t> replace_id);

// Refusals: "choose a program first", "only your current school's mountain can be edited", "that face
// wasn't picked". The mountain is carved again for the current year inside the same transaction.
void rushmore_unpick(db::Connection& connection, std::int64_t player_id);

}  // namespace bt
