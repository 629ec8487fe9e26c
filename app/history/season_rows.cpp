/*
 * Reads seasons from the save in two shapes and writes them as JSON. Display rows come straight
 * from a joined statement through `load_season_rows`, with class ranks added only where a caller
 * needs them. History rows come from the `seasons` table alone: a load reads `HistoryNames` once,
 * then `next_history_row` turns each raw row into a finished one or passes over it, so every
 * history load drops the same unusable seasons. Both readers take columns by position, so a select
 * list and the types that read it must change together.
 */
#include "app/history/season_rows.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "app/game/stored_values.hpp"
#include "app/recruiting/class_ranks.hpp"
#include "app/recruiting/kept_class_ranks.hpp"
#include "engine/history/story.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// `load_season_rows` reads these columns by position, so their order is part of the contract. The
// inner joins drop a season whose program or conference has no row, and COALESCE falls back to the
// program's current conference when the season stores none.
constexpr std::string_view kSeasonRowSelect =
    "SELECT s.program_id, p.school, c.abbrev, s.year, s.w, s.l, s.conf_w, s.conf_l, s.conf_rank, s.rpi_rank, "
    "s.finish, s.prestige_before, s.prestige_after FROM seasons s JOIN programs p ON p.id = s.program_id "
    "JOIN conferences c ON c.id = COALESCE(s.conference_id, p.conference_id) WHERE {}";

// None of the three orders its rows, so a caller that needs an order must sort. The numbered
// parameters follow the order in which the loaders pass their arguments: the program first, then
// the year.
const std::string kProgramSeasons = fmt::format(kSeasonRowSelect, "s.program_id = ?1");
const std::string kYearSeasons = fmt::format(kSeasonRowSelect, "s.year = ?1");
const std::string kProgramSeasonOfYear = fmt::format(kSeasonRowSelect, "s.program_id = ?1 AND s.year = ?2");

// The seasons' own columns; the program's school and the conference's abbreviation are added from
// `HistoryNames`, which a century of seasons makes cheaper than a join for each row.
constexpr std::string_view kHistoryRowSelect =
    "SELECT s.program_id, s.conference_id, s.year, s.w, s.l, s.conf_w, s.conf_l, s.conf_rank, s.rpi_rank, "
    "s.finish, s.prestige_before, s.prestige_after, {} FROM {} WHERE {}";
// The same order that `load_history_rows` gives the seasons of one conference by sorting, so its
// callers get one order either way. The leading space separates it from the WHERE clause it is
// appended to.
constexpr std::string_view kInProgramOrder = " ORDER BY s.program_id, s.year";

// Every season, its preseason rank left to `add_preseason_ranks`.
const std::string kAllHistoryRows =
    fmt::format(kHistoryRowSelect, "NULL", "seasons s", "?1 IS NULL") + std::string(kInProgramOrder);
// The seasons that carry the conference, and those that carry none (kept if their program's conference
// is the one asked for), each through their conference index in its own order (the caller sorts them:
// a sort of the read rows costs less than SQLite's of the wide rows and its merge of the two index
// reads). No preseason rank, which no conference view shows.
const std::string kConferenceHistoryRows =
    fmt::format(kHistoryRowSelect, "NULL", "seasons s", "s.conference_id = ?1") + " UNION ALL " +
    fmt::format(kHistoryRowSelect, "NULL", "seasons s", "s.conference_id IS NULL");
// The seasons a timeline shows through their own index, and each kept year's preseason No. 1.
const std::string kShownHistoryRows =
    fmt::format(kHistoryRowSelect, "NULL", "seasons s", "s.finish IN ('cws', 'finals', 'champion') OR s.rpi_rank = 1");
// A program's seasons from a year down, and every season from the first year up.
const std::string kProgramPastRows =
    fmt::format(kHistoryRowSelect, "NULL", "seasons s", "s.program_id = ?1 AND s.year <= ?2") + " ORDER BY s.year DESC";
// Ascending by year because `load_story_history_rows` steps only as far as the first usable row
// and takes its year as the earliest.
const std::string kRowsByYear = fmt::format(kHistoryRowSelect, "NULL", "seasons s", "true") + " ORDER BY s.year";
// The literal 1 fills the preseason rank column, since each row found here is its year's top team.
// In SQLite, CROSS JOIN also fixes the loop order: the years are walked first and one season is
// looked up for each, instead of walking all seasons.
const std::string kPreseasonTopRows =
    fmt::format(kHistoryRowSelect, "1",
                "timeline_years t CROSS JOIN seasons s ON s.program_id = t.preseason_top AND s.year = t.year", "true");

