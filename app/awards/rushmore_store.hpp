#pragma once
// The Mount Rushmore tables of a save: the careers every mountain is ranked from, the stored faces,
// and the carving that writes a mountain's new faces with their events. Nothing here opens a
// transaction; the callers run the writes inside their own.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/awards/rushmore_careers.hpp"
#include "engine/awards/rushmore_carving.hpp"
#include "engine/awards/rushmore_selection.hpp"
#include "engine/core/scope.hpp"

namespace bt {

// Every season a rostered or departed player played for a program that has a closed season row of
// that year, with its WAR, awards and finish; an award whose kind text names no kind is passed over.
// A position text that is no code is the damaged-save error.
RushmoreCareers load_rushmore_careers(db::Connection& connection);

// The latest year of a closed season, or none before the first.
std::optional<std::int64_t> latest_season_year(db::Connection& connection);

// Every stored face, mountains in Scope order, each list by (year, player id).
StoredFaces load_rushmore_faces(db::Connection& connection);

// The players a coach's pick displaced from the mountain who are not on it now.
std::set<std::int64_t> load_replaced_faces(db::Connection& connection, Scope mountain);

// Takes a player's face off a mountain.
void delete_face(db::Connection& connection, Scope mountain, std::int64_t player_id);

// Carves one mountain for `year` and writes what changes: deletions first, then each added face with
// its event. A program mountain passes over the players a pick displaced.
void carve_mountain(db::Connection& connection, std::int64_t year, Scope mountain,
                    std::span<const RushmoreCandidate> candidates, std::span<const StoredFace> stored);

// Carves every mountain of the ranking and every mountain with stored faces, in Scope order.
void apply_rushmore_selection(db::Connection& connection, std::int64_t year, const RushmoreSelection& selection);

// The season close's carving of every mountain for the year just closed, after its tallies are filed:
// each mountain from its best tallies while they stand for the archive, else from every career.
void update_rushmore(db::Connection& connection, std::int64_t year);

struct TallyReader;

// The first places of a mountain's ranking a carving decides on (and its faces' places), from the tallies.
std::vector<RushmoreCandidate> ranking_to_carve(db::Connection& connection, const TallyReader& tallies, Scope mountain,
                                                std::span<const StoredFace> faces);

}  // namespace bt
