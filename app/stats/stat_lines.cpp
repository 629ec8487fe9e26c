/*
 * Turns stored season statistics into stat rows and fielding lines, joining two sources: the
 * archive tables for closed years and the open year's box lines or kept totals. Both kinds of
 * loader read the archive first, then ask season_is_archived whether the current year is already
 * in it, and append the open year only when it is not, so no season is counted twice. Fielding
 * reads go through a scope, which filter_of turns into SQL conditions plus the values to bind; the
 * lines can then be grouped by player and measured against league baselines. The readers take
 * columns by index, so the order of each SELECT list and the offsets used to read it must change
 * together.
 */
#include "app/stats/stat_lines.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/game/stored_values.hpp"
#include "app/stats/box_line_sums.hpp"
#include "app/stats/season_totals.hpp"

namespace bt {
namespace {

// Fielding values are stored as whole thousandths, so a stored 1250 is read as 1.25.
constexpr double kThousandths = 1000.0;

// The archived rows of every year, or of one (?1) found through the year index: a condition that
// allows both would read every row of the save for one year.
constexpr std::string_view kArchivedTotals =
    "SELECT s.player_id, s.program_id, s.year, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, s.rbi, "
    "s.bb, s.so, s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, "
    "s.p_bb, s.p_so, s.p_hr, s.p_hbp FROM player_seasons s{} ORDER BY s.player_id, s.year, s.program_id";
// The `{}` after the table alias takes either nothing or the year condition. Only the second text
// has a ?1, so a year may be bound to that one alone.
const std::string kAllArchivedTotals = fmt::format(kArchivedTotals, "");
const std::string kYearArchivedTotals = fmt::format(kArchivedTotals, " WHERE s.year = ?1");

// Player and program come first, so the sums start at column 2, where read_batting_line is told to
// begin. kBattingSums has to give its 15 sums in the order of BattingLine's counts.
const std::string kOpenBatting = fmt::format(
    "SELECT b.player_id, b.program_id, {} FROM batting_lines b JOIN games g ON g.id = b.game_id "
    "WHERE g.year = ?1 GROUP BY b.player_id, b.program_id",
    kBattingSums);

// The same layout for pitching: two keys, then the 13 sums read_pitching_line takes from column 2.
const std::string kOpenPitching = fmt::format(
    "SELECT l.player_id, l.program_id, {} FROM pitching_lines l JOIN games g ON g.id = l.game_id "
    "WHERE g.year = ?1 GROUP BY l.player_id, l.program_id",
    kPitchingSums);

// The fielding lines of a scope: the condition on player_fielding (archived) and on the box lines b of
// the open year (?1), with the scope's values as ?2 (player or year) or ?2 and ?3 (program, year). Each
// is a plain condition on an indexed column, so a reader of one player or one program reads its rows
// only; each names every value it is given. One program's open year is read from its kept totals
// instead (no condition on the lines).
struct ScopeQuery {
    // Goes into archived_fielding_sql.
    std::string_view archived;
    // Goes into open_fielding_sql; empty for a scope that must not be used there.
    std::string_view open;
};

const ScopeQuery kPlayerScope{"player_id = ?2", "b.player_id = ?2"};
// With no open condition, open_fielding_sql would end up with "AND GROUP BY", which is not valid
// SQL. read_fielding_lines therefore has to take this scope's open year from
// load_player_position_totals.
const ScopeQuery kProgramYearScope{"program_id = ?2 AND year = ?3", {}};
// The open query already picks its year by ?1. The second condition holds for any bound year and
// is there to name ?2, since SQLite refuses a value for a parameter the statement lacks.
const ScopeQuery kYearScope{"year = ?2", "?2 IS NOT NULL"};
const ScopeQuery kAllScope{"1", "1"};

// The archived lines in their table's order: every line of the save is cheaper to read straight
// through and sort in memory than through the year index and a sort of SQLite's.
constexpr std::string_view kAllArchivedFielding =
    "SELECT position, player_id, year, program_id, g, pa, outs, po, a, e, oaa, fld FROM player_fielding "
    "WHERE ?1 IS NOT NULL";

// The archive has no use for the open year, but ?1 is named anyway so that one list of values can
// be bound to both the archived and the open query.
std::string archived_fielding_sql(std::string_view condition) {
    return fmt::format(
        "SELECT position, player_id, year, program_id, g, pa, outs, po, a, e, oaa, fld FROM player_fielding "
        "WHERE ?1 IS NOT NULL AND {} ORDER BY year, g DESC, position",
        condition);
}

// The order archived_fielding_sql gives: by year, games from most, then position code; lines equal in
// all three keep their order (player, then program, read from the table).
void sort_archived_fielding(std::vector<FieldingLine>& lines) {
    // Positions are compared as text, not by enum value, to match the SQL's ORDER BY on the stored
    // code. For example, a 12-game line of 2030 comes before every line of 2031, and within 2031 a
    // 40-game line comes before a 12-game one.
    std::stable_sort(lines.begin(), lines.end(), [](const FieldingLine& a, const FieldingLine& b) {
        if (a.year != b.year) return a.year < b.year;
        if (a.g != b.g) return a.g > b.g;
        return to_text(a.position) < to_text(b.position);
    });
}

// Gives one line for each player, program and position, so a player used at two positions has two
// lines. Box lines with an empty position are left out because a fielding line needs a position
// code. The year column is ?1 itself, as every row read belongs to that year.
std::string open_fielding_sql(const ScopeQuery& scope) {
    return fmt::format(
        "SELECT b.position, b.player_id, ?1, b.program_id, {} FROM batting_lines b "
        "JOIN games g ON g.id = b.game_id WHERE g.year = ?1 AND b.position != '' AND {} "
        "GROUP BY b.player_id, b.program_id, b.position ORDER BY COUNT(*) DESC, b.position",
        kFieldingSums, scope.open);
}

// The scope's queries and its values (the open year first, as ?1 of both).
struct ScopeFilter {
    // Points at one of the constants above, which last as long as the program; read_fielding_lines
    // tells the scopes apart by this address.
    const ScopeQuery* query = nullptr;
    std::vector<db::Value> values;
    // Empty when the scope spans years, in which case the open year is always in scope.
    std::optional<std::int64_t> year;
};

// Picks the conditions by the kind of scope and lists the values in the order of their parameters.
// Program 7 in 2030, read while 2031 is open, gives the values 2031, 7, 2030. A new kind of scope
// needs its own overload here, or the visit does not compile.
ScopeFilter filter_of(const FieldingScope& scope, std::int64_t current_year) {
    const db::Value open_year{current_year};
    struct Visit {
        const db::Value& open_year;
        ScopeFilter operator()(const FieldingScope::Player& s) const {
            return {&kPlayerScope, {open_year, db::Value{s.player_id}}, {}};
        }
        ScopeFilter operator()(const FieldingScope::ProgramYear& s) const {
            return {&kProgramYearScope, {open_year, db::Value{s.program_id}, db::Value{s.year}}, s.year};
        }
        ScopeFilter operator()(const FieldingScope::Year& s) const {
            return {&kYearScope, {open_year, db::Value{s.year}}, s.year};
        }
        ScopeFilter operator()(const FieldingScope::All&) const { return {&kAllScope, {open_year}, {}}; }
    };
    return std::visit(Visit{open_year}, scope.value);
}

}  // namespace

// Finds the column by comparing member pointers, batting first: BattingLine's hr gives "hr",
// PitchingLine's hr gives "p_hr". A counter added to either struct needs an entry in its table
// before it can be looked up.
std::string_view counter_column(const records::LineCounter& counter) {
    using B = BattingLine;
    using P = PitchingLine;
    static constexpr std::pair<std::uint32_t B::*, std::string_view> kBatting[]{{&B::g, "g"},
                                                                                {&B::pa, "pa"},
                                                                                {&B::ab, "ab"},
                                                                                {&B::r, "r"},
                                                                                {&B::h, "h"},
                                                                                {&B::doubles, "doubles"},
                                                                                {&B::triples, "triples"},
                                                                                {&B::hr, "hr"},
                                                                                {&B::rbi, "rbi"},
                                                                                {&B::bb, "bb"},
                                                                                {&B::so, "so"},
                                                                                {&B::hbp, "hbp"},
                                                                                {&B::sb, "sb"},
                                                                                {&B::cs, "cs"},
                                                                                {&B::sf, "sf"}};
    static constexpr std::pair<std::uint32_t P::*, std::string_view> kPitching[]{
        {&P::g, "p_g"},       {&P::gs, "p_gs"}, {&P::w, "p_w"},    {&P::l, "p_l"},   {&P::sv, "p_sv"},
        {&P::outs, "p_outs"}, {&P::h, "p_h"},   {&P::r, "p_r"},    {&P::er, "p_er"}, {&P::bb, "p_bb"},
        {&P::so, "p_so"},     {&P::hr, "p_hr"}, {&P::hbp, "p_hbp"}};
    for (const auto& [member, column] : kBatting) {
        if (counter.batting == member) return column;
    }
    for (const auto& [member, column] : kPitching) {
        if (counter.pitching == member) return column;
    }
    throw std::logic_error("a line counter without a column");
}

// Callers skip the open year's lines as soon as this is true, so a year has to be archived whole:
// with only some of its rows stored, the other players would be missing from the results.
bool season_is_archived(db::Connection& connection, std::int64_t year) {
    return connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM player_seasons WHERE year = ?1)", year);
}

