#pragma once
// The universe a save's world comes from, as its game row names it.

#include "app/db/connection.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

// The built-in universe when the game row names it or names none (saves made before universes were
// recorded); otherwise the library's universe of that name. A universe that cannot be found is a
// damaged save: a world is never completed from another universe than the save's own.
Universe universe_of_save(db::Connection& connection);

}  // namespace bt
