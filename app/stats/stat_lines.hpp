#pragma once
// The season stat-line loaders every statistics view reads. A closed year is read from the season
// archive (player_seasons, player_fielding); the open year is summed from its box lines
// (batting_lines, pitching_lines) with the same sums the archive writes, so a season reads the
// same before and after it is archived. Load a whole scope once and look players up in the result.
//
// Failures: any SQLite failure or a count outside its type is the database error; a stored
// position that is no code is the damaged-save error "unknown position: {}". Nothing is written.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/records/stat_catalogue.hpp"
#include "engine/stats/stat_lines.hpp"
#include "engine/stats/war.hpp"

namespace bt {

// One player's season with one program; a player with two programs in a year has two rows.
struct SeasonStatRow {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t year = 0;
    BattingLine batting;
    PitchingLine pitching;

    bool operator==(const SeasonStatRow&) const = default;
};

// Which fielding lines to load.
struct FieldingScope {
    struct Player {
        std::int64_t player_id = 0;
    };
    struct ProgramYear {
        std::int64_t program_id = 0;
        std::int64_t year = 0;
    };
    struct Year {
        std::int64_t year = 0;
    };
    struct All {};
    std::variant<Player, ProgramYear, Year, All> value;
};

using BaselinesByYear = std::map<std::int64_t, LeagueBaselines>;
using FieldingByPlayer = std::map<std::int64_t, std::vector<FieldingLine>>;

// The 15 counts of a BattingLine from column `first` on; NULL or a value outside 32 bits fails.
template <typename Source>
BattingLine read_batting_line(const db::ReadsColumns<Source>& row, int first) {
    const auto c = [&](int i) { return row.template get<std::uint32_t>(first + i); };
    return {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(12), c(13), c(14)};
}

// The 13 counts of a PitchingLine from column `first` on; NULL reads as 0.
template <typename Source>
PitchingLine read_pitching_line(const db::ReadsColumns<Source>& row, int first) {
    const auto c = [&](int i) { return row.template get<std::optional<std::uint32_t>>(first + i).value_or(0U); };
    return {c(0), c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(12)};
}

// The six columns of a PlayerValue from column `first` on: batting_runs, fielding_runs, positional_runs,
// pitching_runs, replacement_runs, war.
template <typename Source>
PlayerValue read_player_value(const db::ReadsColumns<Source>& row, int first) {
    PlayerValue v;
    std::tie(v.batting_runs, v.fielding_runs, v.positional_runs, v.pitching_runs, v.replacement_runs, v.war) =
        row.template as_from<double, double, double, double, double, double>(first);
    return v;
}

// The archive's column of a line's counter: a batting counter's under its own name, a pitching
// counter's with "p_" before it ("hr", "p_outs"); the archived seasons and the kept careers name them
// alike.
std::string_view counter_column(const records::LineCounter& counter);

// Whether the year has been archived: one player_seasons row of it is enough.
bool season_is_archived(db::Connection& connection, std::int64_t year);

// Runs a statement whose twelve columns are position, player_id, year, program_id, g, pa, outs,
// po, a, e, oaa, fld (oaa and fld in thousandths); the lines in row order, league-relative values
// equal to the raw ones.
std::vector<FieldingLine> query_fielding_lines(db::Connection& connection, std::string_view sql,
                                               std::span<const db::Value> parameters);

// Every player season of `year`, or of every year when none is given. The open year
// (`current_year`, not archived yet) comes last, summed from its box lines in (player, program) order.
std::vector<SeasonStatRow> load_season_stat_totals(db::Connection& connection, std::optional<std::int64_t> year,
                                                   std::int64_t current_year);

// The archived player seasons alone (of `year`, or of every year), in the order load_season_stat_totals
// gives them.
std::vector<SeasonStatRow> load_archived_stat_totals(db::Connection& connection, std::optional<std::int64_t> year);

// The fielding lines in scope by player: archived lines by year, games descending, position text;
// then the open year's, by games descending, position text. With a year's baselines the
// above-league values are measured against that year's league; an empty map keeps them raw.
FieldingByPlayer load_fielding_lines(db::Connection& connection, const FieldingScope& scope, std::int64_t current_year,
                                     const BaselinesByYear& baselines);

// The same lines in the same order, before they are grouped: the first `archived` are player_fielding's.
struct FieldingRead {
    std::vector<FieldingLine> lines;
    std::size_t archived = 0;
};
FieldingRead read_fielding_lines(db::Connection& connection, const FieldingScope& scope, std::int64_t current_year);

// Every archived fielding line alone, in the order read_fielding_lines gives them for every player.
std::vector<FieldingLine> read_archived_fielding_lines(db::Connection& connection);

// Read lines grouped by player, measured against their year's baselines as load_fielding_lines does.
FieldingByPlayer fielding_by_player(std::vector<FieldingLine> lines, const BaselinesByYear& baselines);

}  // namespace bt
