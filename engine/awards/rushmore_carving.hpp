#pragma once
// Carving turns a mountain's ranking into its faces: the faces a coach picked stay, the best
// qualified candidates fill the mountain up to four, the rest leave, and every new face names the
// face it displaced. The application layer stores what the carving decides.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/awards/rushmore_selection.hpp"
#include "engine/core/scope.hpp"

namespace bt {

inline constexpr std::size_t kMountainFaces = 4;

// A face as stored on a mountain.
struct StoredFace {
    std::int64_t player_id = 0;
    std::optional<std::int64_t> picked_by;  // the coach who picked him; none for an automatic face

    bool operator==(const StoredFace&) const = default;
};

// Every mountain's faces, mountains in Scope order, each list in ascending (year, player id) order.
using StoredFaces = std::map<Scope, std::vector<StoredFace>>;

struct FaceAddition {
    std::int64_t player_id = 0;
    std::optional<std::int64_t> replaced_id;  // none when he fills an empty place

    bool operator==(const FaceAddition&) const = default;
};

// What one carving writes: the faces to delete, in stored order, then the faces to add in this order,
// each with its event. Both are empty when the set of faces stays the same.
struct FaceCarving {
    std::vector<std::int64_t> removed;
    std::vector<FaceAddition> added;

    bool changes() const { return !removed.empty() || !added.empty(); }
    bool operator==(const FaceCarving&) const = default;
};

// The faces a carving chooses: the first four picked faces, then the qualified candidates in ranking
// order, passing over the barred players, up to four faces.
std::vector<std::int64_t> choose_mountain_faces(std::span<const RushmoreCandidate> candidates,
                                                std::span<const StoredFace> stored,
                                                const std::set<std::int64_t>& barred);

// Carves one mountain from its ranking (possibly empty), its stored faces (possibly empty) and the
// players barred from it (on a program mountain, those a coach's pick displaced who are not on it
// now; no one elsewhere). The added faces come best score first; the i-th names the i-th weakest
// removed face, and removed faces beyond the added ones get no event. A player's score is his
// ranking score, 0 off the ranking; equal scores go by ascending player id.
FaceCarving carve_rushmore_faces(std::span<const RushmoreCandidate> candidates, std::span<const StoredFace> stored,
                                 const std::set<std::int64_t>& barred);

// The mountains a yearly carving visits: every mountain of the ranking and every mountain with stored
// faces, once each, in Scope order. A mountain without candidates is carved with an empty ranking.
std::vector<Scope> mountains_to_carve(const RushmoreSelection& selection, const StoredFaces& stored);

// The faces of a program's mountain, taken out of the map; none when it has none.
std::optional<std::vector<StoredFace>> take_program_faces(StoredFaces& stored, std::int64_t program_id);

}  // namespace bt
