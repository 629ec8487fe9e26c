#pragma once
// One year's season lines as the records book values them: each player's season with one program,
// valued against that year's league with his fielding of that year, with the sample its program's
// finished games ask for. Everything read is that year's, so a reader of one season pays the same
// whatever the save's age.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/records/stat_catalogue.hpp"

namespace bt {

struct YearLine {
    records::LeaderLine line;
    std::uint64_t team_games = 0;  // the finished games of his program that year
    // The listed position the value was measured with, when it depends on it: a season with plate
    // appearances and no fielding line (positional runs then follow the listed position).
    std::optional<std::string> listed;
};

// Which programs' lines to read: one program's (only its rows are read), or those `admit` lets in (all
// without it).
struct YearLineFilter {
    std::optional<std::int64_t> program;
    std::function<bool(std::int64_t program_id)> admit;
    // Whether each line gets the sample its program's finished games ask for; without it the year's games
    // are not read and the lines carry no sample and no team games (for lines summed into careers).
    bool samples = true;
    // Whether each line is valued; without it the year's fielding and listed positions are not read and
    // the lines carry no value and no listed position (for a reader whose entries do not read values).
    bool values = true;
};

// The year's lines: an archived year's rows in (player, program) order, or the open year's player
// totals kept beside its box lines (their sums) in the same order (`current_year` is the game row's year). A player
// without a players row counts as a DH; a stored position that is no code (of a line let in) is the damaged-save error.
std::vector<YearLine> load_year_lines(db::Connection& connection, std::int64_t year, std::int64_t current_year,
                                      const YearLineFilter& filter = {});

// The records book's lines of these year lines, in their order.
std::vector<records::LeaderLine> leader_lines_of(const std::vector<YearLine>& year_lines);

// The finished games of every program in a year, each stage counted, a game once for each side.
std::vector<std::pair<std::int64_t, std::uint64_t>> load_team_games_of_year(db::Connection& connection,
                                                                            std::int64_t year);

}  // namespace bt
