/*
 * Keeps the stored faces in step with the careers behind them. update_rushmore files the year's
 * tallies and, when they are open for that year, carves only the mountains whose faces may differ;
 * otherwise it loads the careers and carves from the full selection, as the backfill does. Both
 * ways end in carve_mountain, which compares candidates with stored faces and writes just the
 * differences. No function here opens a transaction, so the caller supplies the one that holds the
 * writes together.
 */
#include "app/awards/rushmore_store.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/awards/rushmore_tallies.hpp"
#include "app/game/game_row.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_lines.hpp"

namespace bt {
namespace {

// Players of any other status are missing from positions, and load_rushmore_careers drops their
// seasons.
constexpr std::string_view kPlayers =
    "SELECT id, position, status, hs_class FROM players WHERE status IN ('rostered', 'departed')";
// A season counts for the conference stored with it; where none is stored, the program's present
// one stands in.
constexpr std::string_view kSeasonFinishes =
    "SELECT s.program_id, s.year, s.finish, s.conf_rank, COALESCE(s.conference_id, p.conference_id) "
    "FROM seasons s JOIN programs p ON p.id = s.program_id";
constexpr std::string_view kAwards =
    "SELECT player_id, year, program_id, kind, conference_id IS NULL, team FROM awards";
constexpr std::string_view kStoredFaces =
    "SELECT scope, scope_id, player_id, picked_by FROM rushmore_faces ORDER BY year, player_id";
// If a coach put 40 in the place of 12, then 12 is listed here until he is on the mountain again,
// when the last condition leaves him out. Automatic replacements have no picked_by and bar nobody.
constexpr std::string_view kReplacedFaces =
    "SELECT replaced_id FROM rushmore_events WHERE scope = ?1 AND scope_id = ?2 AND picked_by IS NOT NULL "
    "AND replaced_id IS NOT NULL "
    "AND replaced_id NOT IN (SELECT player_id FROM rushmore_faces WHERE scope = ?1 AND scope_id = ?2)";
constexpr std::string_view kDeleteFace =
    "DELETE FROM rushmore_faces WHERE scope = ?1 AND scope_id = ?2 AND player_id = ?3";
constexpr std::string_view kInsertFace =
    "INSERT INTO rushmore_faces (scope, scope_id, player_id, year) VALUES (?1, ?2, ?3, ?4)";
constexpr std::string_view kInsertEvent =
    "INSERT INTO rushmore_events (year, scope, scope_id, player_id, replaced_id) VALUES (?1, ?2, ?3, ?4, ?5)";

SeasonFinishTable load_season_finishes(db::Connection& connection) {
    SeasonFinishTable finishes;
    db::Statement rows = connection.cached(kSeasonFinishes);
    while (rows.step()) {
        const auto [program_id, year, finish, conf_rank, conference_id] =
            rows.as<std::int64_t, std::int64_t, std::string, std::optional<std::int64_t>, std::int64_t>();
        finishes[{program_id, year}] = season_finish_entry(finish, conf_rank, conference_id);
    }
    return finishes;
}

// The mountains whose carving may differ from the last one whatever the filing changed. Every close
// carves every mountain whose faces may change (and a coach's unpick carves his at once), so a mountain
// holds the faces of its last carving until one of its inputs changes: its tallies (see keeps_its_faces),
// the careers ranked without a tally (their values are found afresh), or its faces and barred players,
// which only a coach's pick changes and which leave a picked face on it.
std::set<Scope> mountains_always_carved(const TallyReader& tallies, const StoredFaces& stored) {
    std::set<Scope> mountains;
    for (const auto& [mountain, ranked] :
         select_rushmore_faces(tallies.untallied.seasons, tallies.year, tallies.untallied.players)) {
        mountains.insert(mountain);
    }
    for (const auto& [mountain, faces] : stored) {
        if (std::any_of(faces.begin(), faces.end(), [](const StoredFace& face) { return face.picked_by.has_value(); }))
            mountains.insert(mountain);
    }
    return mountains;
}

}  // namespace

// Joins season totals, players, finishes and awards into careers, with each season's value
// supplied by a callback. It reads no rushmore table, so the result stays valid while faces are
// carved.
RushmoreCareers load_rushmore_careers(db::Connection& connection) {
    const std::int64_t current_year = load_game_row(connection).year;
    // A season counts once its program's season row is filed, as the year closes: until then the open
    // year's lines would all be left out, and are not read.
    const bool open_year_counts =
        connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM seasons WHERE year = ?1)", current_year);
    const std::vector<SeasonStatRow> totals = open_year_counts
                                                  ? load_season_stat_totals(connection, std::nullopt, current_year)
                                                  : load_archived_stat_totals(connection, std::nullopt);
    std::vector<FieldingLine> lines =
        open_year_counts ? read_fielding_lines(connection, FieldingScope{FieldingScope::All{}}, current_year).lines
                         : read_archived_fielding_lines(connection);
    const BaselinesByYear baselines = load_league_baselines(connection, current_year);
    const FieldingByPlayer fielding = fielding_by_player(std::move(lines), baselines);

