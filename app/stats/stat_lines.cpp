#include "app/stats/stat_lines.hpp"

#include <fmt/format.h>

#include <string>

#include "app/game/stored_values.hpp"
#include "app/stats/box_line_sums.hpp"

namespace bt {
namespace {

constexpr double kThousandths = 1000.0;

constexpr std::string_view kArchivedTotals =
    "SELECT s.player_id, s.program_id, s.year, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, s.rbi, "
    "s.bb, s.so, s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, "
    "s.p_bb, s.p_so, s.p_hr, s.p_hbp FROM player_seasons s WHERE ?1 IS NULL OR s.year = ?1";

const std::string kOpenBatting = fmt::format(
    "SELECT b.player_id, b.program_id, {} FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 GROUP BY b.player_id, b.program_id",
    kBattingSums);

const std::string kOpenPitching = fmt::format(
    "SELECT l.player_id, l.program_id, {} FROM pitching_lines l JOIN games g ON g.id = l.game_id "
    "WHERE g.year = ?1 GROUP BY l.player_id, l.program_id",
    kPitchingSums);

constexpr std::string_view kArchivedFielding =
    "SELECT position, player_id, year, program_id, g, pa, outs, po, a, e, oaa, fld FROM player_fielding "
    "WHERE (?1 IS NULL OR player_id = ?1) AND (?2 IS NULL OR program_id = ?2) AND (?3 IS NULL OR year = ?3) "
    "ORDER BY year, g DESC, position";

const std::string kOpenFielding = fmt::format(
    "SELECT b.position, b.player_id, ?1, b.program_id, {} FROM batting_lines b "
    "JOIN games g ON g.id = b.game_id WHERE g.year = ?1 AND b.position != '' "
    "AND (?2 IS NULL OR b.player_id = ?2) AND (?3 IS NULL OR b.program_id = ?3) "
    "GROUP BY b.player_id, b.program_id, b.position ORDER BY COUNT(*) DESC, b.position",
    kFieldingSums);

db::Value optional_value(std::optional<std::int64_t> value) { return value ? db::Value{*value} : db::Value{db::null}; }

struct ScopeFilter {
    std::optional<std::int64_t> player;
    std::optional<std::int64_t> program;
    std::optional<std::int64_t> year;
};

ScopeFilter filter_of(const FieldingScope& scope) {
    struct Visit {
        ScopeFilter operator()(const FieldingScope::Player& s) const { return {s.player_id, {}, {}}; }
        ScopeFilter operator()(const FieldingScope::ProgramYear& s) const { return {{}, s.program_id, s.year}; }
        ScopeFilter operator()(const FieldingScope::Year& s) const { return {{}, {}, s.year}; }
        ScopeFilter operator()(const FieldingScope::All&) const { return {}; }
    };
    return std::visit(Visit{}, scope.value);
}

}  // namespace

bool season_is_archived(db::Connection& connection, std::int64_t year) {
    return connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM player_seasons WHERE year = ?1)", year);
}

std::vector<FieldingLine> query_fielding_lines(db::Connection& connection, std::string_view sql,
                                               std::span<const db::Value> parameters) {
    db::Statement statement = connection.cached(sql);
    statement.bind_values(parameters);
    std::vector<FieldingLine> lines;
    while (statement.step()) {
        const auto count = [&](int i) { return statement.get<std::optional<std::uint32_t>>(i).value_or(0U); };
        const auto thousandths = [&](int i) {
            return static_cast<double>(statement.get<std::optional<std::int64_t>>(i).value_or(0)) / kThousandths;
        };
        FieldingLine line;
        line.position = parse_stored_position(statement.get<std::string>(0));
        line.player_id = statement.get<std::int64_t>(1);
        line.year = statement.get<std::int64_t>(2);
        line.program_id = statement.get<std::int64_t>(3);
        line.g = count(4);
        line.pa = count(5);
        line.outs = count(6);
        line.po = count(7);
        line.a = count(8);
        line.e = count(9);
        line.oaa = thousandths(10);
        line.fld = thousandths(11);
        line.oaa_above_league = line.oaa;
        line.fld_above_league = line.fld;
        lines.push_back(line);
    }
    return lines;
}

std::vector<SeasonStatRow> load_season_stat_totals(db::Connection& connection, std::optional<std::int64_t> year,
                                                   std::int64_t current_year) {
    std::vector<SeasonStatRow> rows;
    {
        db::Statement archived = connection.cached(kArchivedTotals);
        archived.bind(year);
        while (archived.step()) {
            rows.push_back({archived.get<std::int64_t>(0), archived.get<std::int64_t>(1), archived.get<std::int64_t>(2),
                            read_batting_line(archived, 3), read_pitching_line(archived, 18)});
        }
    }
    if (season_is_archived(connection, current_year)) return rows;
    if (year && *year != current_year) return rows;

    std::map<std::pair<std::int64_t, std::int64_t>, SeasonStatRow> open;
    const auto entry = [&](const db::Statement& s) -> SeasonStatRow& {
        const std::int64_t player = s.get<std::int64_t>(0);
        const std::int64_t program = s.get<std::int64_t>(1);
        SeasonStatRow& row = open[{player, program}];
        row.player_id = player;
        row.program_id = program;
        row.year = current_year;
        return row;
    };
    {
        db::Statement batting = connection.cached(kOpenBatting);
        batting.bind(current_year);
        while (batting.step()) entry(batting).batting = read_batting_line(batting, 2);
    }
    {
        db::Statement pitching = connection.cached(kOpenPitching);
        pitching.bind(current_year);
        while (pitching.step()) entry(pitching).pitching = read_pitching_line(pitching, 2);
    }
    for (auto& [key, row] : open) rows.push_back(row);
    return rows;
}

FieldingByPlayer load_fielding_lines(db::Connection& connection, const FieldingScope& scope, std::int64_t current_year,
                                     const BaselinesByYear& baselines) {
    const ScopeFilter filter = filter_of(scope);
    const db::Value player = optional_value(filter.player);
    const db::Value program = optional_value(filter.program);

    const db::Value archived_parameters[] = {player, program, optional_value(filter.year)};
    std::vector<FieldingLine> lines = query_fielding_lines(connection, kArchivedFielding, archived_parameters);

    const bool open_year_in_scope = !filter.year || *filter.year == current_year;
    if (open_year_in_scope && !season_is_archived(connection, current_year)) {
        const db::Value open_parameters[] = {db::Value{current_year}, player, program};
        const std::vector<FieldingLine> open = query_fielding_lines(connection, kOpenFielding, open_parameters);
        lines.insert(lines.end(), open.begin(), open.end());
    }

    FieldingByPlayer by_player;
    for (FieldingLine& line : lines) {
        if (const auto league = baselines.find(line.year); league != baselines.end()) {
            const std::size_t p = enum_index(line.position);
            line.oaa_above_league = line.oaa - line.outs * league->second.oaa_per_out[p];
            line.fld_above_league = line.fld - line.outs * league->second.fld_per_out[p];
        }
        by_player[line.player_id].push_back(line);
    }
    return by_player;
}

}  // namespace bt