struct ProgramName {
    std::string school;
    // The program's current conference, which stands in for a season that carries none of its own.
    std::int64_t conference_id = 0;
};

// Every program's school and conference and every conference's abbreviation. A season whose program or
// conference is not among them is no history row.
struct HistoryNames {
    std::unordered_map<std::int64_t, ProgramName> programs;
    std::unordered_map<std::int64_t, std::string> conferences;
};

HistoryNames load_history_names(db::Connection& connection) {
    HistoryNames names;
    for (const auto& row : connection.query("SELECT id, school, conference_id FROM programs")) {
        names.programs[row.get<std::int64_t>(0)] = {row.get<std::string>(1), row.get<std::int64_t>(2)};
    }
    for (const auto& row : connection.query("SELECT id, abbrev FROM conferences")) {
        names.conferences[row.get<std::int64_t>(0)] = row.get<std::string>(1);
    }
    return names;
}

// Every season's preseason rank, from one pass over the rankings in their key order (year, program)
// rather than a look-up for each season.
void add_preseason_ranks(db::Connection& connection, std::vector<history::HistoryRow>& rows) {
    struct Ranked {
        std::int64_t year;
        std::int64_t program_id;
        std::uint32_t rank;
    };
    std::vector<Ranked> ranks;
    // The ORDER BY must stay the same as the (year, program) comparison below, because the binary
    // search relies on it.
    db::Statement row = connection.cached(
        "SELECT year, program_id, rank FROM preseason_rankings ORDER BY year, "
        "program_id");
    while (row.step()) {
        ranks.push_back({row.get<std::int64_t>(0), row.get<std::int64_t>(1), row.get<std::uint32_t>(2)});
    }
    const auto key = [](std::int64_t year, std::int64_t program_id) { return std::pair(year, program_id); };
    for (history::HistoryRow& season : rows) {
        // `lower_bound` gives the first ranking not before the season's key, which may belong to
        // another program, hence the check for equality. With rankings for programs 4 and 9 in
        // 2030, a season of program 7 in 2030 lands on program 9's entry and is left without a
        // rank.
        const auto it = std::lower_bound(ranks.begin(), ranks.end(), key(season.year, season.program_id),
                                         [&](const Ranked& r, const auto& k) { return key(r.year, r.program_id) < k; });
        if (it != ranks.end() && it->year == season.year && it->program_id == season.program_id) {
            season.preseason_rank = it->rank;
        }
    }
}

// Steps through history rows of kHistoryRowSelect to the next whose program and conference are known
// (and, given a conference, that is one of its seasons); none once the rows run out.
std::optional<history::HistoryRow> next_history_row(db::Statement& row, const HistoryNames& names,
                                                    std::optional<std::int64_t> conference_id) {
    while (row.step()) {
        history::HistoryRow season;
        // The conference stored with the season; empty when the season carries none.
        std::optional<std::int64_t> carried;
        std::string finish;
        // The tied fields, the types below and the columns of kHistoryRowSelect must agree in
        // order and number. The finish arrives as text and is parsed only once the row is known to
        // be kept.
        std::tie(season.program_id, carried, season.year, season.w, season.l, season.conf_w, season.conf_l,
                 season.conf_rank, season.rpi_rank, finish, season.prestige_before, season.prestige_after,
                 season.preseason_rank) =
            row.as<std::int64_t, std::optional<std::int64_t>, std::int32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                   std::uint32_t, std::uint32_t, std::optional<std::uint32_t>, std::string, std::int64_t, std::int64_t,
                   std::optional<std::uint32_t>>();
        const auto program = names.programs.find(season.program_id);
        if (program == names.programs.end()) continue;
        season.conference_id = carried.value_or(program->second.conference_id);
        // Tested after the fallback, because kConferenceHistoryRows returns every season without a
        // conference, whatever its program. Asked for conference 3, such a season stays if its
        // program is now in 3 and is dropped if its program is now in 5.
        if (conference_id && season.conference_id != *conference_id) continue;
        const auto conference = names.conferences.find(season.conference_id);
        if (conference == names.conferences.end()) continue;
        season.school = program->second.school;
        season.conference = conference->second;
        season.finish = parse_stored_finish(finish);
        return season;
    }
    return std::nullopt;
}

