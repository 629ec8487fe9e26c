#pragma once
// The user's pennants from every save of the saves folder, each save read on its own read-only
// connection. Needs no open save and takes no lock.

#include <filesystem>
#include <vector>

#include "engine/career/pennant.hpp"

namespace bt {

// One save's pennants: the titles and series trips of every program its user's head coach led, a
// year counting for the program he led that year (his evaluation of the year, else the user's
// current program). A save with no user program has none. Any failure reading the file raises.
std::vector<Pennant> read_save_pennants(const std::filesystem::path& file);

// Every save's pennants in the wall's order. A save that cannot be read is logged and skipped; only a
// failure to list the folder raises (a missing folder has no saves).
std::vector<Pennant> gather_career_pennants(const std::filesystem::path& saves_folder);

}  // namespace bt
