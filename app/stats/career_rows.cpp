/*
 * Keeps career totals per scope and player in career_lines, where scope 0 is the national career
 * and other scopes are program ids. Readers fetch them by scope, by a minimum in one column or by
 * a list of players. Closing a year loads the earlier careers of its players, adds the year's
 * lines in memory and writes the new totals back. One column list serves reading and writing, so
 * its order binds the queries, read_career and store_career together.
 */
#include "app/stats/career_rows.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/db/json_ids.hpp"
#include "app/stats/stat_lines.hpp"
#include "engine/records/leaders.hpp"

namespace bt {
namespace {

// The order is a contract: read_career finds these 40 columns by position and store_career binds
// them in the same sequence. A column added or moved here must be moved in both, and in the
// placeholders and update list of kStore.
constexpr std::string_view kColumns =
    "player_id, program_id, first_year, last_year, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, "
    "sf, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp, batting_runs, fielding_runs, "
    "positional_runs, pitching_runs, replacement_runs, war, fip_base, listed";

const std::string kScope = fmt::format("SELECT {} FROM career_lines WHERE scope_id = ?1 ORDER BY player_id", kColumns);

// The national careers of a list of players given as a JSON array of ids.
const std::string kNationalOf = fmt::format(
    "SELECT {} FROM career_lines WHERE scope_id = 0 AND player_id IN (SELECT value FROM json_each(?1)) "
    "ORDER BY player_id",
    kColumns);

// The national careers of the players from ?1 to ?2.
const std::string kNationalBetween = fmt::format(
    "SELECT {} FROM career_lines WHERE scope_id = 0 AND player_id BETWEEN ?1 AND ?2 ORDER BY player_id", kColumns);

// The careers a closed year's players have before it: their national ones and those at the programs they
// played for that year.
const std::string kOfYear = fmt::format(
    "SELECT scope_id, {0} FROM career_lines WHERE scope_id = 0 AND player_id IN (SELECT player_id FROM "
    "player_seasons WHERE year = ?1) UNION ALL SELECT scope_id, {0} FROM career_lines WHERE (scope_id, player_id) "
    "IN (SELECT program_id, player_id FROM player_seasons WHERE year = ?1)",
    kColumns);

// ?1 is the scope and ?2 to ?41 are the 40 columns. On a conflict the stored values are replaced,
// not added to, so the career passed in must already be the full total.
const std::string kStore = fmt::format(
    "INSERT INTO career_lines (scope_id, {}) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
    "?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34, ?35, ?36, "
    "?37, ?38, ?39, ?40, ?41) ON CONFLICT (scope_id, player_id) DO UPDATE SET program_id = excluded.program_id, "
    "first_year = excluded.first_year, last_year = excluded.last_year, g = excluded.g, pa = excluded.pa, "
    "ab = excluded.ab, r = excluded.r, h = excluded.h, doubles = excluded.doubles, triples = excluded.triples, "
    "hr = excluded.hr, rbi = excluded.rbi, bb = excluded.bb, so = excluded.so, hbp = excluded.hbp, sb = excluded.sb, "
    "cs = excluded.cs, sf = excluded.sf, p_g = excluded.p_g, p_gs = excluded.p_gs, p_w = excluded.p_w, "
    "p_l = excluded.p_l, p_sv = excluded.p_sv, p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, "
    "p_er = excluded.p_er, p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr, p_hbp = excluded.p_hbp, "
    "batting_runs = excluded.batting_runs, fielding_runs = excluded.fielding_runs, "
    "positional_runs = excluded.positional_runs, pitching_runs = excluded.pitching_runs, "
    "replacement_runs = excluded.replacement_runs, war = excluded.war, fip_base = excluded.fip_base, "
    "listed = excluded.listed",
    kColumns);

// A row of kColumns from column `first` on.
template <typename Source>
KeptCareer read_career(const db::ReadsColumns<Source>& row, int first) {
    // `first` skips columns selected ahead of the list. With the scope id in front it is 1, so the
    // batting line starts at column 5 instead of 4.
    const auto at = [&](int i) { return first + i; };
    KeptCareer career;
    records::LeaderLine& line = career.line;
    line.player_id = row.template get<std::int64_t>(at(0));
    line.program_id = row.template get<std::int64_t>(at(1));
    line.first_year = row.template get<std::int64_t>(at(2));
    line.last_year = row.template get<std::int64_t>(at(3));
    // Batting takes columns 4 to 18, pitching 19 to 31 and the value 32 to 37, counted from
    // `first`.
    line.batting = read_batting_line(row, at(4));
    line.pitching = read_pitching_line(row, at(19));
    line.value = read_player_value(row, at(32));
    line.fip_base = row.template get<double>(at(38));
    career.listed = row.template get<bool>(at(39));
    // The thresholds are not stored with the career; each read fills them in from the current
    // rules.
    const records::Thresholds needed = records::career_thresholds();
    line.pa_needed = needed.pa_needed;
    line.outs_needed = needed.outs_needed;
    return career;
}

std::vector<KeptCareer> read_careers(db::Statement& statement) {
    std::vector<KeptCareer> careers;
    while (statement.step()) careers.push_back(read_career(statement, 0));
    return careers;
}

void store_career(db::Connection& connection, std::int64_t scope_id, const KeptCareer& career) {
    const records::LeaderLine& l = career.line;
    const BattingLine& b = l.batting;
    const PitchingLine& p = l.pitching;
    const PlayerValue& v = l.value;
    connection.cached(kStore)
        .bind(scope_id, l.player_id, l.program_id, l.first_year, l.last_year, b.g, b.pa, b.ab, b.r, b.h, b.doubles,
              b.triples, b.hr, b.rbi, b.bb, b.so, b.hbp, b.sb, b.cs, b.sf, p.g, p.gs, p.w, p.l, p.sv, p.outs, p.h, p.r,
              p.er, p.bb, p.so, p.hr, p.hbp, v.batting_runs, v.fielding_runs, v.positional_runs, v.pitching_runs,
              v.replacement_runs, v.war, l.fip_base, career.listed)
        .run();
}

}  // namespace

std::vector<KeptCareer> load_kept_careers(db::Connection& connection, KeptCareerScope scope) {
    db::Statement statement = connection.cached(kScope);
    statement.bind(scope.id);
    return read_careers(statement);
}

// Careers are handed over one at a time, so a large scope is never held in memory as a whole.
// `visit` runs while the statement is still being stepped. The gate's column becomes part of the
// SQL text, whereas its minimum is bound as a value.
void for_each_kept_career(db::Connection& connection, KeptCareerScope scope, const CareerGate& gate,
                          const std::function<void(KeptCareer&&)>& visit) {
    // The column is one of the counters' own names, never outside text.
    db::Statement statement = connection.cached(fmt::format(
        "SELECT {} FROM career_lines WHERE scope_id = ?1 AND {} >= ?2 ORDER BY player_id", kColumns, gate.column));
    statement.bind(scope.id, static_cast<std::int64_t>(gate.minimum));
    while (statement.step()) visit(read_career(statement, 0));
}

std::vector<KeptCareer> load_national_careers(db::Connection& connection, std::span<const std::int64_t> players) {
    // Besides saving a query, this protects front() and back() below, which need at least one id.
    if (players.empty()) return {};
    std::vector<std::int64_t> sorted(players.begin(), players.end());
    std::sort(sorted.begin(), sorted.end());
    // Two ways to the same answer, both in player id order and with one career for an id given
    // twice. For ids 12, 10 and 15 the scan reads every national career from 10 to 15 and drops
    // 11, 13 and 14; the other way looks up just the listed ids.
    if (db::read_by_scan(sorted)) {
        db::Statement statement = connection.cached(kNationalBetween);
        statement.bind(sorted.front(), sorted.back());
        std::vector<KeptCareer> careers;
        while (statement.step()) {
            // A career of a player not asked for is passed over on its id, before its other columns are read.
            if (!std::binary_search(sorted.begin(), sorted.end(), statement.get<std::int64_t>(0))) continue;
            careers.push_back(read_career(statement, 0));
        }
        return careers;
    }
    db::Statement statement = connection.cached(kNationalOf);
    statement.bind(db::json_ids(players));
    return read_careers(statement);
}

// All lines must belong to one year, since the first line's year stands for the whole batch. The
// year's player_seasons rows must be stored beforehand: they select which careers are loaded, and
// a career missed there would be overwritten by this year's figures alone. Call it once per year,
// as a second call would add the same lines to totals that already contain them.
std::vector<KeptCareer> add_year_to_careers(db::Connection& connection, std::span<const YearLine> lines) {
    if (lines.empty()) return {};
    const std::int64_t year = lines.front().line.first_year;
    // By (scope id, player id): what each career was before the year.
    std::map<std::pair<std::int64_t, std::int64_t>, KeptCareer> careers;
    {
        // The inner block gives the reading statement back before the first career is written.
        db::Statement before = connection.cached(kOfYear);
        before.bind(year);
        while (before.step()) {
            // Column 0 is the scope id that kOfYear puts in front, so the career begins at column
            // 1.
            KeptCareer career = read_career(before, 1);
            careers.emplace(std::pair(before.get<std::int64_t>(0), career.line.player_id), std::move(career));
        }
    }
    const auto add = [&](std::int64_t scope_id, const YearLine& season) {
        auto found = careers.find({scope_id, season.line.player_id});
        // No earlier career in this scope: one is started from the season's line, and the addition
        // below then runs as it does for a known career.
        if (found == careers.end()) {
            found = careers.emplace(std::pair(scope_id, season.line.player_id), KeptCareer{}).first;
            found->second.line = records::start_career_line(season.line);
        }
        records::add_to_career_line(found->second.line, season.line);
        // Once a career is listed it stays so, even if later seasons are not.
        found->second.listed = found->second.listed || season.listed.has_value();
    };
    // Used as a set of the careers to write. A player with lines at two programs adds both to his
    // national career, yet that career is stored once, after the last addition.
    std::map<std::pair<std::int64_t, std::int64_t>, bool> touched;
    for (const YearLine& season : lines) {
        // Each line counts twice: a season of player 30 at program 5 goes to the careers (0, 30)
        // and (5, 30).
        add(0, season);
        add(season.line.program_id, season);
        touched[{0, season.line.player_id}] = true;
        touched[{season.line.program_id, season.line.player_id}] = true;
    }
    std::vector<KeptCareer> national;
    // Keys sort by scope and then by player, so the national careers are returned in player id
    // order.
    for (const auto& [key, unused] : touched) {
        const KeptCareer& career = careers.at(key);
        store_career(connection, key.first, career);
        if (key.first == 0) national.push_back(career);
    }
    return national;
}

}  // namespace bt