// Every such row, in the statement's order. Read row by row: a century of seasons is too many rows to
// hold twice.
void read_history_rows(db::Statement& row, const HistoryNames& names, std::optional<std::int64_t> conference_id,
                       std::vector<history::HistoryRow>& rows) {
    while (auto season = next_history_row(row, names, conference_id)) rows.push_back(std::move(*season));
}

// Runs one of the kSeasonRowSelect statements, binding the parameters in the order given, and
// returns the rows as SQLite yields them. `class_rank` stays empty here; `add_class_rank` or the
// kept ranks fill it.
template <typename... Parameters>
std::vector<SeasonRow> load_season_rows(db::Connection& connection, const std::string& sql,
                                        const Parameters&... parameters) {
    std::vector<SeasonRow> rows;
    for (const auto& row : connection.query(sql, parameters...)) {
        SeasonRow season;
        std::string finish;
        std::tie(season.program_id, season.school, season.conference, season.year, season.w, season.l, season.conf_w,
                 season.conf_l, season.conf_rank, season.rpi_rank, finish, season.prestige_before,
                 season.prestige_after) =
            row.template as<std::int64_t, std::string, std::string, std::int64_t, std::uint32_t, std::uint32_t,
                            std::uint32_t, std::uint32_t, std::uint32_t, std::optional<std::uint32_t>, std::string,
                            std::int64_t, std::int64_t>();
        season.finish = parse_stored_finish(finish);
        rows.push_back(std::move(season));
    }
    return rows;
}

// Every program's class rank of a year. Without a ranked commitment every program has no points, and
// the order of equal points (program id) is the whole ranking.
std::map<std::int64_t, std::int64_t> class_ranks(db::Connection& connection, std::int64_t year) {
    // The fallback below numbers programs from 1 in id order: ids 2, 5 and 9 get ranks 1, 2 and 3.
    if (auto ranks = rank_recruiting_classes(connection, year)) return std::move(*ranks);
    std::map<std::int64_t, std::int64_t> ranks;
    std::int64_t place = 0;
    for (const auto& row : connection.query("SELECT id FROM programs ORDER BY id")) {
        ranks[row.get<std::int64_t>(0)] = ++place;
    }
    return ranks;
}

// Ranks every program of the row's year to pick out one place, so it is costly when called for
// many rows. A program missing from the ranking leaves `class_rank` empty.
void add_class_rank(db::Connection& connection, SeasonRow& row) {
    const auto ranks = class_ranks(connection, row.year);
    if (const auto it = ranks.find(row.program_id); it != ranks.end()) {
        row.class_rank = static_cast<std::uint64_t>(it->second);
    }
}

}  // namespace

std::vector<SeasonRow> load_program_season_rows(db::Connection& connection, std::int64_t program_id) {
    return load_season_rows(connection, kProgramSeasons, program_id);
}

std::vector<SeasonRow> load_year_season_rows(db::Connection& connection, std::int64_t year) {
    return load_season_rows(connection, kYearSeasons, year);
}

std::vector<SeasonRow> load_program_seasons(db::Connection& connection, std::int64_t program_id) {
    std::vector<SeasonRow> rows = load_program_season_rows(connection, program_id);
    const std::map<std::int64_t, std::int64_t> kept = kept_class_ranks_of(connection, program_id);
    for (SeasonRow& row : rows) {
        // The kept ranks are keyed by year and spare a full ranking for each season; only a year
        // without a kept rank is worked out anew.
        if (const auto it = kept.find(row.year); it != kept.end()) {
            row.class_rank = static_cast<std::uint64_t>(it->second);
        } else {
            add_class_rank(connection, row);
        }
    }
    // The statement has no ORDER BY, so the newest-first order promised to callers is made here.
    std::stable_sort(rows.begin(), rows.end(), [](const SeasonRow& a, const SeasonRow& b) { return a.year > b.year; });
    return rows;
}

std::optional<SeasonRow> load_program_season(db::Connection& connection, std::int64_t program_id, std::int64_t year) {
    std::vector<SeasonRow> rows = load_season_rows(connection, kProgramSeasonOfYear, program_id, year);
    if (rows.empty()) return std::nullopt;
    add_class_rank(connection, rows.front());
    // The move is written out because an element of a vector, unlike a local variable, would
    // otherwise be copied on return.
    return std::move(rows.front());
}

