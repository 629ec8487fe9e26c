/*
 * Decides which faces a mountain keeps, loses and gains, and pairs the gains with the losses.
 * carve_rushmore_faces gets the wanted faces from choose_mountain_faces, compares them with the
 * stored ones in both directions and orders the differences by score to match them up.
 * mountains_to_carve and take_program_faces work on the map of stored faces, the first reading it
 * and the second removing an entry. Candidates must arrive best first, because
 * choose_mountain_faces takes them in order.
 */
#include "engine/awards/rushmore_carving.hpp"

#include <algorithm>
#include <compare>
#include <unordered_map>

namespace bt {
namespace {

bool contains(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Sorts ids by their ranking score (0 off the ranking), descending or ascending, equal scores by
// ascending id.
void sort_by_score(std::vector<std::int64_t>& ids, std::span<const RushmoreCandidate> candidates, bool descending) {
    std::unordered_map<std::int64_t, double> score_of;
    // emplace keeps the first score if a player id occurs twice.
    for (const RushmoreCandidate& c : candidates) score_of.emplace(c.player_id, c.score);
    const auto score = [&](std::int64_t id) {
        const auto found = score_of.find(id);
        return found == score_of.end() ? 0.0 : found->second;
    };
    std::sort(ids.begin(), ids.end(), [&](std::int64_t a, std::int64_t b) {
        const std::strong_ordering order =
            descending ? std::strong_order(score(b), score(a)) : std::strong_order(score(a), score(b));
        if (order != 0) return order < 0;
        return a < b;
    });
}

}  // namespace

std::vector<std::int64_t> choose_mountain_faces(std::span<const RushmoreCandidate> candidates,
                                                std::span<const StoredFace> stored,
                                                const std::set<std::int64_t>& barred) {
    std::vector<std::int64_t> faces;
    for (const StoredFace& face : stored) {
        if (faces.size() == kMountainFaces) break;
        // Picked faces go in ahead of the candidates and without the barred or qualified tests, so
        // a better-scoring candidate cannot push one of them out.
        if (face.picked_by) faces.push_back(face.player_id);
    }
    for (const RushmoreCandidate& c : candidates) {
        if (barred.contains(c.player_id) || !is_qualified(c)) continue;
        if (faces.size() >= kMountainFaces) break;
        // A picked player may also stand in the ranking, and he must not take a second place.
        if (!contains(faces, c.player_id)) faces.push_back(c.player_id);
    }
    return faces;
}

FaceCarving carve_rushmore_faces(std::span<const RushmoreCandidate> candidates, std::span<const StoredFace> stored,
                                 const std::set<std::int64_t>& barred) {
    const std::vector<std::int64_t> chosen = choose_mountain_faces(candidates, stored, barred);
    std::vector<std::int64_t> current;
    for (const StoredFace& face : stored) current.push_back(face.player_id);

    FaceCarving carving;
    for (const std::int64_t id : current) {
        if (!contains(chosen, id)) carving.removed.push_back(id);
    }
    std::vector<std::int64_t> added;
    for (const std::int64_t id : chosen) {
        if (!contains(current, id)) added.push_back(id);
    }
    if (carving.removed.empty() && added.empty()) return carving;

    // Sorts a copy, because carving.removed has to stay in stored order.
    std::vector<std::int64_t> displaced = carving.removed;
    sort_by_score(added, candidates, true);
    sort_by_score(displaced, candidates, false);
    for (std::size_t i = 0; i < added.size(); ++i) {
        // With added scores 0.8 and 0.5 and removed scores 0.4 and 0.1, the 0.8 face replaces the
        // 0.1 face and the 0.5 face replaces the 0.4 one. With a single removed face, the second
        // addition would have no replaced id.
        carving.added.push_back(
            {added[i], i < displaced.size() ? std::optional<std::int64_t>(displaced[i]) : std::nullopt});
    }
    return carving;
}

std::vector<Scope> mountains_to_carve(const RushmoreSelection& selection, const StoredFaces& stored) {
    std::set<Scope> mountains;
    for (const auto& [mountain, list] : selection) mountains.insert(mountain);
    // A mountain with stored faces but no ranking is visited too, so that its automatic faces can
    // come down.
    for (const auto& [mountain, faces] : stored) mountains.insert(mountain);
    return {mountains.begin(), mountains.end()};
}

std::optional<std::vector<StoredFace>> take_program_faces(StoredFaces& stored, std::int64_t program_id) {
    const auto found = stored.find(Scope::program(program_id));
    if (found == stored.end()) return std::nullopt;
    // The list is moved out before the erase, which destroys the entry that found points to.
    std::vector<StoredFace> faces = std::move(found->second);
    stored.erase(found);
    return faces;
}

}  // namespace bt
