/*
 * Ranks a recruiting class nationally and within each position in one pass over a sorted list of
 * indices. The recruits themselves stay in place, and both rank lists follow their input order.
 */
#include "engine/recruiting/ranking.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/recruiting/anchor.hpp"

namespace bt::recruiting {

ClassRanks rank_class_recruits(std::int64_t seed, std::span<const Recruit> recruits) {
    std::vector<std::int32_t> scores;
    scores.reserve(recruits.size());
    // Worked out once per recruit up front, so the sort's many comparisons only look scores up.
    for (const Recruit& r : recruits) scores.push_back(public_score(recruit_anchor(seed, r.id, r.ovr)));

    std::vector<std::size_t> order(recruits.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (recruits[a].stars != recruits[b].stars) return recruits[a].stars > recruits[b].stars;
        if (scores[a] != scores[b]) return scores[a] > scores[b];
        if (recruits[a].id != recruits[b].id) return recruits[a].id < recruits[b].id;
        // The index settles even duplicate ids, so the order is fully determined although
        // std::sort is not stable.
        return a < b;
    });

    ClassRanks ranks{std::vector<std::uint64_t>(recruits.size()), std::vector<std::uint64_t>(recruits.size())};
    std::array<std::uint64_t, kEnumCount<Position>> at_position{};
    for (std::size_t place = 0; place < order.size(); ++place) {
        const std::size_t i = order[place];
        ranks.national[i] = place + 1;
        // Counted in national order from 1: places SS, C, SS get position ranks 1, 1, 2.
        ranks.position[i] = ++at_position[enum_index(recruits[i].position)];
    }
    return ranks;
}

}  // namespace bt::recruiting
