/*
 * Ranks one program's season metrics against the others and writes them as JSON. The stored totals
 * of the year are read for every program that has some, not just the one asked about, because a
 * rank needs the whole field; each program's conference for that year is loaded beside them.
 * evaluate_team_metrics works from these two maps, and write_team_ranks only lays out its results.
 */
#include "app/results/team_ranks.hpp"

#include <map>
#include <string>

namespace bt {
namespace {

// Every program's kept totals of the year: the batting ones of a program with batting lines, the pitching
// ones of a program with pitching lines. A value that is no integer is a database error.
void load_totals(db::Connection& connection, std::int64_t year, std::map<std::int64_t, TeamTotals>& totals) {
    db::Statement stmt = connection.cached(
        "SELECT program_id, games, ab, h, doubles, triples, hr, bb, hbp, sf, sb, r, po, a, e, p_lines, p_outs, p_h, "
        "p_r, p_er, p_bb, p_so, p_hr FROM program_season_totals WHERE year = ?1 AND (games > 0 OR p_lines > 0)");
    stmt.bind(year);
    while (stmt.step()) {
        // Columns are read by position, so the indexes must follow the select list: 1 is games, 15
        // is p_lines, 22 is p_hr.
        auto n = [&](int i) { return static_cast<double>(stmt.get<std::int64_t>(i)); };
        TeamTotals& t = totals[stmt.get<std::int64_t>(0)];
        if (stmt.get<std::int64_t>(1) > 0) {
            t.games = n(1), t.ab = n(2), t.h = n(3), t.doubles = n(4), t.triples = n(5), t.hr = n(6), t.bb = n(7);
            t.hbp = n(8), t.sf = n(9), t.sb = n(10), t.r = n(11), t.po = n(12), t.a = n(13), t.e = n(14);
        }
        // p_lines only decides whether the pitching columns are taken; it is not stored itself.
        if (stmt.get<std::int64_t>(15) > 0) {
            t.p_outs = n(16), t.p_h = n(17), t.p_r = n(18), t.p_er = n(19), t.p_bb = n(20), t.p_so = n(21);
            t.p_hr = n(22);
        }
    }
}

// Program id -> the conference it plays in that year: its season's when recorded, else its present one.
std::map<std::int64_t, std::int64_t> load_conferences(db::Connection& connection, std::int64_t year) {
    db::Statement stmt = connection.cached(
        "SELECT p.id, COALESCE(s.conference_id, p.conference_id) FROM programs p "
        "LEFT JOIN seasons s ON s.program_id = p.id AND s.year = ?1");
    stmt.bind(year);
    std::map<std::int64_t, std::int64_t> conferences;
    while (stmt.step()) {
        const auto [id, conference] = stmt.as<std::int64_t, std::int64_t>();
        conferences.insert_or_assign(id, conference);
    }
    return conferences;
}

}  // namespace

std::vector<TeamMetricResult> load_team_ranks(db::Connection& connection, std::int64_t year, std::int64_t program_id) {
    std::map<std::int64_t, TeamTotals> totals;
    load_totals(connection, year, totals);
    const auto own = totals.find(program_id);
    // A program with pitching lines but no batting games is in the map, yet it still gets an empty
    // list because its games field was not filled.
    if (own == totals.end() || !(own->second.games > 0)) return {};
    // The full totals map is passed on, since the other programs are what this one is ranked
    // against.
    return evaluate_team_metrics(totals, load_conferences(connection, year), program_id);
}

// The metric pointer of each result must be set, since the descriptive texts are copied from it
// into strings the JSON owns.
json::OrderedJson write_team_ranks(const std::vector<TeamMetricResult>& results) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const TeamMetricResult& r : results) {
        list.push_back(json::OrderedJson{{"key", std::string(r.metric->key)},
                                         {"label", std::string(r.metric->label)},
                                         {"title", std::string(r.metric->title)},
                                         {"group", std::string(r.metric->group)},
                                         {"kind", std::string(r.metric->kind)},
                                         {"value", r.value},
                                         {"league", r.league},
                                         {"national", r.national},
                                         {"teams", r.teams},
                                         {"conference", r.conference},
                                         {"conference_teams", r.conference_teams}});
    }
    return list;
}

}  // namespace bt