    std::map<std::int64_t, Position> positions;
    RushmorePlayers players;
    {
        db::Statement rows = connection.cached(kPlayers);
        while (rows.step()) add_rushmore_player(rows, positions, players);
    }
    const SeasonFinishTable finishes = load_season_finishes(connection);

    RushmoreAwardTable awards;
    {
        db::Statement rows = connection.cached(kAwards);
        while (rows.step()) add_rushmore_award_row(awards, rows);
    }

    // The two lists grow together: the callback gets an index into kept and finds the full row
    // through sources. If the second of three totals is dropped, kept[1] and sources[1] both stand
    // for totals[2]. The pointers hold because totals is never resized.
    std::vector<RushmoreSeasonTotal> kept;
    std::vector<const SeasonStatRow*> sources;
    kept.reserve(totals.size());
    sources.reserve(totals.size());
    for (const SeasonStatRow& total : totals) {
        // This also ensures that positions.at in the callback finds the player.
        if (!positions.contains(total.player_id)) continue;
        kept.push_back({total.player_id, total.program_id, total.year, total.batting.pa, total.pitching.outs});
        sources.push_back(&total);
    }

    // Holding optionals lets the callback choose between a year's entry and no_baselines without
    // building one for each season.
    std::map<std::int64_t, std::optional<LeagueBaselines>> year_baselines;
    for (const auto& [year, league] : baselines) year_baselines.emplace(year, league);
    const std::optional<LeagueBaselines> no_baselines;
    const std::vector<FieldingLine> no_lines;
    return assemble_rushmore_careers(kept, std::move(players), finishes, std::move(awards), [&](std::size_t i) {
        const SeasonStatRow& total = *sources[i];
        const auto league = year_baselines.find(total.year);
        // These are his lines from all the years loaded; the year and program passed along say
        // which season is being valued.
        const auto lines = fielding.find(total.player_id);
        return player_value(league == year_baselines.end() ? no_baselines : league->second, total.year,
                            total.program_id, positions.at(total.player_id), total.batting, total.pitching,
                            lines == fielding.end() ? no_lines : lines->second)
            .war;
    });
}

// MAX over an empty table gives one row holding NULL, which arrives as an empty optional.
std::optional<std::int64_t> latest_season_year(db::Connection& connection) {
    return connection.query_value<std::optional<std::int64_t>>("SELECT MAX(year) FROM seasons");
}

StoredFaces load_rushmore_faces(db::Connection& connection) {
    StoredFaces faces;
    db::Statement rows = connection.cached(kStoredFaces);
    while (rows.step()) {
        const auto [scope, scope_id, player_id, picked_by] =
            rows.as<std::string, std::int64_t, std::int64_t, std::optional<std::int64_t>>();
        const auto mountain = scope_from_row(scope, scope_id);
        // A row that names no known mountain is passed over and doesn't stop the load.
        if (!mountain) continue;
        faces[*mountain].push_back({player_id, picked_by});
    }
    return faces;
}

std::set<std::int64_t> load_replaced_faces(db::Connection& connection, Scope mountain) {
    std::set<std::int64_t> replaced;
    for (const auto& row : connection.query(kReplacedFaces, scope_text(mountain.kind), mountain.id))
        replaced.insert(row.get<std::int64_t>(0));
    return replaced;
}

void delete_face(db::Connection& connection, Scope mountain, std::int64_t player_id) {
    connection.execute(kDeleteFace, scope_text(mountain.kind), mountain.id, player_id);
}

