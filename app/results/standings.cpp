/*
 * Builds a year's conference tables from the save and writes them as JSON. Game results, unplayed
 * conference games and batting totals are first gathered into one map keyed by program id, and
 * programs are ranked by RPI over the finished games and again over those before the current week.
 * One pass over the programs then joins these values into rows and files each row under its
 * conference. Sorting and berths come last, because a berth race needs every row of the conference
 * in its final order.
 */
#include "app/results/standings.hpp"

#include <algorithm>
#include <unordered_map>

#include "app/game/rules_store.hpp"
#include "app/season/season_records.hpp"
#include "engine/json/write.hpp"
#include "engine/results/rpi_rank.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {
namespace {

using json::OrderedJson;

// Per-program values gathered while the rows stream past; looked up by id, never iterated.
struct Gathered {
    std::uint32_t runs_for = 0, runs_against = 0, hits = 0, home_runs = 0, stolen_bases = 0, conf_rem = 0;
    std::vector<bool> results;  // by day, then game id
};
using GatheredMap = std::unordered_map<std::int64_t, Gathered>;

// Keeps the day beside the result so that prior_ranks can cut the list at a week boundary without
// querying the games again.
struct DatedResult {
    std::int32_t day = 0;
    TeamResult result;
};

// Runs and the result sequence of every finished game; the regular-season results with their day.
std::vector<DatedResult> gather_games(db::Connection& connection, std::int64_t year, GatheredMap& gathered) {
    // The order by day and id matters twice: the result sequences feed last_ten and current_streak
    // oldest first, and prior_ranks takes the last element as the latest day.
    db::Statement stmt = connection.cached(
        "SELECT home_id, away_id, home_runs, away_runs, day, stage = 'regular' FROM games "
        "WHERE year = ?1 AND home_runs IS NOT NULL ORDER BY day, id");
    stmt.bind(year);
    std::vector<DatedResult> regular;
    while (stmt.step()) {
        const auto [home_id, away_id, home_runs, away_runs, day, is_regular] =
            stmt.as<std::int64_t, std::int64_t, std::uint32_t, std::uint32_t, std::int32_t, bool>();
        // Both references stay valid although the second lookup may insert and rehash, because an
        // unordered_map does not move its elements.
        Gathered& home = gathered[home_id];
        Gathered& away = gathered[away_id];
        home.runs_for += home_runs;
        home.runs_against += away_runs;
        away.runs_for += away_runs;
        away.runs_against += home_runs;
        const bool home_won = home_runs > away_runs;
        home.results.push_back(home_won);
        away.results.push_back(!home_won);
        if (is_regular) {
            // The game is entered once from either side: a 5-3 home win gives a won result for the
            // home program and a lost one for the visitor, the last flag telling which of them was
            // at home.
            regular.push_back(DatedResult{day, TeamResult{home_id, away_id, home_won, true}});
            regular.push_back(DatedResult{day, TeamResult{away_id, home_id, !home_won, false}});
        }
    }
    return regular;
}

// Adds one to both sides for each conference game without a score, so that berth_status later
// knows how many games a program can still win or lose.
void gather_conference_games_left(db::Connection& connection, std::int64_t year, GatheredMap& gathered) {
    db::Statement stmt = connection.cached(
        "SELECT home_id, away_id FROM games WHERE year = ?1 AND stage = 'regular' AND conference AND home_runs IS "
        "NULL");
    stmt.bind(year);
    while (stmt.step()) {
        const auto [home_id, away_id] = stmt.as<std::int64_t, std::int64_t>();
        gathered[home_id].conf_rem += 1;
        gathered[away_id].conf_rem += 1;
    }
}

// Assigns rather than adds, so it relies on one totals row per program and year; a program without
// batting games keeps its zeros.
void gather_batting(db::Connection& connection, std::int64_t year, GatheredMap& gathered) {
    db::Statement stmt =
        connection.cached("SELECT program_id, h, hr, sb FROM program_season_totals WHERE year = ?1 AND games > 0");
    stmt.bind(year);
    while (stmt.step()) {
        const auto [program_id, hits, home_runs, stolen_bases] =
            stmt.as<std::int64_t, std::uint32_t, std::uint32_t, std::uint32_t>();
        Gathered& g = gathered[program_id];
        g.hits = hits;
        g.home_runs = home_runs;
        g.stolen_bases = stolen_bases;
    }
}

// The ranks over the regular-season games before the week of the latest one played; none in the first
// week, and none once the regular season is over.
std::optional<RpiRanks> prior_ranks(db::Connection& connection, std::int64_t year,
                                    const std::vector<DatedResult>& regular) {
    if (regular.empty()) return std::nullopt;
    // Integer division rounds the latest day down to the first day of its week: with seven-day
    // weeks, day 16 gives 16 / 7 * 7 = 14, so days 0 to 13 count and days 14 to 16 do not.
    const std::int32_t cut = regular.back().day / kDaysPerWeek * kDaysPerWeek;
    const bool season_open = connection.query_value<bool>(
        "SELECT EXISTS (SELECT 1 FROM games WHERE year = ?1 AND stage = 'regular' AND home_runs IS NULL)", year);
    if (cut <= 0 || !season_open) return std::nullopt;
    std::vector<TeamResult> before;
    for (const DatedResult& r : regular) {
        if (r.day < cut) before.push_back(r.result);
    }
    return rank_by_rpi(before);
}

// Sorts one conference and then marks its berths. Rows that compare equal keep the order they were
// read in, and the berth field stays empty when there is no race to judge.
void place_rows(StandingsConference& c, ConferenceTournaments rule) {
    std::stable_sort(c.rows.begin(), c.rows.end(), [](const StandingsRow& a, const StandingsRow& b) {
        return standing_before(StandingKey{a.program_id, a.record, a.rpi_rank},
                               StandingKey{b.program_id, b.record, b.rpi_rank});
    });
    c.berths = conference_berths(rule, c.rows.size());
    // With no berths, or at least as many as rows, nothing is contested: 8 berths for 8 programs
    // stop here, 8 for 12 go on. A conference without rows also leaves here.
    if (c.berths == 0 || c.berths >= c.rows.size()) return;
    std::vector<BerthRace> races;
    for (const StandingsRow& r : c.rows) {
        races.push_back(BerthRace{static_cast<std::uint32_t>(r.record.conf_w),
                                  static_cast<std::uint32_t>(r.record.conf_l), r.conf_rem});
    }
    const std::vector<Berth> status = berth_status(races, c.berths);
    // Status is matched to rows by position, which holds because races was filled from the rows
    // after the sort.
    for (std::size_t i = 0; i < c.rows.size(); ++i) c.rows[i].berth = status[i];
}

}  // namespace