std::vector<history::HistoryRow> load_history_rows(db::Connection& connection,
                                                   std::optional<std::int64_t> conference_id) {
    const HistoryNames names = load_history_names(connection);
    std::vector<history::HistoryRow> rows;
    db::Statement row = connection.cached(conference_id ? kConferenceHistoryRows : kAllHistoryRows);
    // Bound in both cases. kAllHistoryRows selects with "?1 IS NULL", so the empty conference
    // bound here is what lets every season through; a bound id would select none.
    row.bind(conference_id);
    read_history_rows(row, names, conference_id, rows);
    // The two halves of the UNION ALL arrive one after the other, so the rows must be sorted into
    // program and year order. Without a conference the statement has ordered them already, and
    // only the preseason ranks are missing.
    if (conference_id) {
        std::sort(rows.begin(), rows.end(), [](const history::HistoryRow& a, const history::HistoryRow& b) {
            return std::pair(a.program_id, a.year) < std::pair(b.program_id, b.year);
        });
    } else {
        add_preseason_ranks(connection, rows);
    }
    return rows;
}

StoryHistoryRows load_story_history_rows(db::Connection& connection, std::int64_t year) {
    const HistoryNames names = load_history_names(connection);
    StoryHistoryRows loaded;
    db::Statement first = connection.cached(kRowsByYear);
    // Steps past seasons whose program or conference is unknown, so the first year is that of the
    // earliest usable row, which can be later than the earliest in the table. Without a usable row
    // it stays empty.
    if (const auto season = next_history_row(first, names, std::nullopt)) loaded.first_year = season->year;

    std::map<std::int64_t, std::uint32_t> preseason_ranks;
    for (const auto& row : connection.query("SELECT program_id, rank FROM preseason_rankings WHERE year = ?1", year)) {
        preseason_ranks[row.get<std::int64_t>(0)] = row.get<std::uint32_t>(1);
    }
    // Each program with a season in the year, collected first so that the loop below can run one
    // statement per program.
    std::vector<std::int64_t> field;
    for (const auto& row :
         connection.query("SELECT program_id FROM seasons WHERE year = ?1 ORDER BY program_id", year)) {
        field.push_back(row.get<std::int64_t>(0));
    }
    db::Statement past = connection.cached(kProgramPastRows);
    // The current program's seasons in the form the stories judge, newest first. It is emptied for
    // each program, since `story_past_complete` must see one program's past only.
    std::vector<history::StorySeason> read;
    for (const std::int64_t program_id : field) {
        past.bind(program_id, year);
        read.clear();
        while (auto season = next_history_row(past, names, std::nullopt)) {
            // The statement runs from the year downwards, so the first row should be the year's
            // own. If that row was passed over, say for 2031, the first one returned is from 2030,
            // and the whole program is left out.
            if (read.empty()) {
                if (season->year != year) break;  // the year's own row is no history row
                if (const auto rank = preseason_ranks.find(program_id); rank != preseason_ranks.end()) {
                    season->preseason_rank = rank->second;
                }
            }
            // Must come before the move in the next statement, which gives away the season's
            // strings.
            read.push_back(history::story_season(*season));
            loaded.rows.push_back(std::move(*season));
            // Tested after the row is stored, so the season that completes the past is itself
            // included and older ones are never read.
            if (history::story_past_complete(read)) break;
        }
    }
    return loaded;
}

namespace {

std::vector<history::HistoryRow> load_shown_history_rows(db::Connection& connection, const HistoryNames& names) {
    std::vector<history::HistoryRow> rows;
    db::Statement shown = connection.cached(kShownHistoryRows);
    read_history_rows(shown, names, std::nullopt, rows);
    std::vector<history::HistoryRow> tops;
    db::Statement top = connection.cached(kPreseasonTopRows);
    read_history_rows(top, names, std::nullopt, tops);
    for (history::HistoryRow& season : tops) {
        // A preseason top team may already be among the shown rows through its finish or its RPI
        // rank. In that case only its rank is copied over, so the season appears once; otherwise
        // its whole row is appended. This is why the result has no overall order.
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const history::HistoryRow& r) {
            return r.year == season.year && r.program_id == season.program_id;
        });
        if (same == rows.end()) {
            rows.push_back(std::move(season));
        } else {
            same->preseason_rank = season.preseason_rank;
        }
    }
    return rows;
}

