#pragma once
// The display names of the national tournament, its series and the awards that a save shows: the
// stored naming key by key, and for what it leaves out the names of the save's universe.

#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

// The naming from the game row's `naming` and `universe` columns. "save file is damaged: {}" with
// the JSON reader's message when the stored text does not read.
Naming load_naming(db::Connection& connection);

// The same choice from the two column values: without a stored naming, the real-world names for a
// save of "Real World 2027" and the default names otherwise; with one, its keys over the
// real-world names (that universe, an object) and the default names.
Naming choose_naming(const std::optional<std::string>& naming, const std::optional<std::string>& universe);

}  // namespace bt
