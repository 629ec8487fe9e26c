#include "app/awards/rushmore_tallies.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "app/db/json_ids.hpp"
#include "app/stats/kept_records.hpp"
#include "app/stats/kept_store.hpp"
#include "app/stats/league_baselines.hpp"

namespace bt {
namespace {

// A player who may stand on a mountain: rostered or departed (as the careers load reads them). Only such a
// player's career is tallied, and a player never leaves these two: the tallies are read without looking
// his status up again.
constexpr std::string_view kCounted = "p.status IN ('rostered', 'departed')";

// The players of a JSON array of ids, as a subquery.
constexpr std::string_view kListed = "SELECT value FROM json_each(?1)";

// Each season of the players with a kept value: player, year, program, plate appearances, outs, WAR and the
// listed position it was measured with when it depends on one.
const std::string kSeasonsOf = fmt::format(
    "SELECT s.player_id, s.year, s.program_id, s.pa, s.p_outs, v.war, v.listed FROM player_seasons s JOIN "
    "season_values v ON v.player_id = s.player_id AND v.year = s.year AND v.program_id = s.program_id "
    "WHERE s.player_id IN ({}) ORDER BY s.player_id, s.year, s.program_id",
    kListed);
// Found by id (those not counted are left out as they are read).
const std::string kPlayersOf =
    fmt::format("SELECT p.id, p.position, p.status, p.hs_class FROM players p WHERE p.id IN ({})", kListed);
// A player's awards of one season keep their row order.
const std::string kAwardsOf = fmt::format(
    "SELECT player_id, year, program_id, kind, conference_id IS NULL, team FROM awards WHERE player_id IN ({}) "
    "ORDER BY player_id, rowid",
    kListed);
constexpr std::string_view kFinishOf =
    "SELECT s.finish, s.conf_rank, COALESCE(s.conference_id, p.conference_id) FROM seasons s JOIN programs p ON "
    "p.id = s.program_id WHERE s.program_id = ?1 AND s.year = ?2";

constexpr std::string_view kColumns =
    "t.player_id, t.war, t.honor_points, t.team_points, t.first_year, t.last_year, t.last_program_id, t.seasons";

// A mountain's tallies (?1 and ?2 its key), in the order they are stored.
const std::string kMountainTallies =
    fmt::format("SELECT {} FROM rushmore_tallies t WHERE t.scope = ?1 AND t.scope_id = ?2", kColumns);

// The tallies the WAR index holds, written as its condition is: every one that may be qualified.
constexpr std::string_view kMayQualify = "t.war >= 3.0";
static_assert(kQualifyingWar >= 3.0, "the WAR index holds every qualified tally");

RushmoreCandidate read_tally(const db::Statement& s) {
    RushmoreCandidate c;
    std::tie(c.player_id, c.war, c.honor_points, c.team_points, c.first_year, c.last_year, c.last_program_id,
             c.seasons) =
        s.as<std::int64_t, double, double, double, std::int64_t, std::int64_t, std::int64_t, std::uint32_t>();
    return c;
}

// Whether the value of any season of the player depends on his listed position.
std::set<std::int64_t> listed_players(db::Connection& connection) {
    std::set<std::int64_t> players;
    for (const auto& row : connection.query("SELECT DISTINCT player_id FROM season_values WHERE listed IS NOT NULL")) {
        players.insert(row.get<std::int64_t>(0));
    }
    return players;
}

bool keeps_exactly(double value) { return std::isfinite(value) && !(value == 0.0 && std::signbit(value)); }

// A mountain as the tallies key it.
using MountainKey = std::pair<std::string, std::int64_t>;

// Finds a mountain's largest values again from all its tallies (none left: it has none).
void recount_maxima(db::Connection& connection, const MountainKey& mountain) {
    connection.execute("DELETE FROM rushmore_maxima WHERE scope = ?1 AND scope_id = ?2", mountain.first,
                       mountain.second);
    db::Statement rows = connection.cached(kMountainTallies);
    rows.bind(mountain.first, mountain.second);
    MountainMaxima maxima;
    bool any = false;
    while (rows.step()) {
        widen_maxima(maxima, read_tally(rows));
        any = true;
    }
    if (!any) return;
    connection.execute(
        "INSERT INTO rushmore_maxima (scope, scope_id, war, honor_points, team_points) VALUES (?1, ?2, ?3, ?4, ?5)",
        mountain.first, mountain.second, maxima.war, maxima.honor, maxima.team);
}

// A tally's values as they are stored (its score is not).
bool same_tally(const RushmoreCandidate& a, const RushmoreCandidate& b) {
    return a.war == b.war && a.honor_points == b.honor_points && a.team_points == b.team_points &&
           a.first_year == b.first_year && a.last_year == b.last_year && a.last_program_id == b.last_program_id &&
           a.seasons == b.seasons;
}

bool lowers(const RushmoreCandidate& now, const RushmoreCandidate& before) {
    return now.war < before.war || now.honor_points < before.honor_points || now.team_points < before.team_points;
}

// Files the tallies of these players as their careers sum to at `year` (their careers are over by then):
// only the tallies that differ from those stored are written or taken away. The largest values of a
// mountain rise to those of its new tallies; a mountain that lost a tally or had one lowered is counted
// again. Answers the mountains whose tallies changed, with what changed.
std::map<Scope, FiledMountain> store_tallies(db::Connection& connection, std::int64_t year,
                                             std::span<const std::int64_t> players) {
    std::map<Scope, FiledMountain> changed;
    if (players.empty()) return changed;
    const std::string ids = db::json_ids(players);
    // The players' tallies as they stand, by mountain and player: those left once the new ones are
    // matched are taken away.
    std::map<std::pair<MountainKey, std::int64_t>, RushmoreCandidate> before;
    {
        db::Statement rows = connection.cached(fmt::format(
            "SELECT {}, t.scope, t.scope_id FROM rushmore_tallies t WHERE t.player_id IN ({})", kColumns, kListed));
        rows.bind(ids);
        while (rows.step()) {
            const RushmoreCandidate c = read_tally(rows);
            before.emplace(std::pair(MountainKey(rows.get<std::string>(8), rows.get<std::int64_t>(9)), c.player_id), c);
        }
    }
    const RushmoreCareers careers = load_careers_of(connection, players);
    const RushmoreSelection selection = select_rushmore_faces(careers.seasons, year, careers.players);
    db::Statement write = connection.cached(
        "INSERT OR REPLACE INTO rushmore_tallies (scope, scope_id, player_id, war, honor_points, team_points, "
        "first_year, last_year, last_program_id, seasons) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    // Mountains whose largest values may have fallen, and the raised values of the others.
    std::set<MountainKey> recount;
    std::map<MountainKey, MountainMaxima> raised;
    bool exact = true;
    for (const auto& [mountain, list] : selection) {
        const MountainKey key(std::string(scope_text(mountain.kind)), mountain.id);
        for (const RushmoreCandidate& c : list) {
            exact = exact && keeps_exactly(c.war) && keeps_exactly(c.honor_points) && keeps_exactly(c.team_points);
            const auto stored = before.find(std::pair(key, c.player_id));
            if (stored != before.end()) {
                const bool same = same_tally(c, stored->second);
                if (!same && lowers(c, stored->second)) {
                    recount.insert(key);
                    changed[mountain].lowered = true;
                }
                before.erase(stored);
                if (same) continue;
            }
            write
                .bind(key.first, key.second, c.player_id, c.war, c.honor_points, c.team_points, c.first_year,
                      c.last_year, c.last_program_id, static_cast<std::int64_t>(c.seasons))
                .run();
            widen_maxima(raised[key], c);
            changed[mountain].written.push_back(c);
        }
    }
    db::Statement remove =
        connection.cached("DELETE FROM rushmore_tallies WHERE scope = ?1 AND scope_id = ?2 AND player_id = ?3");
    for (const auto& [stored, c] : before) {
        remove.bind(stored.first.first, stored.first.second, stored.second).run();
        recount.insert(stored.first);
        if (const auto mountain = scope_from_row(stored.first.first, stored.first.second)) {
            changed[*mountain].lowered = true;
        }
    }
    db::Statement widen = connection.cached(
        "INSERT INTO rushmore_maxima (scope, scope_id, war, honor_points, team_points) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (scope, scope_id) DO UPDATE SET war = MAX(war, excluded.war), honor_points = "
        "MAX(honor_points, excluded.honor_points), team_points = MAX(team_points, excluded.team_points)");
    for (const auto& [mountain, maxima] : raised) {
        if (!recount.contains(mountain))
            widen.bind(mountain.first, mountain.second, maxima.war, maxima.honor, maxima.team).run();
    }
    for (const MountainKey& mountain : recount) recount_maxima(connection, mountain);
    if (!exact) connection.execute("UPDATE kept_records SET usable = 0 WHERE id = 1");
    return changed;
}

std::vector<std::int64_t> ids_of(db::Connection& connection, std::string_view sql, std::int64_t year) {
    std::vector<std::int64_t> ids;
    for (const auto& row : connection.query(sql, year)) ids.push_back(row.get<std::int64_t>(0));
    return ids;
}

// Leaves out the players whose value depends on their listed position: they are tallied when read.
std::vector<std::int64_t> without_listed(db::Connection& connection, std::vector<std::int64_t> players) {
    const std::set<std::int64_t> listed = listed_players(connection);
    std::erase_if(players, [&](std::int64_t id) { return listed.contains(id); });
    return players;
}

// The departed players of the classes not through by `year` who played and have no tally; as a condition
// on a players row `p`.
constexpr std::string_view kDepartedUntallied =
    "p.status = 'departed' AND p.hs_class > ?1 - 4 AND EXISTS (SELECT 1 FROM player_seasons s WHERE s.player_id = "
    "p.id) AND NOT EXISTS (SELECT 1 FROM rushmore_tallies t WHERE t.scope = 'national' AND t.scope_id = 0 AND "
    "t.player_id = p.id)";

// Leaves in `rushmore_departures` only the departed players left untallied by the filing for `year`
// (found through the players' status index); those who depart later are added as they do.
void file_departures(db::Connection& connection, std::optional<std::int64_t> year) {
    connection.execute("DELETE FROM rushmore_departures");
    if (!year) return;
    connection.execute(fmt::format("INSERT INTO rushmore_departures (player_id) SELECT p.id FROM players p WHERE {}",
                                   kDepartedUntallied),
                       *year);
}

// After the filing for `year` that followed the filing for the year before: leaves in `rushmore_departures`
// only the departed players still untallied. Each of them is there already, left by that filing or
// added as he departed since.
void keep_departures(db::Connection& connection, std::int64_t year) {
    connection.execute(fmt::format("DELETE FROM rushmore_departures WHERE player_id NOT IN (SELECT p.id FROM "
                                   "rushmore_departures d CROSS JOIN players p ON p.id = d.player_id WHERE {})",
                                   kDepartedUntallied),
                       year);
}

// The careers over by `year` that are not tallied: those of players departed after the tallies were
// filed, and of players whose value depends on their listed position.
RushmoreCareers untallied(db::Connection& connection, std::int64_t year) {
    // Looked for among the departures the filing left and those since.
    static const std::string departed = fmt::format(
        "SELECT p.id FROM rushmore_departures d CROSS JOIN players p ON p.id = d.player_id WHERE {} ORDER BY p.id",
        kDepartedUntallied);
    std::vector<std::int64_t> players = ids_of(connection, departed, year);
    for (const std::int64_t id : listed_players(connection)) players.push_back(id);
    std::sort(players.begin(), players.end());
    players.erase(std::unique(players.begin(), players.end()), players.end());
    if (players.empty()) return {};
    return load_careers_of(connection, players);
}

// Files the tallies of the careers over by `year`, onto tallies standing for the year before: answers the
// mountains whose tallies changed.
std::map<Scope, FiledMountain> tally_closed_year(db::Connection& connection, std::int64_t year) {
    // Careers over by this year: those who played in it, found through the year's seasons, and those not
    // tallied yet: the class just finished, found through the players' status index, and the departed,
    // among the departures the last filing left untallied and those since. A player who never played a
    // season has no tally to file: those who left unplayed are passed over here, or every close of their
    // classes' years would load them again.
    constexpr std::string_view kPlayedUntallied =
        "EXISTS (SELECT 1 FROM player_seasons s WHERE s.player_id = p.id) AND NOT EXISTS (SELECT 1 FROM "
        "rushmore_tallies t WHERE t.scope = 'national' AND t.scope_id = 0 AND t.player_id = p.id)";
    const std::vector<std::int64_t> players = without_listed(
        connection,
        ids_of(connection,
               fmt::format("SELECT s.player_id FROM player_seasons s CROSS JOIN players p ON p.id = s.player_id "
                           "WHERE s.year = ?1 AND {0} AND (p.status = 'departed' OR p.hs_class <= ?1 - 4) UNION "
                           "SELECT p.id FROM rushmore_departures d CROSS JOIN players p ON p.id = d.player_id WHERE "
                           "p.status = 'departed' AND p.hs_class >= ?1 - 4 AND {1} UNION "
                           "SELECT p.id FROM players p WHERE p.status = 'rostered' AND p.hs_class = ?1 - 4 AND {1} "
                           "ORDER BY 1",
                           kCounted, kPlayedUntallied),
               year));
    std::map<Scope, FiledMountain> changed = store_tallies(connection, year, players);
    keep_departures(connection, year);
    return changed;
}

// Empties the tallies and files every one again (none while the kept records do not stand): answers the
// last year with a season.
std::optional<std::int64_t> tally_every_career(db::Connection& connection) {
    connection.execute("DELETE FROM rushmore_tallies");
    connection.execute("DELETE FROM rushmore_maxima");
    const auto year = connection.query_value<std::optional<std::int64_t>>("SELECT MAX(year) FROM seasons");
    if (year && kept_records_current(connection)) {
        const std::vector<std::int64_t> players = without_listed(
            connection, ids_of(connection,
                               fmt::format("SELECT p.id FROM players p WHERE {} AND (p.status = 'departed' OR "
                                           "p.hs_class <= ?1 - 4) AND EXISTS (SELECT 1 FROM player_seasons s WHERE "
                                           "s.player_id = p.id) ORDER BY p.id",
                                           kCounted),
                               *year));
        store_tallies(connection, *year, players);
    }
    file_departures(connection, year);
    return year;
}

// The tallies as a kept store: filed beside the kept records, through the last year with a season. The
// filing of a closed year leaves the mountains it changed in `changed`.
KeptStore tallies_store(std::map<Scope, FiledMountain>* changed = nullptr) {
    return {
        .through = "rushmore_through",
        .archive = "seasons",
        .needs = kept_records_current,
        .file_year =
            [changed](db::Connection& connection, std::int64_t year) {
                std::map<Scope, FiledMountain> filed = tally_closed_year(connection, year);
                if (changed) *changed = std::move(filed);
            },
        .file_every_year = tally_every_career,
    };
}

// Adds to `seen` (ranked, scored with `maxima`) the mountain's tallies that may qualify, best WAR first,
// until the places sure so far are enough: none after a row can score more than the ceiling of its WAR.
// Once they are all read, every qualified candidate has been seen. The players of `skip` are in `seen`
// already.
void walk_qualifying_tallies(db::Connection& connection, Scope mountain, const MountainMaxima& maxima,
                             const std::set<std::int64_t>& skip, const EnoughPlaces& enough,
                             std::vector<RushmoreCandidate>& seen) {
    db::Statement rows = connection.cached(fmt::format(
        "SELECT {} FROM rushmore_tallies t WHERE t.scope = ?1 AND t.scope_id = ?2 AND {} ORDER BY t.war DESC", kColumns,
        kMayQualify));
    rows.bind(scope_text(mountain.kind), mountain.id);
    constexpr std::size_t kBatch = 32;
    // Kept in ranking order: each batch is sorted alone and merged in (the order has a full tie-break, so
    // the places are those of one sort of them all).
    std::sort(seen.begin(), seen.end(), ranks_before);
    for (bool more = true; more;) {
        double ceiling = 0.0;
        double war_left = 0.0;  // no tally left to read has more WAR
        const auto ranked = static_cast<std::ptrdiff_t>(seen.size());
        for (std::size_t n = 0; n < kBatch; ++n) {
            if (!rows.step()) {
                more = false;
                break;
            }
            RushmoreCandidate c = read_tally(rows);
            war_left = c.war;
            ceiling = mountain_score_ceiling(c.war, maxima);
            if (skip.contains(c.player_id)) continue;
            c.score = mountain_score(c, maxima);
            seen.push_back(c);
        }
        std::sort(seen.begin() + ranked, seen.end(), ranks_before);
        std::inplace_merge(seen.begin(), seen.begin() + ranked, seen.end(), ranks_before);
        if (!more) return;
        const auto sure_end =
            std::find_if(seen.begin(), seen.end(), [&](const RushmoreCandidate& c) { return !(c.score > ceiling); });
        const auto sure = static_cast<std::size_t>(sure_end - seen.begin());
        if (enough(std::span<const RushmoreCandidate>(seen.data(), sure))) {
            seen.resize(sure);
            return;
        }
        // Every qualified candidate seen: the places past the sure ones that matter are theirs.
        if (!(war_left >= kQualifyingWar)) {
            seen.erase(std::remove_if(seen.begin() + static_cast<std::ptrdiff_t>(sure), seen.end(),
                                      [](const RushmoreCandidate& c) { return !is_qualified(c); }),
                       seen.end());
            return;
        }
    }
}

}  // namespace

RushmoreCareers load_careers_of(db::Connection& connection, std::span<const std::int64_t> players) {
    const std::string ids = db::json_ids(players);
    std::map<std::int64_t, Position> positions;
    RushmorePlayers people;
    for (const auto& row : connection.query(kPlayersOf, ids)) {
        add_rushmore_player(row, positions, people);
    }

    std::vector<RushmoreSeasonTotal> totals;
    std::vector<double> wars;
    std::vector<std::optional<std::string>> listed;
    SeasonFinishTable finishes;
    db::Statement finish = connection.cached(kFinishOf);
    for (const auto& row : connection.query(kSeasonsOf, ids)) {
        const auto [player, year, program, pa, outs, war, position] =
            row.as<std::int64_t, std::int64_t, std::int64_t, std::uint32_t, std::uint32_t, double,
                   std::optional<std::string>>();
        if (!positions.contains(player)) continue;
        totals.push_back({player, program, year, pa, outs});
        wars.push_back(war);
        listed.push_back(position);
        if (finishes.contains({program, year})) continue;
        finish.bind(program, year);
        if (finish.step()) {
            const auto [finish_text, conf_rank, conference_id] =
                finish.as<std::string, std::optional<std::int64_t>, std::int64_t>();
            finishes[{program, year}] = season_finish_entry(finish_text, conf_rank, conference_id);
        }
    }
    RushmoreAwardTable awards;
    for (const auto& row : connection.query(kAwardsOf, ids)) add_rushmore_award_row(awards, row);

    // A season valued with another listed position than the player's now is valued afresh, as the careers
    // load values every season with the position now.
    std::map<std::int64_t, std::optional<LeagueBaselines>> leagues;
    return assemble_rushmore_careers(totals, std::move(people), finishes, std::move(awards), [&](std::size_t i) {
        const RushmoreSeasonTotal& total = totals[i];
        const Position position = positions.at(total.player_id);
        if (!listed[i] || *listed[i] == to_text(position)) return wars[i];
        auto league = leagues.find(total.year);
        if (league == leagues.end()) {
            league = leagues.emplace(total.year, baselines_of(load_year_baselines(connection, total.year), total.year))
                         .first;
        }
        const auto row = connection.query_one(
            "SELECT g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, p_g, p_gs, p_w, p_l, p_sv, "
            "p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp FROM player_seasons WHERE player_id = ?1 AND year = ?2 "
            "AND program_id = ?3",
            total.player_id, total.year, total.program_id);
        return player_value(league->second, total.year, total.program_id, position, read_batting_line(row, 0),
                            read_pitching_line(row, 15), {})
            .war;
    });
}

FiledMountains keep_rushmore_tallies(db::Connection& connection, std::int64_t year) {
    FiledMountains filed;
    filed.every = file_closed_year(connection, tallies_store(&filed.changed), year);
    return filed;
}

void rebuild_rushmore_tallies(db::Connection& connection) { refile_kept_store(connection, tallies_store()); }

void repair_rushmore_tallies(db::Connection& connection) { repair_kept_store(connection, tallies_store()); }

std::optional<TallyReader> open_tallies(db::Connection& connection) {
    const KeptStore store = tallies_store();
    if (!kept_store_readable(connection, store)) return std::nullopt;
    const std::optional<std::int64_t> year = kept_through(connection, store);
    if (!year) return std::nullopt;  // no year closed
    return TallyReader{*year, untallied(connection, *year)};
}

EnoughPlaces enough_qualified(std::size_t count, std::function<bool(std::int64_t player_id)> passed_over) {
    return [count, passed_over = std::move(passed_over)](std::span<const RushmoreCandidate> sure) {
        std::size_t found = 0;
        for (const RushmoreCandidate& c : sure) {
            if (is_qualified(c) && !passed_over(c.player_id)) ++found;
        }
        return found >= count;
    };
}

std::vector<Scope> every_mountain(db::Connection& connection) {
    // Every conference and program a season names is a row of its table (the seasons refer to them), so
    // the tables are read instead of every season of the save; a conference no season was played in and
    // no program is in has neither candidates nor faces, and its carving changes nothing.
    std::set<Scope> mountains{Scope::national()};
    for (const auto& row : connection.query("SELECT id FROM conferences")) {
        mountains.insert(Scope::conference(row.get<std::int64_t>(0)));
    }
    for (const auto& row : connection.query("SELECT id FROM programs")) {
        mountains.insert(Scope::program(row.get<std::int64_t>(0)));
    }
    for (const auto& row : connection.query("SELECT DISTINCT scope, scope_id FROM rushmore_faces")) {
        if (const auto mountain = scope_from_row(row.get<std::string>(0), row.get<std::int64_t>(1))) {
            mountains.insert(*mountain);
        }
    }
    return {mountains.begin(), mountains.end()};
}

bool keeps_its_faces(db::Connection& connection, Scope mountain, const FiledMountain& filed,
                     std::span<const StoredFace> faces) {
    if (filed.lowered || faces.size() != kMountainFaces) return false;
    if (std::any_of(faces.begin(), faces.end(), [](const StoredFace& face) { return face.picked_by.has_value(); }))
        return false;
    const std::string_view text = scope_text(mountain.kind);
    const auto kept = connection.query_optional(
        "SELECT war, honor_points, team_points FROM rushmore_maxima WHERE scope = ?1 AND scope_id = ?2", text,
        mountain.id);
    if (!kept) return false;
    MountainMaxima maxima;
    std::tie(maxima.war, maxima.honor, maxima.team) = kept->as<double, double, double>();
    // A tally at a positive largest value may have raised it, and every score with it; the largest values
    // start from zero, which a value of zero or less leaves as it is.
    const auto below = [](double value, double largest) { return value < largest || value <= 0.0; };
    for (const RushmoreCandidate& c : filed.written) {
        if (!below(c.war, maxima.war) || !below(c.honor_points, maxima.honor) || !below(c.team_points, maxima.team))
            return false;
    }
    db::Statement one = connection.cached(fmt::format(
        "SELECT {} FROM rushmore_tallies t WHERE t.scope = ?1 AND t.scope_id = ?2 AND t.player_id = ?3", kColumns));
    std::optional<RushmoreCandidate> weakest;
    for (const StoredFace& face : faces) {
        const auto written = [&](const RushmoreCandidate& c) { return c.player_id == face.player_id; };
        if (std::any_of(filed.written.begin(), filed.written.end(), written)) return false;
        one.bind(text, mountain.id, face.player_id);
        if (!one.step()) return false;
        RushmoreCandidate c = read_tally(one);
        c.score = mountain_score(c, maxima);
        if (!weakest || ranks_before(*weakest, c)) weakest = c;
    }
    return std::none_of(filed.written.begin(), filed.written.end(), [&](RushmoreCandidate c) {
        c.score = mountain_score(c, maxima);
        return is_qualified(c) && ranks_before(c, *weakest);
    });
}

MountainCandidates rank_kept_mountain(db::Connection& connection, const TallyReader& tallies, Scope mountain,
                                      const EnoughPlaces& enough, std::span<const std::int64_t> also) {
    const std::string_view text = scope_text(mountain.kind);
    const std::vector<RushmoreCandidate> live = rank_scope_candidates(tallies.untallied, tallies.year, mountain);
    std::set<std::int64_t> live_ids;
    for (const RushmoreCandidate& c : live) live_ids.insert(c.player_id);

    MountainCandidates out;
    if (const auto kept = connection.query_optional(
            "SELECT war, honor_points, team_points FROM rushmore_maxima WHERE scope = ?1 AND scope_id = ?2", text,
            mountain.id)) {
        std::tie(out.maxima.war, out.maxima.honor, out.maxima.team) = kept->as<double, double, double>();
    }
    for (const RushmoreCandidate& c : live) widen_maxima(out.maxima, c);

    std::vector<RushmoreCandidate> seen = live;
    for (RushmoreCandidate& c : seen) c.score = mountain_score(c, out.maxima);
    if (enough) {
        walk_qualifying_tallies(connection, mountain, out.maxima, live_ids, enough, seen);
    } else {
        // Every candidate: the mountain's tallies as they are stored, put in ranking order here.
        db::Statement rows = connection.cached(kMountainTallies);
        rows.bind(text, mountain.id);
        while (rows.step()) {
            RushmoreCandidate c = read_tally(rows);
            if (live_ids.contains(c.player_id)) continue;
            c.score = mountain_score(c, out.maxima);
            seen.push_back(c);
        }
        std::sort(seen.begin(), seen.end(), ranks_before);
    }
    out.ranked = std::move(seen);

    db::Statement one = connection.cached(fmt::format(
        "SELECT {} FROM rushmore_tallies t WHERE t.scope = ?1 AND t.scope_id = ?2 AND t.player_id = ?3", kColumns));
    // The players asked for beyond the first places, put in their places among them.
    const std::size_t first = out.ranked.size();
    for (const std::int64_t player : also) {
        const auto known = [&](const RushmoreCandidate& c) { return c.player_id == player; };
        if (std::any_of(out.ranked.begin(), out.ranked.end(), known)) continue;
        if (const auto found = std::find_if(live.begin(), live.end(), known); found != live.end()) {
            RushmoreCandidate c = *found;
            c.score = mountain_score(c, out.maxima);
            out.ranked.push_back(c);
            continue;
        }
        one.bind(text, mountain.id, player);
        if (!one.step()) continue;
        RushmoreCandidate c = read_tally(one);
        c.score = mountain_score(c, out.maxima);
        out.ranked.push_back(c);
    }
    std::sort(out.ranked.begin() + static_cast<std::ptrdiff_t>(first), out.ranked.end(), ranks_before);
    std::inplace_merge(out.ranked.begin(), out.ranked.begin() + static_cast<std::ptrdiff_t>(first), out.ranked.end(),
                       ranks_before);
    return out;
}

}  // namespace bt