// stored must match the mountain's rows as they are now, since additions and removals are worked
// out against it.
void carve_mountain(db::Connection& connection, std::int64_t year, Scope mountain,
                    std::span<const RushmoreCandidate> candidates, std::span<const StoredFace> stored) {
    // Coaches pick on program mountains alone, so the other kinds have no barred faces to load.
    const std::set<std::int64_t> barred =
        mountain.kind == ScopeKind::Program ? load_replaced_faces(connection, mountain) : std::set<std::int64_t>{};
    const FaceCarving carving = carve_rushmore_faces(candidates, stored, barred);
    if (!carving.changes()) return;
    const std::string_view text = scope_text(mountain.kind);
    for (const std::int64_t player : carving.removed) delete_face(connection, mountain, player);
    // Each added face gets an event, with the face it replaced if there is one. A removal that no
    // addition follows leaves no event.
    for (const FaceAddition& added : carving.added) {
        connection.execute(kInsertFace, text, mountain.id, added.player_id, year);
        connection.execute(kInsertEvent, year, text, mountain.id, added.player_id, added.replaced_id);
    }
}

void apply_rushmore_selection(db::Connection& connection, std::int64_t year, const RushmoreSelection& selection) {
    StoredFaces stored = load_rushmore_faces(connection);
    // A mountain may have candidates but no faces yet, or faces but no candidates, so either
    // lookup can miss and then gives an empty span. Each carving writes to its own mountain only,
    // so the faces read once above stay good for the rest.
    for (const Scope mountain : mountains_to_carve(selection, stored)) {
        const auto ranked = selection.find(mountain);
        const auto faces = stored.find(mountain);
        carve_mountain(
            connection, year, mountain,
            ranked == selection.end() ? std::span<const RushmoreCandidate>{}
                                      : std::span<const RushmoreCandidate>(ranked->second),
            faces == stored.end() ? std::span<const StoredFace>{} : std::span<const StoredFace>(faces->second));
    }
}

std::vector<RushmoreCandidate> ranking_to_carve(db::Connection& connection, const TallyReader& tallies, Scope mountain,
                                                std::span<const StoredFace> faces) {
    const std::set<std::int64_t> barred =
        mountain.kind == ScopeKind::Program ? load_replaced_faces(connection, mountain) : std::set<std::int64_t>{};
    std::vector<std::int64_t> stored;
    // Picked faces may rank among the qualified, so their number is added to the places asked for:
    // with two picked, kMountainFaces + 2 still leaves kMountainFaces others once both are set
    // aside.
    std::size_t picked = 0;
    for (const StoredFace& face : faces) {
        stored.push_back(face.player_id);
        if (face.picked_by) ++picked;
    }
    // The carving takes the picked faces and then the best qualified candidates not barred.
    const EnoughPlaces enough =
        enough_qualified(kMountainFaces + picked, [&](std::int64_t player) { return barred.contains(player); });
    return rank_kept_mountain(connection, tallies, mountain, enough, stored).ranked;
}

void update_rushmore(db::Connection& connection, std::int64_t year) {
    // The filing comes first so that the tallies opened next take in this year.
    const FiledMountains filed = keep_rushmore_tallies(connection, year);
    // Tallies that are absent or stand at another year lead to the full load at the end.
    if (const auto tallies = open_tallies(connection); tallies && tallies->year == year) {
        StoredFaces stored = load_rushmore_faces(connection);
        const std::set<Scope> always = filed.every ? std::set<Scope>{} : mountains_always_carved(*tallies, stored);
        for (const Scope mountain : every_mountain(connection)) {
            const auto found = stored.find(mountain);
            const std::span<const StoredFace> faces =
                found == stored.end() ? std::span<const StoredFace>{} : std::span<const StoredFace>(found->second);
            // When not every mountain is due, one is skipped if the filing didn't touch it, or if
            // it did and keeps_its_faces finds that its faces stand. A mountain with a picked face
            // is in always and is carved without either question.
            if (!filed.every && !always.contains(mountain)) {
                const auto changed = filed.changed.find(mountain);
                if (changed == filed.changed.end() || keeps_its_faces(connection, mountain, changed->second, faces))
                    continue;
            }
            carve_mountain(connection, year, mountain, ranking_to_carve(connection, *tallies, mountain, faces), faces);
        }
        return;
    }
    const RushmoreCareers careers = load_rushmore_careers(connection);
    apply_rushmore_selection(connection, year, select_rushmore_faces(careers.seasons, year, careers.players));
}

}  // namespace bt
