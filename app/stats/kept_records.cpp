#include "app/stats/kept_records.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "app/db/transaction.hpp"
#include "app/game/game_row.hpp"
#include "app/stats/career_rows.hpp"
#include "app/stats/kept_store.hpp"
#include "app/stats/season_leaders.hpp"
#include "app/stats/year_lines.hpp"
#include "engine/records/leaders.hpp"

namespace bt {
namespace {

// The places each kept ranking holds: a season's place never changes once it is kept, a career's may
// still fall while he plays, so a career ranking keeps more places than it is sure of.
constexpr std::size_t kSeasonPlaces = kKeptPlaces;
constexpr std::size_t kCareerPlaces = kKeptPlaces + kKeptPlaces / 2;

constexpr std::string_view kInsertValue =
    "INSERT INTO season_values (player_id, year, program_id, batting_runs, fielding_runs, positional_runs, "
    "pitching_runs, replacement_runs, war, fip_base, team_games, listed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
    "?10, ?11, ?12)";

// A value SQLite keeps exactly as a REAL: finite, and not a negative zero.
bool keeps_exactly(double value) { return std::isfinite(value) && !(value == 0.0 && std::signbit(value)); }

// The parts of a value an answer shows or ranks by (the others are only carried along).
bool value_keeps(const PlayerValue& v, double fip_base) {
    return keeps_exactly(v.war) && keeps_exactly(v.fielding_runs) && keeps_exactly(fip_base);
}

// A ranking being kept up to date in memory: its places, and the place no line off it comes before.
struct Ranking {
    using Place = KeptRanking::Place;
    std::vector<Place> lines;
    std::optional<Place> bound;
    bool changed = false;
};

// Every kept ranking: the catalogue's entries for careers, then for single seasons.
struct Rankings {
    std::vector<Ranking> careers;
    std::vector<Ranking> seasons;
};

Rankings load_rankings(db::Connection& connection) {
    Rankings rankings;
    const std::size_t entries = records::stat_catalogue().size();
    rankings.careers.resize(entries);
    rankings.seasons.resize(entries);
    for (const auto& row :
         connection.query("SELECT span, entry, rank_key, player_id, year, program_id FROM leader_lists")) {
        const auto [span, entry] = row.as<std::string, std::size_t>();
        if (entry >= entries) continue;
        Ranking& ranking = (span == kCareerList ? rankings.careers : rankings.seasons)[entry];
        ranking.lines.push_back(
            {row.get<std::int64_t>(2), row.get<std::int64_t>(3), row.get<std::int64_t>(4), row.get<std::int64_t>(5)});
    }
    for (std::string_view span : {kCareerList, kSeasonList}) {
        for (std::size_t entry = 0; entry < entries; ++entry) {
            (span == kCareerList ? rankings.careers : rankings.seasons)[entry].bound =
                load_kept_ranking_bound(connection, span, entry);
        }
    }
    return rankings;
}

void store_ranking(db::Connection& connection, std::string_view span, std::size_t index, const Ranking& ranking) {
    const auto entry = static_cast<std::int64_t>(index);
    connection.execute("DELETE FROM leader_lists WHERE span = ?1 AND entry = ?2", span, entry);
    db::Statement insert = connection.cached(
        "INSERT INTO leader_lists (span, entry, player_id, year, program_id, rank_key) VALUES (?1, ?2, ?3, ?4, ?5, "
        "?6)");
    for (const Ranking::Place& place : ranking.lines) {
        insert.bind(span, entry, place.player_id, place.year, place.program_id, place.rank_key).run();
    }
    const std::optional<Ranking::Place>& b = ranking.bound;
    connection.execute(
        "INSERT INTO leader_list_bounds (span, entry, rank_key, player_id, year, program_id) VALUES (?1, ?2, ?3, ?4, "
        "?5, ?6) ON CONFLICT (span, entry) DO UPDATE SET rank_key = excluded.rank_key, player_id = "
        "excluded.player_id, year = excluded.year, program_id = excluded.program_id",
        span, entry, b ? std::optional(b->rank_key) : std::nullopt, b ? std::optional(b->player_id) : std::nullopt,
        b ? std::optional(b->year) : std::nullopt, b ? std::optional(b->program_id) : std::nullopt);
}

// The lines of the seasons on the season lists, kept beside them: a season that left every list
// dropped, one that came on copied from the archive with its value.
void keep_list_seasons(db::Connection& connection, const Rankings& rankings) {
    using Season = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    std::set<Season> on_lists;
    for (const Ranking& ranking : rankings.seasons) {
        for (const Ranking::Place& place : ranking.lines)
            on_lists.emplace(place.player_id, place.year, place.program_id);
    }
    std::set<Season> kept;
    for (const auto& row : connection.query("SELECT player_id, year, program_id FROM leader_list_seasons")) {
        kept.insert(row.as<std::int64_t, std::int64_t, std::int64_t>());
    }
    db::Statement drop =
        connection.cached("DELETE FROM leader_list_seasons WHERE player_id = ?1 AND year = ?2 AND program_id = ?3");
    for (const auto& [player, year, program] : kept) {
        if (!on_lists.contains({player, year, program})) drop.bind(player, year, program).run();
    }
    db::Statement copy = connection.cached(
        "INSERT INTO leader_list_seasons SELECT * FROM kept_season_lines WHERE player_id = ?1 AND year = ?2 AND "
        "program_id = ?3");
    for (const auto& [player, year, program] : on_lists) {
        if (!kept.contains({player, year, program})) copy.bind(player, year, program).run();
    }
}

void store_rankings(db::Connection& connection, const Rankings& rankings) {
    bool seasons_changed = false;
    for (std::size_t entry = 0; entry < rankings.careers.size(); ++entry) {
        if (rankings.careers[entry].changed) store_ranking(connection, kCareerList, entry, rankings.careers[entry]);
        if (rankings.seasons[entry].changed) store_ranking(connection, kSeasonList, entry, rankings.seasons[entry]);
        seasons_changed = seasons_changed || rankings.seasons[entry].changed;
    }
    if (seasons_changed) keep_list_seasons(connection, rankings);
}

// Puts the lines in ranking order and keeps the first `places`: a line dropped moves the bound up to it.
void trim(Ranking& ranking, std::size_t places) {
    std::sort(ranking.lines.begin(), ranking.lines.end());
    if (ranking.lines.size() > places) {
        const Ranking::Place dropped = ranking.lines[places];
        ranking.bound = ranking.bound ? std::min(*ranking.bound, dropped) : dropped;
        ranking.lines.resize(places);
    }
    ranking.changed = true;
}

// The lines of a ranking placed before its bound: those no line off it can come before.
std::size_t sure_places(const Ranking& ranking) {
    if (!ranking.bound) return ranking.lines.size();
    return static_cast<std::size_t>(std::count_if(ranking.lines.begin(), ranking.lines.end(),
                                                  [&](const Ranking::Place& line) { return line < *ranking.bound; }));
}

// Adds a year's season lines (none depending on a listed position) to the season rankings.
void add_seasons(Rankings& rankings, const std::vector<YearLine>& lines) {
    const auto catalogue = records::stat_catalogue();
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        Ranking& ranking = rankings.seasons[entry];
        bool added = false;
        for (const YearLine& line : lines) {
            if (line.listed) continue;
            const auto key = records::ranking_key(catalogue[entry], line.line);
            if (!key) continue;
            const Ranking::Place place{*key, line.line.player_id, line.line.first_year, line.line.program_id};
            if (ranking.bound && !(place < *ranking.bound)) continue;
            ranking.lines.push_back(place);
            added = true;
        }
        if (added) trim(ranking, kSeasonPlaces);
    }
}

// The national career ranking of one entry over every kept career, from nothing.
Ranking rank_every_career(db::Connection& connection, const records::StatEntry& entry) {
    Ranking ranking;
    for (const KeptCareer& career : load_kept_careers(connection, KeptCareerScope::national())) {
        if (career.listed) continue;
        const auto key = records::ranking_key(entry, career.line);
        if (key) ranking.lines.push_back({*key, career.line.player_id, 0, 0});
    }
    trim(ranking, kCareerPlaces);
    return ranking;
}

// Moves the careers that changed into the career rankings. A career that now depends on a listed
// position leaves them (it is valued afresh on every read).
void update_careers(db::Connection& connection, Rankings& rankings, const std::vector<KeptCareer>& changed) {
    std::set<std::int64_t> players;
    for (const KeptCareer& career : changed) players.insert(career.line.player_id);
    const auto catalogue = records::stat_catalogue();
    for (std::size_t entry = 0; entry < catalogue.size(); ++entry) {
        Ranking& ranking = rankings.careers[entry];
        std::erase_if(ranking.lines, [&](const Ranking::Place& line) { return players.contains(line.player_id); });
        for (const KeptCareer& career : changed) {
            if (career.listed) continue;
            const auto key = records::ranking_key(catalogue[entry], career.line);
            if (!key) continue;
            const Ranking::Place place{*key, career.line.player_id, 0, 0};
            if (ranking.bound && !(place < *ranking.bound)) continue;
            ranking.lines.push_back(place);
        }
        trim(ranking, kCareerPlaces);
        if (ranking.bound && sure_places(ranking) < kKeptPlaces) {
            ranking = rank_every_career(connection, catalogue[entry]);
        }
    }
}

void mark_unusable(db::Connection& connection) {
    connection.execute("UPDATE kept_records SET usable = 0 WHERE id = 1");
}

// Files one archived year: its season values, its careers and its lines in the rankings.
void file_year(db::Connection& connection, std::int64_t year, std::int64_t current_year, Rankings& rankings) {
    const std::vector<YearLine> lines = load_year_lines(connection, year, current_year);
    bool exact = true;
    db::Statement insert = connection.cached(kInsertValue);
    for (const YearLine& y : lines) {
        const records::LeaderLine& l = y.line;
        exact = exact && value_keeps(l.value, l.fip_base);
        insert
            .bind(l.player_id, year, l.program_id, l.value.batting_runs, l.value.fielding_runs, l.value.positional_runs,
                  l.value.pitching_runs, l.value.replacement_runs, l.value.war, l.fip_base,
                  static_cast<std::int64_t>(y.team_games), y.listed)
            .run();
    }
    const std::vector<KeptCareer> national = add_year_to_careers(connection, lines);
    for (const KeptCareer& career : national) exact = exact && value_keeps(career.line.value, career.line.fip_base);
    if (!exact) mark_unusable(connection);
    add_seasons(rankings, lines);
    update_careers(connection, rankings, national);
    keep_season_leaders(connection, year);
}

// Marks the records filed through `year`: the marks of the years up to it are taken away.
void mark_filed(db::Connection& connection, std::optional<std::int64_t> year) {
    connection.execute("UPDATE kept_records SET built = 1 WHERE id = 1");
    if (year) connection.execute("DELETE FROM kept_stale WHERE year <= ?1", *year);
}

void add_closed_year(db::Connection& connection, std::int64_t year) {
    Rankings rankings = load_rankings(connection);
    file_year(connection, year, load_game_row(connection).year, rankings);
    store_rankings(connection, rankings);
    mark_filed(connection, year);
}

std::optional<std::int64_t> file_every_year(db::Connection& connection) {
    for (const char* table : {"season_values", "career_lines", "leader_lists", "leader_list_bounds",
                              "leader_list_seasons", "season_leaders"}) {
        connection.execute(std::string("DELETE FROM ") + table);
    }
    // The mountains' tallies and the timeline's stories stand beside these records: they are filed again
    // after them.
    connection.execute(
        "UPDATE kept_records SET usable = 1, built = 0, through_year = NULL, rushmore_through = NULL, "
        "stories_through = NULL, leaders_built = 1 WHERE id = 1");
    const std::int64_t current_year = load_game_row(connection).year;
    Rankings rankings = load_rankings(connection);
    std::optional<std::int64_t> last;
    for (const auto& row : connection.query("SELECT DISTINCT year FROM player_seasons ORDER BY year")) {
        last = row.get<std::int64_t>(0);
        file_year(connection, *last, current_year, rankings);
    }
    for (Ranking& ranking : rankings.careers) ranking.changed = true;
    for (Ranking& ranking : rankings.seasons) ranking.changed = true;
    store_rankings(connection, rankings);
    mark_filed(connection, last);
    return last;
}

// The records as a kept store: they stand while they were filed, their values could be kept, and no year
// they stand for has been marked since.
const KeptStore kRecordsStore{
    .through = "through_year",
    .archive = "player_seasons",
    .sound = "k.built = 1 AND k.usable = 1 AND NOT EXISTS (SELECT 1 FROM kept_stale s WHERE s.year <= k.through_year)",
    .file_year = add_closed_year,
    .file_every_year = file_every_year,
};

}  // namespace

