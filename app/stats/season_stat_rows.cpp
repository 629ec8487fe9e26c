/*
 * Builds a program's season tables in two stages. The loader picks the kept totals or the archive,
 * reads batting and pitching rows from it, and hands both lists on by move. The second stage loads
 * the season's baselines and fielding lines once, values each row against them, and derives the
 * fielding table from the batting rows. It can also be called with rows a caller has read itself.
 */
#include "app/stats/season_stat_rows.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/game/stored_values.hpp"
#include "app/stats/league_baselines.hpp"

namespace bt {
namespace {

// Per player of the program in the season, from the kept totals of an open season (the sums of its box
// lines, app/stats/season_totals.hpp) ...
constexpr std::string_view kOpenProgramBatting =
    "SELECT p.id, p.first_name, p.last_name, p.position, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, "
    "s.rbi, s.bb, s.so, s.hbp, s.sb, s.cs, s.sf FROM player_season_totals s JOIN players p ON p.id = s.player_id "
    "WHERE s.program_id = ?1 AND s.year = ?2 AND s.g > 0 ORDER BY s.pa DESC, p.id";

// The p_g test keeps out players whose row holds batting only; a player who did both appears in
// both lists. The counts must stay in the order read_pitching_line reads them from column 4.
constexpr std::string_view kOpenProgramPitching =
    "SELECT p.id, p.first_name, p.last_name, p.position, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, "
    "s.p_r, s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp FROM player_season_totals s JOIN players p ON "
    "p.id = s.player_id WHERE s.program_id = ?1 AND s.year = ?2 AND s.p_g > 0 ORDER BY s.p_outs DESC, p.id";

// ... or from the archive of a closed one, in the same columns and order.
constexpr std::string_view kArchivedBatting =
    "SELECT p.id, p.first_name, p.last_name, p.position, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, "
    "s.rbi, s.bb, s.so, s.hbp, s.sb, s.cs, s.sf FROM player_seasons s JOIN players p ON p.id = s.player_id "
    "WHERE s.program_id = ?1 AND s.year = ?2 AND s.g > 0 ORDER BY s.pa DESC, p.id";

constexpr std::string_view kArchivedPitching =
    "SELECT p.id, p.first_name, p.last_name, p.position, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, "
    "s.p_r, s.p_er, s.p_bb, s.p_so, s.p_hr, s.p_hbp FROM player_seasons s JOIN players p ON p.id = s.player_id "
    "WHERE s.program_id = ?1 AND s.year = ?2 AND s.p_g > 0 ORDER BY s.p_outs DESC, p.id";

// Lives as long as the program, so that lines_of can return a reference even for a player without
// fielding lines.
const std::vector<FieldingLine> kNoLines;

const std::vector<FieldingLine>& lines_of(const FieldingByPlayer& fielding, std::int64_t player_id) {
    const auto found = fielding.find(player_id);
    return found == fielding.end() ? kNoLines : found->second;
}

}  // namespace

std::vector<PitchingStatRow> collect_stat_rows(db::Statement& statement) {
    std::vector<PitchingStatRow> rows;
    while (statement.step()) rows.push_back(map_pitching_row(statement));
    return rows;
}

PlayerSeasonStats add_fielding_and_war(db::Connection& connection, std::int64_t program_id, std::int64_t season,
                                       std::vector<BattingStatRow> batting, std::vector<PitchingStatRow> pitching) {
    // Only this season's entry is loaded, and the same map serves the fielding query below, so
    // both work from one set of baselines.
    const BaselinesByYear all_baselines = load_year_baselines(connection, season);
    const std::optional<LeagueBaselines> baselines = baselines_of(all_baselines, season);
    const FieldingByPlayer fielding = load_fielding_lines(
        connection, FieldingScope{FieldingScope::ProgramYear{program_id, season}}, season, all_baselines);

    for (BattingStatRow& row : batting) {
        const Position position = parse_stored_position(row.position);
        // The pitching line is left empty here, and the loop below passes no batting or fielding:
        // a player who did both gets a separate part of his value in each table.
        row.war = player_value(baselines, season, program_id, position, row.line, PitchingLine{},
                               lines_of(fielding, row.player_id))
                      .war;
    }
    for (PitchingStatRow& row : pitching) {
        // Parsed before the baselines are tested, so that a damaged position is reported even in a
        // season without them; the row's war and fip_base then stay as they came.
        const Position position = parse_stored_position(row.position);
        if (!baselines) continue;
        WarInput input;
        input.pitching = pitching_counts(row.line);
        input.position = position;
        row.war = compute_player_war(*baselines, input).war;
        // Outs over 3 are innings: 60 outs with a constant of 3.15 give 60 * 3.15 / 3 = 63. The
        // product is a double before the division, so part innings count.
        row.fip_base = row.line.outs * baselines->fip_constant / 3.0;
    }

    std::vector<FieldingStatRow> fielding_rows;
    // Names come from the batting rows, so a fielding line whose player has no batting row is not
    // listed.
    for (const BattingStatRow& row : batting) {
        for (const FieldingLine& line : lines_of(fielding, row.player_id)) {
            if (line.position == Position::DH) continue;
            fielding_rows.push_back({row.player_id, row.name, line});
        }
    }
    // A stable sort: at one position, players with equal outs keep the order of the batting rows.
    std::stable_sort(fielding_rows.begin(), fielding_rows.end(),
                     [](const FieldingStatRow& a, const FieldingStatRow& b) {
                         if (a.line.position != b.line.position)
                             return enum_index(a.line.position) < enum_index(b.line.position);
                         return a.line.outs > b.line.outs;
                     });
    return {std::move(batting), std::move(pitching), std::move(fielding_rows)};
}

PlayerSeasonStats load_player_season_stats(db::Connection& connection, std::int64_t program_id, std::int64_t season) {
    const bool archived = season_is_archived(connection, season);

    std::vector<BattingStatRow> batting;
    {
        // Both texts take the same two parameters and give the same columns, so the choice of
        // table ends here. The braces release the statement before the next query.
        db::Statement rows = connection.cached(archived ? kArchivedBatting : kOpenProgramBatting);
        rows.bind(program_id, season);
        while (rows.step()) batting.push_back(map_stat_row(rows));
    }
    std::vector<PitchingStatRow> pitching;
    {
        db::Statement rows = connection.cached(archived ? kArchivedPitching : kOpenProgramPitching);
        rows.bind(program_id, season);
        pitching = collect_stat_rows(rows);
    }

    return add_fielding_and_war(connection, program_id, season, std::move(batting), std::move(pitching));
}

}  // namespace bt
