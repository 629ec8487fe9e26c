/*
 * Both edits first pass require_editor, which settles the mountain and the coach before anything
 * is written. A pick checks the player against the ranking and the stored faces, then writes his
 * face and an event. An unpick clears only the mark and lets carve_mountain decide whether the
 * face stays. The pick's event remains, so the face it replaced is still barred from the automatic
 * carving while off the mountain.
 */
#include "app/awards/rushmore_picks.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/awards/rushmore_store.hpp"
#include "app/awards/rushmore_tallies.hpp"
#include "app/awards/rushmore_view.hpp"
#include "app/db/transaction.hpp"
#include "app/error/error.hpp"
#include "app/game/game_row.hpp"

namespace bt {
namespace {

constexpr std::string_view kProgram = "program";
constexpr std::string_view kFaceIds = "SELECT player_id FROM rushmore_faces WHERE scope = ?1 AND scope_id = ?2";
constexpr std::string_view kInsertPickedFace =
    "INSERT INTO rushmore_faces (scope, scope_id, player_id, year, picked_by) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr std::string_view kInsertPickEvent =
    "INSERT INTO rushmore_events (year, scope, scope_id, player_id, replaced_id, picked_by) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// The last condition makes the update touch no row when the face is absent or was carved
// automatically, which is how rushmore_unpick knows to refuse. The coach isn't compared, so a mark
// made by another coach is cleared too.
constexpr std::string_view kClearPick =
    "UPDATE rushmore_faces SET picked_by = NULL WHERE scope = ?1 AND scope_id = ?2 AND player_id = ?3 "
    "AND picked_by IS NOT NULL";

struct Editor {
    GameRow game;
    Scope mountain;
    std::int64_t coach_id = 0;
};

Editor require_editor(db::Connection& connection) {
    const GameRow game = load_game_row(connection);
    const Scope mountain = Scope::program(require_user_program(game));
    const auto coach = mountain_editor(connection, mountain);
    if (!coach) raise(AppError::fixed("only your current school's mountain can be edited"));
    return {game, mountain, *coach};
}

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void rushmore_pick(db::Connection& connection, std::int64_t player_id, std::optional<std::int64_t> replace_id) {
    const Editor editor = require_editor(connection);
    std::vector<RushmoreCandidate> ranked;
    if (const auto tallies = open_tallies(connection)) {
        // Only his presence in the ranking matters here, so the test for enough places accepts any
        // ranking and he is passed as the wanted player.
        const std::int64_t wanted[] = {player_id};
        ranked =
            rank_kept_mountain(
                connection, *tallies, editor.mountain, [](std::span<const RushmoreCandidate>) { return true; }, wanted)
                .ranked;
    } else {
        ranked = rank_mountain(connection, editor.mountain).ranked;
    }
    if (std::none_of(ranked.begin(), ranked.end(),
                     [&](const RushmoreCandidate& c) { return c.player_id == player_id; }))
        raise(AppError::fixed("he didn't finish a career here"));

    std::vector<std::int64_t> faces;
    for (const auto& row : connection.query(kFaceIds, kProgram, editor.mountain.id))
        faces.push_back(row.get<std::int64_t>(0));
    if (contains(faces, player_id)) raise(AppError::fixed("he's already on the mountain"));
    if (replace_id && !contains(faces, *replace_id)) raise(AppError::fixed("that player isn't on the mountain"));
    // A free place is needed only when no face is named; one may be replaced even while there is
    // room.
    if (!replace_id && faces.size() >= kMountainFaces) raise(AppError::fixed("choose a face to replace"));

    db::Transaction tx(connection);
    // The old face goes before the new one is inserted, and the event keeps both ids. With no face
    // replaced, its replaced_id is NULL and bars nobody.
    if (replace_id) delete_face(connection, editor.mountain, *replace_id);
    connection.execute(kInsertPickedFace, kProgram, editor.mountain.id, player_id, editor.game.year, editor.coach_id);
    connection.execute(kInsertPickEvent, editor.game.year, kProgram, editor.mountain.id, player_id, replace_id,
                       editor.coach_id);
    tx.commit();
}

void rushmore_unpick(db::Connection& connection, std::int64_t player_id) {
    const Editor editor = require_editor(connection);
    db::Transaction tx(connection);
    if (connection.execute(kClearPick, kProgram, editor.mountain.id, player_id) == 0)
        raise(AppError::fixed("that face wasn't picked"));
    // Read after the mark is cleared, so this face now counts as an automatic one and can lose its
    // place in the carving below.
    StoredFaces stored = load_rushmore_faces(connection);
    const std::vector<StoredFace> faces =
        take_program_faces(stored, editor.mountain.id).value_or(std::vector<StoredFace>{});
    const auto tallies = open_tallies(connection);
    const std::vector<RushmoreCandidate> ranked = tallies
                                                      ? ranking_to_carve(connection, *tallies, editor.mountain, faces)
                                                      : rank_mountain(connection, editor.mountain).ranked;
    carve_mountain(connection, editor.game.year, editor.mountain, ranked, faces);
    tx.commit();
}

}  // namespace bt