std::vector<FieldingLine> query_fielding_lines(db::Connection& connection, std::string_view sql,
                                               std::span<const db::Value> parameters) {
    db::Statement statement = connection.cached(sql);
    statement.bind_values(parameters);
    std::vector<FieldingLine> lines;
    while (statement.step()) {
        // A NULL count, such as an unrecorded one, reads as 0 instead of failing.
        const auto count = [&](int i) { return statement.get<std::optional<std::uint32_t>>(i).value_or(0U); };
        // Read as signed, because these values can fall below zero: -1500 becomes -1.5.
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
        // Starting values only; fielding_by_player replaces them for years that have baselines.
        line.oaa_above_league = line.oaa;
        line.fld_above_league = line.fld;
        lines.push_back(line);
    }
    return lines;
}

std::vector<SeasonStatRow> load_archived_stat_totals(db::Connection& connection, std::optional<std::int64_t> year) {
    std::vector<SeasonStatRow> rows;
    rows.reserve(year
                     ? connection.query_value<std::size_t>("SELECT COUNT(*) FROM player_seasons WHERE year = ?1", *year)
                     : connection.query_value<std::size_t>("SELECT COUNT(*) FROM player_seasons"));
    db::Statement archived = connection.cached(year ? kYearArchivedTotals : kAllArchivedTotals);
    if (year) archived.bind(*year);
    while (archived.step()) {
        // Columns 0 to 2 are the keys, 3 to 17 the 15 batting counts and 18 to 30 the 13 pitching
        // counts.
        rows.push_back({archived.get<std::int64_t>(0), archived.get<std::int64_t>(1), archived.get<std::int64_t>(2),
                        read_batting_line(archived, 3), read_pitching_line(archived, 18)});
    }
    return rows;
}

