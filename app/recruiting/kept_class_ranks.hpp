#pragma once
// The class ranks of recruiting years that are over, kept in `class_ranks` so that a program's history
// reads a rank per season instead of ranking every class of the save again. Triggers drop a year's
// kept ranks whenever its commitments, the national rank of a committed recruit or the list of programs
// change; a year without kept ranks is ranked afresh.

#include <cstdint>
#include <map>

#include "app/db/connection.hpp"

namespace bt {

// Keeps the ranks of every year before `year` that has a ranked commitment and no kept ranks, in one
// transaction when there is any.
void keep_class_ranks(db::Connection& connection, std::int64_t year);

// The program's kept class ranks by year, for the years of its seasons whose ranks are kept.
std::map<std::int64_t, std::int64_t> kept_class_ranks_of(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
