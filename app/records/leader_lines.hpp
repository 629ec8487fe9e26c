#pragma once
// The records book read from the save: every season line of the span that the scope admits, valued
// against its year's league, with its qualifying sample; then ranked by the catalogue and named.

#include <cstdint>
#include <span>
#include <string>

#include "app/db/connection.hpp"
#include "engine/core/scope.hpp"
#include "engine/json/read.hpp"
#include "engine/records/leaders.hpp"
#include "engine/records/span.hpp"

namespace bt {

// The chosen tables over the span and scope; `current_year` is the game row's year. A stored
// position that is no code is the damaged-save error.
records::LeaderTables compute_leaders(db::Connection& connection, const records::Span& span, const Scope& scope,
                                      std::int64_t current_year, const records::StatChoice& choice);

// The tables of the chosen entries over these lines, each row named from the save.
records::LeaderTables rank_lines(db::Connection& connection, std::span<const records::LeaderLine> lines,
                                 const records::StatChoice& choice);

// {"batting": [...], "pitching": [...]}, each table {"stat", "title", "format", "rows"}, as JSON text
// written straight from the rows.
std::string leader_tables_text(const records::LeaderTables& tables);

// The chosen tables as the answer's text: compute_leaders' tables written out, but for a whole national
// ranking over many seasons, which is written straight from its ranked lines (it runs to hundreds of
// thousands of rows after many seasons).
std::string leaders_text(db::Connection& connection, const records::Span& span, const Scope& scope,
                         std::int64_t current_year, const records::StatChoice& choice);

}  // namespace bt
