/*
 * Builds the player lines of one season by joining several reads in memory. The rows come first,
 * from the archive or from the open year's totals, and an empty set ends the work there. League
 * baselines, fielding, game counts and listed positions are then fetched into maps, so the final
 * loop over the rows only does lookups. The filter's `samples` and `values` switches skip both a
 * read and the loop step that depends on it.
 */
#include "app/stats/year_lines.hpp"

#include <fmt/format.h>

#include <map>
#include <string>
#include <unordered_map>

#include "app/game/stored_values.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/season_totals.hpp"
#include "app/stats/stat_lines.hpp"

namespace bt {
namespace {

// The year's finished games, read once and counted for both sides here.
constexpr std::string_view kFinishedGames =
    "SELECT home_id, away_id FROM games WHERE year = ?1 AND home_runs IS NOT NULL";

// The archived rows of a year (of one program, ?2 not null), by player and program.
constexpr std::string_view kArchivedRows =
    "SELECT s.player_id, s.program_id, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, s.rbi, s.bb, s.so, "
    "s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, s.p_bb, s.p_so, "
    "s.p_hr, s.p_hbp FROM player_seasons s WHERE s.year = ?1 AND (?2 IS NULL OR s.program_id = ?2) "
    "ORDER BY s.player_id, s.program_id";

// The IN test gives a player once, even one with rows for two programs in the year.
constexpr std::string_view kPositions =
    "SELECT p.id, p.position FROM players p WHERE p.id IN (SELECT player_id FROM player_seasons WHERE year = ?1)";
// Through the year's kept totals a player at a time, in their key order (a player with two programs comes
// twice): the list of the year's players is not built first.
constexpr std::string_view kOpenPositions =
    "SELECT p.id, p.position FROM player_season_totals t JOIN players p ON p.id = t.player_id WHERE t.year = ?1";

std::vector<SeasonStatRow> archived_rows(db::Connection& connection, std::int64_t year,
                                         std::optional<std::int64_t> program) {
    std::vector<SeasonStatRow> rows;
    db::Statement s = connection.cached(kArchivedRows);
    // An empty `program` makes the ?2 IS NULL test true, so rows of every program come back.
    s.bind(year, program);
    while (s.step()) {
        // The numbers are column offsets in kArchivedRows: the 15 batting columns fill 2 to 16 and
        // the 13 pitching columns 17 to 29. A column added to the batting part moves the pitching
        // start as well.
        rows.push_back(
            {s.get<std::int64_t>(0), s.get<std::int64_t>(1), year, read_batting_line(s, 2), read_pitching_line(s, 17)});
    }
    return rows;
}

// The listed position of every player of the rows.
std::unordered_map<std::int64_t, std::string> load_positions(db::Connection& connection, std::int64_t year,
                                                             bool archived, bool one_program,
                                                             const std::vector<SeasonStatRow>& rows) {
    std::unordered_map<std::int64_t, std::string> positions;
    positions.reserve(rows.size());
    // A whole year is read with one query; for a single program, looking up its few players by id
    // avoids going through everyone who played that year.
    if (!one_program) {
        db::Statement listed = connection.cached(archived ? kPositions : kOpenPositions);
        listed.bind(year);
        while (listed.step()) positions.emplace(listed.get<std::int64_t>(0), listed.get<std::string>(1));
        return positions;
    }
    db::Statement one = connection.cached("SELECT position FROM players WHERE id = ?1");
    for (const SeasonStatRow& row : rows) {
        // Rows of a player already found need no second lookup.
        if (positions.contains(row.player_id)) continue;
        one.bind(row.player_id);
        // A player without a players row is left out of the map, and load_year_lines then falls
        // back to DH.
        if (one.step()) positions.emplace(row.player_id, one.get<std::string>(0));
    }
    return positions;
}

}  // namespace

std::vector<std::pair<std::int64_t, std::uint64_t>> load_team_games_of_year(db::Connection& connection,
                                                                            std::int64_t year) {
    // The ordered map makes the result ascend by program id. A program with no finished game has
    // no entry at all.
    std::map<std::int64_t, std::uint64_t> counted;
    db::Statement games = connection.cached(kFinishedGames);
    games.bind(year);
    while (games.step()) {
        // Home and away are both counted: games 1-2 and 1-3 give program 1 two games, and programs
        // 2 and 3 one each.
        ++counted[games.get<std::int64_t>(0)];
        ++counted[games.get<std::int64_t>(1)];
    }
    return {counted.begin(), counted.end()};
}

std::vector<YearLine> load_year_lines(db::Connection& connection, std::int64_t year, std::int64_t current_year,
                                      const YearLineFilter& filter) {
    const std::optional<std::int64_t> program = filter.program;
    // This one answer picks the source of the rows, the fielding and the positions, so the three
    // always describe the same state of the season.
    const bool archived = season_is_archived(connection, year);
    std::vector<SeasonStatRow> rows;
    if (archived) {
        rows = archived_rows(connection, year, program);
    } else if (year == current_year) {
        rows = load_player_season_totals(connection, year, program);
    }
    // Also reached by a year that is neither archived nor the current one, for which nothing was
    // read.
    if (rows.empty()) return {};

    const BaselinesByYear baselines = load_year_baselines(connection, year);
    // May be empty when the year has no baselines; the loop then uses a fip_base of 0 and leaves
    // `listed` unset.
    const std::optional<LeagueBaselines> league = baselines_of(baselines, year);
    const FieldingScope scope =
        program ? FieldingScope{FieldingScope::ProgramYear{*program, year}} : FieldingScope{FieldingScope::Year{year}};
    FieldingByPlayer fielding;
    if (filter.values) {
        // An archived year's fielding is loaded by scope, while the open year's is derived from
        // its position totals; both are measured against the same baselines.
        fielding = archived ? load_fielding_lines(connection, scope, current_year, baselines)
                            : fielding_by_player(load_player_position_totals(connection, year, program), baselines);
    }
    std::unordered_map<std::int64_t, std::uint64_t> team_games;
    if (filter.samples) {
        for (const auto& [team, games] : load_team_games_of_year(connection, year)) team_games.emplace(team, games);
    }
    std::unordered_map<std::int64_t, std::string> positions;
    if (filter.values) positions = load_positions(connection, year, archived, program.has_value(), rows);

    // Lives outside the loop because `own_fielding` below binds to it by reference.
    const std::vector<FieldingLine> no_fielding;
    std::vector<YearLine> lines;
    lines.reserve(rows.size());
    for (const SeasonStatRow& row : rows) {
        // Tested before the stored position is parsed, so a damaged position on a line that is not
        // let in raises no error.
        if (filter.admit && !filter.admit(row.program_id)) continue;
        YearLine out;
        records::LeaderLine& line = out.line;
        line.player_id = row.player_id;
        line.program_id = row.program_id;
        line.first_year = row.year;
        line.last_year = row.year;
        line.batting = row.batting;
        line.pitching = row.pitching;
        line.fip_base = league ? fip_base(row.pitching.outs, league->fip_constant) : 0.0;
        if (filter.samples) {
            const auto games = team_games.find(row.program_id);
            // No entry means no finished game yet, so the thresholds are worked out from 0 games.
            out.team_games = games == team_games.end() ? 0 : games->second;
            const records::Thresholds needed = records::season_thresholds(out.team_games);
            line.pa_needed = needed.pa_needed;
            line.outs_needed = needed.outs_needed;
        }
        // Must leave here: fielding and positions were not loaded, so going on would value the
        // player as a DH without fielding.
        if (!filter.values) {
            lines.push_back(std::move(out));
            continue;
        }
        const auto listed = positions.find(row.player_id);
        const Position position = listed == positions.end() ? Position::DH : parse_stored_position(listed->second);
        const auto own = fielding.find(row.player_id);
        const std::vector<FieldingLine>& own_fielding = own == fielding.end() ? no_fielding : own->second;
        line.value = player_value(league, row.year, row.program_id, position, row.batting, row.pitching, own_fielding);
        // The fielding found by player id can include another program's lines. With fielding for
        // program 7 only, a player's row for program 9 has no stint, and its `listed` is set if he
        // batted there.
        bool stint = false;
        for (const FieldingLine& f : own_fielding)
            stint = stint || (f.year == row.year && f.program_id == row.program_id);
        if (league && !stint && row.batting.pa > 0) out.listed = std::string(to_text(position));
        lines.push_back(std::move(out));
    }
    return lines;
}

// Copies only the inner line, dropping `team_games` and `listed`.
std::vector<records::LeaderLine> leader_lines_of(const std::vector<YearLine>& year_lines) {
    std::vector<records::LeaderLine> lines;
    lines.reserve(year_lines.size());
    for (const YearLine& line : year_lines) lines.push_back(line.line);
    return lines;
}

}  // namespace bt