std::vector<StandingsConference> load_standings(db::Connection& connection, std::int64_t year) {
    const SeasonResults season = load_season_records(connection, year);
    GatheredMap gathered;
    const std::vector<DatedResult> regular = gather_games(connection, year, gathered);
    gather_conference_games_left(connection, year, gathered);
    const std::optional<RpiRanks> prior = prior_ranks(connection, year, regular);
    gather_batting(connection, year, gathered);
    const RpiRanks current = rank_by_rpi(season.results);

    std::vector<StandingsConference> conferences;
    std::unordered_map<std::int64_t, std::size_t> by_id;
    db::Statement confs = connection.cached("SELECT id, name, abbrev FROM conferences ORDER BY name");
    while (confs.step()) {
        StandingsConference c;
        std::tie(c.conference_id, c.name, c.abbrev) = confs.as<std::int64_t, std::string, std::string>();
        // Stores the position, not a pointer, since a later push_back may reallocate the vector.
        by_id.emplace(c.conference_id, conferences.size());
        conferences.push_back(std::move(c));
    }

    // A conference recorded for that season wins over the program's present one, and the left join
    // keeps programs with no season row.
    db::Statement programs = connection.cached(
        "SELECT p.id, p.school, COALESCE(s.conference_id, p.conference_id) FROM programs p "
        "LEFT JOIN seasons s ON s.program_id = p.id AND s.year = ?1");
    programs.bind(year);
    static const Gathered kNothing;
    while (programs.step()) {
        StandingsRow row;
        std::int64_t conference_id = 0;
        std::tie(row.program_id, row.school, conference_id) = programs.as<std::int64_t, std::string, std::int64_t>();
        const auto home = by_id.find(conference_id);
        if (home == by_id.end()) continue;
        row.record = find_season_record(season.records, row.program_id).value_or(SeasonRecord{});
        row.rpi_rank = find_rpi_rank(current, row.program_id);
        if (prior) row.rpi_prior = find_rpi_rank(*prior, row.program_id);
        const auto found = gathered.find(row.program_id);
        // Looked up with find, so a program without an entry reads the shared zeros instead of
        // adding one to the map.
        const Gathered& g = found == gathered.end() ? kNothing : found->second;
        row.runs_for = g.runs_for;
        row.runs_against = g.runs_against;
        row.hits = g.hits;
        row.home_runs = g.home_runs;
        row.stolen_bases = g.stolen_bases;
        row.conf_rem = g.conf_rem;
        row.last10 = last_ten(g.results);
        row.streak = current_streak(g.results);
        conferences[home->second].rows.push_back(std::move(row));
    }

    const ConferenceTournaments rule = load_rules(connection).conference_tournaments;
    for (StandingsConference& c : conferences) place_rows(c, rule);
    // Empty conferences can go only now: by_id holds positions in this vector, and an earlier
    // erase would shift them.
    std::erase_if(conferences, [](const StandingsConference& c) { return c.rows.empty(); });
    return conferences;
}

// A missing berth is written as null rather than left out, so each row has the same keys; last10
// becomes a two-element array, wins before losses.
json::OrderedJson write_standings(const std::vector<StandingsConference>& conferences) {
    OrderedJson list = OrderedJson::array();
    for (const StandingsConference& c : conferences) {
        OrderedJson rows = OrderedJson::array();
        for (const StandingsRow& r : c.rows) {
            rows.push_back(OrderedJson{
                {"program_id", r.program_id},
                {"school", r.school},
                {"conf_w", r.record.conf_w},
                {"conf_l", r.record.conf_l},
                {"w", r.record.w},
                {"l", r.record.l},
                {"rpi_rank", json::nullable(r.rpi_rank)},
                {"rpi_prior", json::nullable(r.rpi_prior)},
                {"runs_for", r.runs_for},
                {"runs_against", r.runs_against},
                {"hits", r.hits},
                {"home_runs", r.home_runs},
                {"stolen_bases", r.stolen_bases},
                {"conf_rem", r.conf_rem},
                {"last10", OrderedJson::array({r.last10.w, r.last10.l})},
                {"streak", r.streak},
                {"berth", r.berth ? OrderedJson(std::string(to_text(*r.berth))) : OrderedJson(nullptr)},
            });
        }
        list.push_back(OrderedJson{{"conference_id", c.conference_id},
                                   {"name", c.name},
                                   {"abbrev", c.abbrev},
                                   {"berths", c.berths},
                                   {"rows", std::move(rows)}});
    }
    return list;
}

}  // namespace bt
