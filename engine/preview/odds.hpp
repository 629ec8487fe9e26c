#pragma once
// The three odds the standings show for each program (conference title, national field, cws), and
// the rows that answer them: the current line with the opening line beside it.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/preview/league_projection.hpp"

namespace bt {

struct OddsLine {
    double conf_title = 0.0;
    double field = 0.0;
    double cws = 0.0;

    bool operator==(const OddsLine&) const = default;
};

// Program id -> odds: one line of the league.
using OddsMap = std::map<std::int64_t, OddsLine>;

// The three chances of each projection, unchanged.
OddsMap extract_odds(const ProjectionMap& projections);

struct OddsRow {
    std::int64_t program_id = 0;
    OddsLine now;
    std::optional<OddsLine> opening;

    bool operator==(const OddsRow&) const = default;
};

// One row per program of the current line, in ascending program id, with its opening line when the
// opening has one; programs only in the opening line get no row.
std::vector<OddsRow> odds_rows(const OddsMap& now, const OddsMap& opening);

// {"conf_title", "field", "cws"}.
json::OrderedJson write_odds_line(const OddsLine& line);
// An array of {"program_id", "now", "opening" (object or null)}.
json::OrderedJson write_odds_rows(std::span<const OddsRow> rows);

}  // namespace bt
