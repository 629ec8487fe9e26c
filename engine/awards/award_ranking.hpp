#pragma once
// Rankings of award candidates. Every ranking is in award order: the higher value first, values
// compared by the total order of doubles (-0.0 below +0.0, NaN above everything), then the smaller
// player id first (and, for one player's seasons at two programs, the smaller program id). A ranking points into the
// candidate list it was made from, which must outlive it.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/awards/award_candidate.hpp"

namespace bt {

struct RankedCandidate {
    const AwardCandidate* candidate = nullptr;
    double value = 0.0;
};

using AwardRanking = std::vector<RankedCandidate>;

// Sorts into award order.
void sort_in_award_order(AwardRanking& ranking);

// A reliever with at least 45 outs, a starter with at least 120, anyone else with at least 100
// plate appearances.
bool is_award_eligible(const AwardCandidate& candidate);

// The eligible candidates valued by WAR against the baselines summed from all `candidates`.
AwardRanking rank_award_candidates(std::span<const AwardCandidate> candidates);

// The distinct conferences of the ranking's candidates, ascending.
std::vector<std::int64_t> award_conference_ids(const AwardRanking& ranking);

// The candidates of one conference, in ranking order.
AwardRanking ranking_of_conference(const AwardRanking& ranking, std::int64_t conference_id);

}  // namespace bt