bool kept_records_current(db::Connection& connection) { return kept_store_current(connection, kRecordsStore); }

void keep_closed_year(db::Connection& connection, std::int64_t year) {
    file_closed_year(connection, kRecordsStore, year);
}

void rebuild_kept_records(db::Connection& connection) { refile_kept_store(connection, kRecordsStore); }

void repair_kept_records(db::Connection& connection) {
    // A save kept before the season leaders were has every other record standing: only they are filed.
    if (kept_records_current(connection) && !season_leaders_built(connection)) {
        db::Transaction tx(connection);
        file_every_season_leaders(connection);
        tx.commit();
        return;
    }
    repair_kept_store(connection, kRecordsStore);
}

std::optional<KeptRanking::Place> load_kept_ranking_bound(db::Connection& connection, std::string_view span,
                                                          std::size_t entry) {
    const auto row = connection.query_optional(
        "SELECT rank_key, player_id, year, program_id FROM leader_list_bounds WHERE span = ?1 AND entry = ?2 AND "
        "rank_key IS NOT NULL",
        span, static_cast<std::int64_t>(entry));
    if (!row) return std::nullopt;
    return KeptRanking::Place{row->get<std::int64_t>(0), row->get<std::int64_t>(1), row->get<std::int64_t>(2),
                              row->get<std::int64_t>(3)};
}

KeptRanking load_kept_ranking(db::Connection& connection, std::string_view span, std::size_t entry,
                              const std::set<std::int64_t>& leave_out) {
    KeptRanking ranking;
    // Read in the table's key order and put in ranking order here: SQLite would sort them on every read.
    // A place left out is passed over on its player, before its other columns are read.
    db::Statement places = connection.cached(
        "SELECT player_id, rank_key, year, program_id FROM leader_lists WHERE span = ?1 AND entry = ?2");
    places.bind(span, static_cast<std::int64_t>(entry));
    while (places.step()) {
        KeptRanking::Place place;
        place.player_id = places.get<std::int64_t>(0);
        if (leave_out.contains(place.player_id)) continue;
        std::tie(place.rank_key, place.year, place.program_id) =
            places.as_from<std::int64_t, std::int64_t, std::int64_t>(1);
        ranking.places.push_back(place);
    }
    std::sort(ranking.places.begin(), ranking.places.end());
    ranking.bound = load_kept_ranking_bound(connection, span, entry);
    return ranking;
}

}  // namespace bt
