/*
 * Builds the JSON for the Mount Rushmore screens: one mountain's faces, next in line and events,
 * the cards of the candidates on the user's program mountain, and the year's carvings on the
 * user's mountains. Each view first gets a ranked candidate list and the careers behind it, from
 * the kept tallies when they stand (for the carvings, when they are also of the year asked for),
 * or else by ranking the loaded careers. The careers are then looked up by player, and
 * build_face_card joins a candidate's scores with his seasons' honors and his name and school. On
 * the tally path only the careers of chosen candidates are loaded, so that choice has to cover
 * every card built afterwards.
 */
#include "app/awards/rushmore_view.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/awards/rushmore_store.hpp"
#include "app/awards/rushmore_tallies.hpp"
#include "app/db/json_ids.hpp"
#include "app/game/game_row.hpp"
#include "app/game/save_readers.hpp"
#include "app/game/stored_values.hpp"
#include "engine/awards/rushmore_face.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/json/members.hpp"
#include "engine/json/write.hpp"

namespace bt {
namespace {

// The two tables are joined by no condition: each is pinned to one id, so the pair gives at most
// one row. The program is passed in rather than read from the player, because a card shows the
// last program of the career.
constexpr std::string_view kCardPlayer =
    "SELECT p.first_name || ' ' || p.last_name, p.position, p.hometown || ', ' || p.home_state, g.school, "
    "g.primary_color, g.secondary_color FROM players p, programs g WHERE p.id = ?1 AND g.id = ?2";
// The same for many cards: their players by id, and their programs.
constexpr std::string_view kCardPlayers =
    "SELECT p.id, p.first_name || ' ' || p.last_name, p.position, p.hometown || ', ' || p.home_state FROM players p "
    "WHERE p.id IN (SELECT value FROM json_each(?1))";
// The ids travel as one JSON array in a single parameter, so the statement text stays the same for
// any number of cards and can be cached. Repeated ids in the array still give one row per program.
constexpr std::string_view kCardPrograms =
    "SELECT g.id, g.school, g.primary_color, g.secondary_color FROM programs g "
    "WHERE g.id IN (SELECT value FROM json_each(?1))";
constexpr std::string_view kCoachName = "SELECT first_name || ' ' || last_name FROM coaches WHERE id = ?1";
// No order is asked for, since the callers take the order of the faces from the ranked candidates.
constexpr std::string_view kMountainFaces =
    "SELECT player_id, year, picked_by FROM rushmore_faces WHERE scope = ?1 AND scope_id = ?2";
// Newest first, with rowid putting the later of two events of the same year on top. The replaced
// player and the picking coach are left joins, so an event without either is still listed; the
// school is that of the player's latest season.
constexpr std::string_view kMountainEvents =
    "SELECT e.year, e.player_id, p.first_name || ' ' || p.last_name, e.replaced_id, "
    "r.first_name || ' ' || r.last_name, c.first_name || ' ' || c.last_name, "
    "(SELECT g.school FROM player_seasons s JOIN programs g ON g.id = s.program_id "
    "WHERE s.player_id = e.player_id ORDER BY s.year DESC LIMIT 1) "
    "FROM rushmore_events e JOIN players p ON p.id = e.player_id "
    "LEFT JOIN players r ON r.id = e.replaced_id LEFT JOIN coaches c ON c.id = e.picked_by "
    "WHERE e.scope = ?1 AND e.scope_id = ?2 ORDER BY e.year DESC, e.rowid DESC";
// The closed years, counted a year at a time through the year index rather than over every season row.
constexpr std::string_view kSeasonCount =
    "WITH RECURSIVE y(year) AS (SELECT MIN(year) FROM seasons UNION ALL SELECT (SELECT MIN(year) FROM seasons WHERE "
    "year > y.year) FROM y WHERE y.year IS NOT NULL) SELECT COUNT(year) FROM y";
constexpr std::string_view kUserMountains =
    "SELECT c.id, c.name, p.school FROM programs p JOIN conferences c ON c.id = p.conference_id WHERE p.id = ?1";
// Carvings picked by a coach are left out, so these are the ones the ranking made, in the order
// they were written.
constexpr std::string_view kYearCarvings =
    "SELECT e.player_id, e.replaced_id, r.first_name || ' ' || r.last_name FROM rushmore_events e "
    "LEFT JOIN players r ON r.id = e.replaced_id "
    "WHERE e.year = ?1 AND e.scope = ?2 AND e.scope_id = ?3 AND e.picked_by IS NULL ORDER BY e.rowid";

// The tally reading, the choice of careers and the building of cards in rushmore_view all stop at
// this same count; if one of them used another number, cards could be missing or be built without
// their seasons.
constexpr std::size_t kNextInLine = 5;

// The year the face was carved, and the coach who picked it, empty when no coach did.
struct MountainFace {
    std::int64_t year = 0;
    std::optional<std::int64_t> picked_by;
};

// Keyed by player id for quick lookups, so walking the map gives id order and not the order of the
// faces on the mountain.
std::map<std::int64_t, MountainFace> load_mountain_faces(db::Connection& connection, Scope mountain) {
    std::map<std::int64_t, MountainFace> faces;
    for (const auto& row : connection.query(kMountainFaces, scope_text(mountain.kind), mountain.id)) {
        const auto [player_id, year, picked_by] = row.as<std::int64_t, std::int64_t, std::optional<std::int64_t>>();
        faces[player_id] = {year, picked_by};
    }
    return faces;
}

json::OrderedJson mountain_events(db::Connection& connection, Scope mountain) {
    json::OrderedJson events = json::OrderedJson::array();
    for (const auto& row : connection.query(kMountainEvents, scope_text(mountain.kind), mountain.id)) {
        // The names and types follow the column order of kMountainEvents; a column moved there has
        // to move here too.
        const auto [year, player_id, name, replaced_id, replaced, picked_by, school] =
            row.as<std::int64_t, std::int64_t, std::string, std::optional<std::int64_t>, std::optional<std::string>,
                   std::optional<std::string>, std::optional<std::string>>();
        json::OrderedJson out = json::OrderedJson::object();
        out["year"] = year;
        out["player_id"] = player_id;
        out["name"] = name;
        // A player with no season rows has no school from the subquery and gets an empty string,
        // while the other missing values below are written as null.
        out["school"] = school.value_or("");
        out["replaced_id"] = json::nullable(replaced_id);
        out["replaced"] = json::nullable(replaced);
        out["picked_by"] = json::nullable(picked_by);
        events.push_back(std::move(out));
    }
    return events;
}

// One carving of the year: the player who went up and, when he took someone's place, the player
// who came down.
struct Carving {
    std::int64_t player_id = 0;
    std::optional<std::int64_t> replaced_id;
    std::optional<std::string> replaced;
};

// One of the user's three mountains with its heading and the year's carvings on it, gathered
// before any ranking is done.
struct UserMountain {
    Scope scope;
    std::string title;
    std::vector<Carving> carvings;
};

}  // namespace

// Answers with the head coach only for the user's own program. A user without a program has an
// empty id, which never equals the mountain's, so nobody edits in that case; national and
// conference mountains have no editor either.
std::optional<std::int64_t> mountain_editor(db::Connection& connection, Scope mountain) {
    const GameRow game = load_game_row(connection);
    if (mountain.kind != ScopeKind::Program || game.user_program_id != mountain.id) return std::nullopt;
    return find_head_coach(connection, mountain.id);
}

// The slow path, which loads the careers and ranks them for the latest season. Before any season
// exists it returns an empty ranking and loads nothing.
MountainRanking rank_mountain(db::Connection& connection, Scope mountain) {
    const std::optional<std::int64_t> year = latest_season_year(connection);
    if (!year) return {};
    MountainRanking out;
    out.careers = load_rushmore_careers(connection);
    out.ranked = rank_scope_candidates(out.careers, year, mountain);
    return out;
}

// Checks once whether the seasons are in player order, because the binary searches in `of` are
// only valid then.
SeasonsByPlayer::SeasonsByPlayer(const RushmoreCareers& careers)
    : seasons_(careers.seasons),
      by_player_(
          std::is_sorted(careers.seasons.begin(), careers.seasons.end(),
                         [](const RushmoreSeason& a, const RushmoreSeason& b) { return a.player_id < b.player_id; })) {}

// Finds a player's run of seasons with two binary searches. With seasons of players 3, 3, 7, 7, 7,
// 9, asking for 7 gives indexes 2 up to 5, three seasons; a player without seasons gives an empty
// span. When the seasons are not in player order the whole list is returned, so the caller must
// still tell the player's seasons apart, which is why summarize_face is also given his id.
std::span<const RushmoreSeason> SeasonsByPlayer::of(std::int64_t player_id) const {
    if (!by_player_) return seasons_;
    const auto first = std::partition_point(seasons_.begin(), seasons_.end(),
                                            [&](const RushmoreSeason& s) { return s.player_id < player_id; });
    const auto last =
        std::partition_point(first, seasons_.end(), [&](const RushmoreSeason& s) { return s.player_id == player_id; });
    return {first, last};
}

// Reads the names and schools of a whole list of cards in two queries instead of one per card. Ids
// that match no row are simply absent from the maps, and `of` looks those up singly.
CardFacts::CardFacts(db::Connection& connection, std::span<const RushmoreCandidate> cards) {
    std::vector<std::int64_t> players;
    std::vector<std::int64_t> programs;
    for (const RushmoreCandidate& card : cards) {
        players.push_back(card.player_id);
        programs.push_back(card.last_program_id);
    }
    db::Statement player = connection.cached(kCardPlayers);
    player.bind(db::json_ids(players));
    while (player.step()) {
        players_.try_emplace(
            player.get<std::int64_t>(0),
            std::array{player.get<std::string>(1), player.get<std::string>(2), player.get<std::string>(3)});
    }
    db::Statement program = connection.cached(kCardPrograms);
    program.bind(db::json_ids(programs));
    while (program.step()) {
        programs_.try_emplace(program.get<std::int64_t>(0),
                              Program{program.get<std::string>(1), program.get<std::optional<std::string>>(2),
                                      program.get<std::optional<std::string>>(3)});
    }
}

CardFacts::Facts CardFacts::of(db::Connection& connection, const RushmoreCandidate& card) const {
    const auto player = players_.find(card.player_id);
    const auto program = programs_.find(card.last_program_id);
    // Both halves are needed for a card, so if either is absent the single query reads the two
    // together.
    if (player == players_.end() || program == programs_.end()) {
        const auto [name, position, hometown, school, primary, secondary] =
            connection.query_one(kCardPlayer, card.player_id, card.last_program_id)
                .as<std::string, std::string, std::string, std::string, std::optional<std::string>,
                    std::optional<std::string>>();
        return {name, position, hometown, school, primary, secondary};
    }
    const auto& [name, position, hometown] = player->second;
    return {name, position, hometown, program->second.school, program->second.primary, program->second.secondary};
}

// Scores and years come from the candidate, honors and finishes from his seasons on this mountain,
// name and colors from `facts`. `carved` and `picker` are empty for a player who is not shown as a
// face, and are then written as null.
json::OrderedJson build_face_card(db::Connection& connection, Scope mountain, const SeasonsByPlayer& seasons,
                                  const RushmoreCandidate& candidate, std::optional<std::int64_t> carved,
                                  std::optional<std::int64_t> picker, const CardFacts& facts) {
    const FaceRecord record = summarize_face(seasons.of(candidate.player_id), mountain, candidate.player_id);
    const auto [name, position_text, hometown, school, primary, secondary] = facts.of(connection, candidate);
    std::optional<std::string> picker_name;
    if (picker) {
        // A picker whose coach row is gone leaves the name empty, so the card reads as one without
        // a picker.
        if (const auto row = connection.query_optional(kCoachName, *picker)) picker_name = row->get<std::string>(0);
    }
    const Position position = parse_stored_position(position_text);

    // Room for the members written below, with position and colors counted as one each; change it
    // when a member is added or dropped.
    constexpr std::size_t kCardMembers = 20;
    json::OrderedJson card = json::object_with_room(kCardMembers);
    card["player_id"] = candidate.player_id;
    card["name"] = name;
    write_position_field(card, "position", position);
    card["program_id"] = candidate.last_program_id;
    card["school"] = school;
    // A program may have no colors stored, and each missing one is replaced by its default
    // separately.
    write_colors_field(card, {primary.value_or(std::string(kDefaultPrimaryColor)),
                              secondary.value_or(std::string(kDefaultSecondaryColor))});
    // Joins id, full name and "hometown, state" with bars, so two players of the same name and
    // town still get different keys.
    card["face_key"] = std::to_string(candidate.player_id) + "|" + name + "|" + hometown;
    card["first"] = candidate.first_year;
    card["last"] = candidate.last_year;
    card["seasons"] = candidate.seasons;
    card["war"] = candidate.war;
    card["score"] = candidate.score;
    card["qualified"] = is_qualified(candidate);
    constexpr std::size_t kHonorMembers = 3;
    json::OrderedJson honors = json::array_with_room(record.honors.size());
    for (const FaceHonor& honor : record.honors) {
        json::OrderedJson out = json::object_with_room(kHonorMembers);
        write_award_kind_field(out, honor.kind);
        out["national"] = honor.national;
        out["count"] = honor.count;
        honors.push_back(std::move(out));
    }
    card["honors"] = std::move(honors);
    card["titles"] = record.titles;
    card["omaha"] = record.omaha;
    card["best_finish"] = std::string(to_text(record.best_finish));
    card["best_year"] = json::nullable(record.best_year);
    card["carved"] = json::nullable(carved);
    card["picked_by"] = json::nullable(picker_name);
    return card;
}

namespace {

// The first places of a mountain the view shows, with its faces' places, from the tallies: the faces
// and the next in line (the first qualified candidates neither on the mountain nor displaced by a pick).
std::vector<RushmoreCandidate> ranking_to_show(db::Connection& connection, const TallyReader& tallies, Scope mountain,
                                               const std::map<std::int64_t, MountainFace>& stored,
                                               const std::set<std::int64_t>& replaced) {
    // The faces are asked for by id because one may rank far below the places read: with the fifth
    // open candidate at place 9, a face at place 30 is in the list only through `faces`.
    std::vector<std::int64_t> faces;
    for (const auto& [player, face] : stored) faces.push_back(player);
    // Faces and displaced players do not count toward the five, so reading goes on past them until
    // five others are qualified.
    const EnoughPlaces enough = enough_qualified(
        kNextInLine, [&](std::int64_t player) { return stored.contains(player) || replaced.contains(player); });
    return rank_kept_mountain(connection, tallies, mountain, enough, faces).ranked;
}

// The careers of the candidates whose cards are shown: all, or those `shown` picks.
RushmoreCareers careers_shown(db::Connection& connection, std::span<const RushmoreCandidate> ranked,
                              const std::function<bool(const RushmoreCandidate&)>& shown = {}) {
    // Asks `shown` once for each candidate, in ranking order. The predicate in rushmore_view keeps
    // a running count and depends on both.
    std::vector<std::int64_t> players;
    for (const RushmoreCandidate& c : ranked) {
        if (!shown || shown(c)) players.push_back(c.player_id);
    }
    return load_careers_of(connection, players);
}

}  // namespace

// Both branches fill `ranked` and `careers`, and the rest works the same from either. The faces
// and displaced players are loaded first because they decide which candidates the tally path must
// return.
json::OrderedJson rushmore_view(db::Connection& connection, Scope mountain) {
    const std::map<std::int64_t, MountainFace> stored = load_mountain_faces(connection, mountain);
    const std::set<std::int64_t> replaced = load_replaced_faces(connection, mountain);
    RushmoreCareers careers;
    std::vector<RushmoreCandidate> ranked;
    if (const auto tallies = open_tallies(connection)) {
        ranked = ranking_to_show(connection, *tallies, mountain, stored, replaced);
        // Counts the next in line accepted so far. The test has to pick the same players as the
        // loop that fills `next` below, or a card would be built from a career that was not
        // loaded. Faces are accepted before the count is looked at, so those ranked after the
        // fifth next in line still get their careers.
        std::size_t next = 0;
        careers = careers_shown(connection, ranked, [&](const RushmoreCandidate& c) {
            if (stored.contains(c.player_id)) return true;
            if (next == kNextInLine || !is_qualified(c) || replaced.contains(c.player_id)) return false;
            ++next;
            return true;
        });
    } else {
        MountainRanking all = rank_mountain(connection, mountain);
        careers = std::move(all.careers);
        ranked = std::move(all.ranked);
    }

    // Made only after the branches have filled `careers`, whose seasons it searches.
    const SeasonsByPlayer seasons(careers);
    json::OrderedJson faces = json::OrderedJson::array();
    // Walking the ranking rather than `stored` puts the faces in ranking order; a stored face who
    // is not among the candidates gets no card.
    for (const RushmoreCandidate& candidate : ranked) {
        const auto face = stored.find(candidate.player_id);
        if (face == stored.end()) continue;
        faces.push_back(
            build_face_card(connection, mountain, seasons, candidate, face->second.year, face->second.picked_by));
    }

    json::OrderedJson next = json::OrderedJson::array();
    for (const RushmoreCandidate& candidate : ranked) {
        if (next.size() == kNextInLine) break;
        // Unqualified candidates are skipped rather than ending the loop, since a qualified one
        // may still come after them.
        if (!is_qualified(candidate) || stored.contains(candidate.player_id) ||
            replaced.contains(candidate.player_id)) {
            continue;
        }
        next.push_back(build_face_card(connection, mountain, seasons, candidate, std::nullopt, std::nullopt));
    }

    json::OrderedJson view = json::OrderedJson::object();
    view["faces"] = std::move(faces);
    view["next"] = std::move(next);
    view["events"] = mountain_events(connection, mountain);
    view["editable"] = mountain_editor(connection, mountain).has_value();
    view["seasons"] = connection.query_value<std::uint32_t>(kSeasonCount);
    return view;
}

// Lists every candidate of the user's program, qualified or not, with no carving year or picker on
// the cards.
json::OrderedJson rushmore_candidates(db::Connection& connection) {
    const Scope mountain = Scope::program(require_user_program(load_game_row(connection)));
    RushmoreCareers careers;
    std::vector<RushmoreCandidate> ranked;
    if (const auto tallies = open_tallies(connection)) {
        // The empty `enough` asks for the whole ranking instead of its first places.
        ranked = rank_kept_mountain(connection, *tallies, mountain, {}).ranked;
        careers = careers_shown(connection, ranked);
    } else {
        MountainRanking all = rank_mountain(connection, mountain);
        careers = std::move(all.careers);
        ranked = std::move(all.ranked);
    }
    const SeasonsByPlayer seasons(careers);
    // This list can be long, so its names and schools are read together beforehand.
    const CardFacts facts(connection, ranked);
    json::OrderedJson list = json::array_with_room(ranked.size());
    for (const RushmoreCandidate& candidate : ranked)
        list.push_back(build_face_card(connection, mountain, seasons, candidate, std::nullopt, std::nullopt, facts));
    return list;
}

// Gives the cards of the players carved in `year` without a coach's pick, on the national,
// conference and program mountains in that order. The list is empty when the user has no program
// or nothing was carved.
json::OrderedJson rushmore_carvings(db::Connection& connection, std::int64_t year) {
    const GameRow game = load_game_row(connection);
    json::OrderedJson list = json::OrderedJson::array();
    if (!game.user_program_id) return list;
    const auto [conference_id, conference, school] =
        connection.query_one(kUserMountains, *game.user_program_id).as<std::int64_t, std::string, std::string>();

    std::vector<UserMountain> mountains{{Scope::national(), "National", {}},
                                        {Scope::conference(conference_id), conference, {}},
                                        {Scope::program(*game.user_program_id), school, {}}};
    bool any = false;
    for (UserMountain& m : mountains) {
        for (const auto& row : connection.query(kYearCarvings, year, scope_text(m.scope.kind), m.scope.id)) {
            Carving& carving = m.carvings.emplace_back();
            std::tie(carving.player_id, carving.replaced_id, carving.replaced) =
                row.as<std::int64_t, std::optional<std::int64_t>, std::optional<std::string>>();
        }
        any = any || !m.carvings.empty();
    }
    // Most of the cost lies in the ranking that follows, so a year without carvings returns before
    // tallies are opened or careers loaded.
    if (!any) return list;

    // The carved players and the faces, ranked for the year: from the tallies when they rank for it.
    const auto tallies = open_tallies(connection);
    // Tallies rank for the latest closed year only. For another year the careers are loaded once,
    // before the loop, and ranked for that year on each mountain.
    const bool kept = tallies && tallies->year == year;
    RushmoreCareers careers;
    if (!kept) careers = load_rushmore_careers(connection);
    for (const UserMountain& m : mountains) {
        if (m.carvings.empty()) continue;
        const std::map<std::int64_t, MountainFace> stored = load_mountain_faces(connection, m.scope);
        std::vector<RushmoreCandidate> ranked;
        if (kept) {
            // The carved players get the cards and the present faces give the ranks, so both
            // groups must be in the ranking.
            std::vector<std::int64_t> wanted;
            for (const Carving& carving : m.carvings) wanted.push_back(carving.player_id);
            for (const auto& [player, face] : stored) wanted.push_back(player);
            // An `enough` that is true from the start asks for no places beyond the wanted
            // players.
            ranked = rank_kept_mountain(
                         connection, *tallies, m.scope, [](std::span<const RushmoreCandidate>) { return true; }, wanted)
                         .ranked;
            // The ranks below are counted from positions in this list, so it has to be in ranking
            // order.
            std::sort(ranked.begin(), ranked.end(), ranks_before);
            // Replaces the careers of the mountain before; the season lookup below is therefore
            // made anew on each pass.
            careers = careers_shown(connection, ranked);
        } else {
            ranked = rank_scope_candidates(careers, year, m.scope);
        }
        // The ids of the present faces, best first. If they are 7, 3, 9 and 5, a carving of player
        // 9 is found at index 2 and gets rank 3.
        std::vector<std::int64_t> order;
        for (const RushmoreCandidate& c : ranked) {
            if (stored.contains(c.player_id)) order.push_back(c.player_id);
        }
        const SeasonsByPlayer seasons(careers);
        for (const Carving& carving : m.carvings) {
            const auto candidate = std::find_if(ranked.begin(), ranked.end(), [&](const RushmoreCandidate& c) {
                return c.player_id == carving.player_id;
            });
            // A carved player who is not a candidate in this ranking has no scores to show, so his
            // carving is left out of the list.
            if (candidate == ranked.end()) continue;
            const auto place = std::find(order.begin(), order.end(), carving.player_id);
            json::OrderedJson out = json::OrderedJson::object();
            out["scope"] = std::string(scope_text(m.scope.kind));
            out["scope_id"] = m.scope.id;
            out["title"] = m.title;
            // The rank is the place among the faces, counted from 1, not among all candidates. It
            // is null for a player carved that year who is no longer on the mountain.
            out["rank"] = place == order.end()
                              ? json::OrderedJson(nullptr)
                              : json::OrderedJson(static_cast<std::int32_t>(place - order.begin()) + 1);
            // The carving year is the one asked for, and there is no picker because the query
            // takes only carvings without one.
            out["face"] = build_face_card(connection, m.scope, seasons, *candidate, year, std::nullopt);
            out["replaced_id"] = json::nullable(carving.replaced_id);
            out["replaced"] = json::nullable(carving.replaced);
            list.push_back(std::move(out));
        }
    }
    return list;
}

}  // namespace bt
