#pragma once
// The all-time ledger's lines read from the sums kept beside the season rows (`program_ledger_totals`,
// one row per program with closed seasons), instead of from every season of the save.

#include <vector>

#include "app/db/connection.hpp"
#include "app/history/program_ledger.hpp"

namespace bt {

// One entry per program with closed seasons whose program and first season's conference are on file,
// its conference tournament titles and current prestige filled in; by program id.
std::vector<history::LedgerEntry> load_ledger_entries(db::Connection& connection);

}  // namespace bt
