/*
 * Turns stored league sums into baselines for each year, and values a player's season against
 * them. Batting sums, pitching sums and fielding by position are gathered into one `LeagueTotals`
 * per year, and the baselines are computed only once all of these are in. An archived year is read
 * from the archive's totals and an open one from the running totals, never from both.
 * `player_value` works from the baselines of a single year, which the caller has looked up
 * beforehand.
 */
#include "app/stats/league_baselines.hpp"

#include <map>
#include <span>
#include <string_view>
#include <utility>

namespace bt {
namespace {

// The archived years' sums, every year's (?1 is not read) or one year's; then their fielding by
// position. Read from the sums kept beside the season rows, equal to summing the rows.
constexpr std::string_view kArchivedLeagueTotals =
    "SELECT year, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs, p_outs, p_r, p_er, p_hr, p_bb, "
    "p_hbp, p_so FROM archived_league_totals WHERE ?1 IS NOT NULL AND seasons > 0 ORDER BY year";

constexpr std::string_view kArchivedLeagueTotalsOfYear =
    "SELECT year, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs, p_outs, p_r, p_er, p_hr, p_bb, "
    "p_hbp, p_so FROM archived_league_totals WHERE year = ?1 AND seasons > 0";

// The three fielding queries give the same twelve columns in the same order, since one reader
// takes them all. The zeros fill places that `add_league_stints` does not use.
constexpr std::string_view kArchivedFielding =
    "SELECT position, 0, year, 0, 0, pa, outs, 0, 0, 0, oaa, fld FROM archived_position_totals WHERE lines > 0 "
    "ORDER BY year, position";

constexpr std::string_view kArchivedFieldingOfYear =
    "SELECT position, 0, year, 0, 0, pa, outs, 0, 0, 0, oaa, fld FROM archived_position_totals "
    "WHERE year = ?1 AND lines > 0 ORDER BY position";

// The open year from the totals kept beside its box lines (the same sums as summing the lines).
constexpr std::string_view kOpenLeagueBatting =
    "SELECT ?1, SUM(pa), SUM(ab), SUM(h), SUM(doubles), SUM(triples), SUM(hr), SUM(bb), SUM(hbp), SUM(sb), "
    "SUM(cs), 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM program_season_totals WHERE year = ?1";

// The zeros in the batting columns let this row be added to the entry `kOpenLeagueBatting` has
// already filled without changing its batting. A `SUM` without `GROUP BY` gives one row even when
// nothing matches, so an open year gets an entry, with sums of zero, before its first game.
constexpr std::string_view kOpenLeaguePitching =
    "SELECT ?1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, SUM(p_lines), SUM(p_starts), SUM(p_outs), SUM(p_r), SUM(p_er), "
    "SUM(p_hr), SUM(p_bb), SUM(p_hbp), SUM(p_so) FROM program_season_totals WHERE year = ?1";

constexpr std::string_view kOpenFielding =
    "SELECT position, 0, ?1, 0, 0, pa, fo, 0, 0, 0, oaa, fld FROM position_season_totals "
    "WHERE year = ?1 AND lines > 0 ORDER BY position";

using TotalsByYear = std::map<std::int64_t, LeagueTotals>;

// Adds each row's sums (columns 1-10 batting, 11-19 pitching; NULL as 0) to its year's totals.
void accumulate_year_totals(db::Connection& connection, std::string_view sql, std::int64_t year, TotalsByYear& totals) {
    db::Statement statement = connection.cached(sql);
    // The year is bound whichever statement is passed, so each of them has to contain ?1, even the
    // one that reads every year.
    statement.bind(year);
    while (statement.step()) {
        const auto c = [&](int i) { return statement.get<std::optional<std::uint32_t>>(i).value_or(0U); };
        LeagueTotals& t = totals[statement.get<std::int64_t>(0)];
        BattingCounts& b = t.batting;
        b.pa += c(1);
        b.ab += c(2);
        b.h += c(3);
        b.doubles += c(4);
        b.triples += c(5);
        b.hr += c(6);
        b.bb += c(7);
        b.hbp += c(8);
        b.sb += c(9);
        b.cs += c(10);
        PitchingCounts& p = t.pitching;
        p.g += c(11);
        p.gs += c(12);
        p.outs += c(13);
        p.r += c(14);
        p.er += c(15);
        p.hr += c(16);
        p.bb += c(17);
        p.hbp += c(18);
        p.so += c(19);
    }
}

void add_league_stints(const std::vector<FieldingLine>& lines, TotalsByYear& totals) {
    for (const FieldingLine& line : lines) {
        totals[line.year].stints.push_back({line.oaa, line.fld, line.pa, line.outs, line.position});
    }
}

// The archived years (all, or only `year`), then `year` from its kept totals unless it is archived.
BaselinesByYear load_baselines(db::Connection& connection, std::int64_t year, bool every_year) {
    TotalsByYear totals;
    const db::Value parameters[] = {db::Value{year}};
    accumulate_year_totals(connection, every_year ? kArchivedLeagueTotals : kArchivedLeagueTotalsOfYear, year, totals);
    // `kArchivedFielding` has no ?1, so it is given an empty span instead of the year.
    add_league_stints(query_fielding_lines(connection, every_year ? kArchivedFielding : kArchivedFieldingOfYear,
                                           every_year ? std::span<const db::Value>() : parameters),
                      totals);
    // An archived year's sums are already in `totals`; adding the open ones to them would count
    // the season twice.
    if (!season_is_archived(connection, year)) {
        accumulate_year_totals(connection, kOpenLeagueBatting, year, totals);
        accumulate_year_totals(connection, kOpenLeaguePitching, year, totals);
        add_league_stints(query_fielding_lines(connection, kOpenFielding, parameters), totals);
    }
    BaselinesByYear baselines;
    for (const auto& [y, t] : totals) baselines.emplace(y, compute_league_baselines(t));
    return baselines;
}

}  // namespace

BaselinesByYear load_league_baselines(db::Connection& connection, std::int64_t year) {
    return load_baselines(connection, year, true);
}

BaselinesByYear load_year_baselines(db::Connection& connection, std::int64_t year) {
    return load_baselines(connection, year, false);
}

BaselinesByYear load_baselines_of_years(db::Connection& connection, std::int64_t current_year,
                                        const std::set<std::int64_t>& years) {
    BaselinesByYear baselines;
    for (const std::int64_t year : years) {
        // A year neither current nor archived is passed over here, because the open totals would
        // otherwise give it baselines made from zeros instead of none.
        if (year != current_year && !season_is_archived(connection, year)) continue;
        BaselinesByYear one = load_year_baselines(connection, year);
        // An archived year whose totals hold no seasons and no fielding lines comes back without
        // an entry, and is left out of the answer too.
        if (auto found = one.find(year); found != one.end()) baselines.emplace(year, found->second);
    }
    return baselines;
}

// Answers a copy, or nothing for a year without baselines, which `player_value` accepts as it is.
std::optional<LeagueBaselines> baselines_of(const BaselinesByYear& baselines, std::int64_t year) {
    const auto found = baselines.find(year);
    if (found == baselines.end()) return std::nullopt;
    return found->second;
}

PlayerValue player_value(const std::optional<LeagueBaselines>& baselines, std::int64_t year, std::int64_t program_id,
                         Position position, const BattingLine& batting, const PitchingLine& pitching,
                         const std::vector<FieldingLine>& fielding) {
    // Without baselines there is nothing to measure against, so the answer is a default
    // `PlayerValue`, not an error.
    if (!baselines) return {};
    WarInput input;
    for (const FieldingLine& line : fielding) {
        // The lines passed in may cover other years and programs. For a player with 2030 lines at
        // programs 4 and 9, a call for 2030 and program 4 takes only the stints at 4.
        if (line.year != year || line.program_id != program_id) continue;
        input.stints.push_back({line.oaa, line.fld, line.pa, line.outs, line.position});
    }
    input.batting = batting_counts(batting);
    input.pitching = pitching_counts(pitching);
    input.position = position;
    return compute_player_war(*baselines, input);
}

}  // namespace bt