std::vector<SeasonStatRow> load_season_stat_totals(db::Connection& connection, std::optional<std::int64_t> year,
                                                   std::int64_t current_year) {
    std::vector<SeasonStatRow> rows = load_archived_stat_totals(connection, year);
    // An archived current year is already among the rows if it was asked for; summing its box
    // lines too would list each season twice.
    if (season_is_archived(connection, current_year)) return rows;
    if (year && *year != current_year) return rows;

    // Batting and pitching come from separate queries and meet here under one key. The map's
    // ordering also gives the (player, program) order of the result.
    std::map<std::pair<std::int64_t, std::int64_t>, SeasonStatRow> open;
    // Finds or creates the row, so a player with lines of one kind only still gets a row, with the
    // other half left at its defaults.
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

std::vector<FieldingLine> read_archived_fielding_lines(db::Connection& connection) {
    // The number itself does not matter, but ?1 must be bound: left NULL, the query's condition
    // would be false and no line would come back.
    const db::Value any_year[] = {db::Value{std::int64_t{0}}};
    std::vector<FieldingLine> lines = query_fielding_lines(connection, kAllArchivedFielding, any_year);
    sort_archived_fielding(lines);
    return lines;
}

FieldingRead read_fielding_lines(db::Connection& connection, const FieldingScope& scope, std::int64_t current_year) {
    const ScopeFilter filter = filter_of(scope, current_year);
    FieldingRead read;
    if (filter.query == &kAllScope) {
        read.lines = read_archived_fielding_lines(connection);
    } else {
        read.lines = query_fielding_lines(connection, archived_fielding_sql(filter.query->archived), filter.values);
    }
    // Taken before the open year is appended, so it marks where the archived lines end.
    read.archived = read.lines.size();

    const bool open_year_in_scope = !filter.year || *filter.year == current_year;
    if (open_year_in_scope && !season_is_archived(connection, current_year)) {
        // One program's lines of the open year are read from its kept totals, which sum the same lines in
        // the same order (each of its players has one line at a position).
        const auto* program_year = std::get_if<FieldingScope::ProgramYear>(&scope.value);
        // The year passed on equals current_year here, because open_year_in_scope has already
        // checked it.
        const std::vector<FieldingLine> open =
            program_year != nullptr
                ? load_player_position_totals(connection, program_year->year, program_year->program_id)
                : query_fielding_lines(connection, open_fielding_sql(*filter.query), filter.values);
        read.lines.insert(read.lines.end(), open.begin(), open.end());
    }
    return read;
}

// Takes the lines by value, so the adjustment never reaches the caller's copy. Each player's lines
// keep the order they came in.
FieldingByPlayer fielding_by_player(std::vector<FieldingLine> lines, const BaselinesByYear& baselines) {
    FieldingByPlayer by_player;
    for (FieldingLine& line : lines) {
        // A year without baselines keeps the raw values set when the line was read.
        if (const auto league = baselines.find(line.year); league != baselines.end()) {
            const std::size_t p = enum_index(line.position);
            // The league's rate at the position, times the outs played there, is what an average
            // fielder would have. With 300 outs, an oaa of 4.0 and a rate of 0.01 per out, the
            // line is 4.0 - 3.0 = 1.0 above the league.
            line.oaa_above_league = line.oaa - line.outs * league->second.oaa_per_out[p];
            line.fld_above_league = line.fld - line.outs * league->second.fld_per_out[p];
        }
        by_player[line.player_id].push_back(line);
    }
    return by_player;
}

FieldingByPlayer load_fielding_lines(db::Connection& connection, const FieldingScope& scope, std::int64_t current_year,
                                     const BaselinesByYear& baselines) {
    return fielding_by_player(read_fielding_lines(connection, scope, current_year).lines, baselines);
}

}  // namespace bt