history::ProgramNames load_latest_program_names(db::Connection& connection, const HistoryNames& names) {
    history::ProgramNames latest;
    // The inner select takes the conference of the program's latest season, or the current one if
    // that season stores none. For a program without seasons it yields NULL, and the program is
    // skipped below.
    for (const auto& row : connection.query(
             "SELECT p.id, (SELECT COALESCE(s.conference_id, p.conference_id) FROM seasons s WHERE s.program_id = p.id "
             "ORDER BY s.year DESC LIMIT 1) FROM programs p")) {
        const auto [program_id, conference_id] = row.as<std::int64_t, std::optional<std::int64_t>>();
        if (!conference_id) continue;
        const auto program = names.programs.find(program_id);
        const auto conference = names.conferences.find(*conference_id);
        if (program == names.programs.end() || conference == names.conferences.end()) continue;
        latest.emplace(program_id, history::ProgramName{program->second.school, conference->second});
    }
    return latest;
}

}  // namespace

ShownHistory load_shown_history(db::Connection& connection) {
    const HistoryNames names = load_history_names(connection);
    return {load_shown_history_rows(connection, names), load_latest_program_names(connection, names)};
}

std::vector<ConferenceChampion> load_conference_champions(db::Connection& connection,
                                                          std::optional<std::int64_t> conference_id) {
    // The kept titles, through the index of the one conference when one is asked for.
    constexpr std::string_view kAll =
        "SELECT year, conference, champion_id FROM conference_titles ORDER BY year, number, bracket_id";
    // The same columns in the same order as kAll, so that `add` can read the rows of either.
    constexpr std::string_view kOfConference =
        "SELECT year, conference, champion_id FROM conference_titles WHERE conference = ?1 "
        "ORDER BY year, number, bracket_id";
    std::vector<ConferenceChampion> champions;
    const auto add = [&](const auto& row) {
        const auto [year, conference, champion_id] = row.template as<std::int64_t, std::int64_t, std::int64_t>();
        champions.push_back({year, conference, champion_id});
    };
    if (conference_id) {
        for (const auto& row : connection.query(kOfConference, *conference_id)) add(row);
    } else {
        for (const auto& row : connection.query(kAll)) add(row);
    }
    return champions;
}

json::OrderedJson write_season_row(const SeasonRow& row) {
    // The number of members written below, used to reserve room once; keep it in step when adding
    // one. The assignments also set the order of the members in the output.
    constexpr std::size_t kMembers = 14;
    json::OrderedJson out = json::object_with_room(kMembers);
    out["program_id"] = row.program_id;
    out["school"] = row.school;
    out["conference"] = row.conference;
    out["year"] = row.year;
    out["w"] = row.w;
    out["l"] = row.l;
    out["conf_w"] = row.conf_w;
    out["conf_l"] = row.conf_l;
    out["conf_rank"] = row.conf_rank;
    out["rpi_rank"] = json::nullable(row.rpi_rank);
    out["class_rank"] = json::nullable(row.class_rank);
    out["finish"] = row.finish;
    out["prestige_before"] = row.prestige_before;
    out["prestige_after"] = row.prestige_after;
    return out;
}

json::OrderedJson write_season_rows(std::span<const SeasonRow> rows) {
    json::OrderedJson list = json::array_with_room(rows.size());
    for (const SeasonRow& row : rows) list.push_back(write_season_row(row));
    return list;
}

json::OrderedJson write_team_line(const std::optional<history::TeamLine>& line) {
    // An absent line becomes a JSON null, not an empty object.
    if (!line) return nullptr;
    constexpr std::size_t kMembers = 9;
    json::OrderedJson out = json::object_with_room(kMembers);
    out["program_id"] = line->program_id;
    out["school"] = line->school;
    out["conference"] = line->conference;
    out["w"] = line->w;
    out["l"] = line->l;
    out["conf_w"] = line->conf_w;
    out["conf_l"] = line->conf_l;
    out["rpi_rank"] = json::nullable(line->rpi_rank);
    out["finish"] = line->finish;
    return out;
}

}  // namespace bt
