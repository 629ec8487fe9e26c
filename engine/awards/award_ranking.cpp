/*
 * Values the eligible candidates by WAR and puts them in one fixed order that the selection code
 * scans from the top. Conference rankings are filtered copies of the same entries, so they need no
 * second sort and still point at the original candidates.
 */
#include "engine/awards/award_ranking.hpp"

#include <algorithm>
#include <compare>
#include <utility>

#include "engine/awards/distinct_ids.hpp"

namespace bt {

void sort_in_award_order(AwardRanking& ranking) {
    std::sort(ranking.begin(), ranking.end(), [](const RankedCandidate& a, const RankedCandidate& b) {
        // The arguments are swapped to sort downwards. A total order is needed because NaN under
        // plain < would break the ordering std::sort relies on.
        const std::strong_ordering order = std::strong_order(b.value, a.value);  // higher value first
        if (order != 0) return order < 0;
        if (a.candidate->player_id != b.candidate->player_id) return a.candidate->player_id < b.candidate->player_id;
        return a.candidate->program_id < b.candidate->program_id;  // one player's seasons at two programs
    });
}

bool is_award_eligible(const AwardCandidate& candidate) {
    switch (candidate.position) {
    // The bars in innings are 15 for a reliever (45 / 3) and 40 for a starter (120 / 3).
    case Position::RP: return candidate.pitching.outs >= 45;
    case Position::SP: return candidate.pitching.outs >= 120;
    default: return candidate.batting.pa >= 100;
    }
}

AwardRanking rank_award_candidates(std::span<const AwardCandidate> candidates) {
    // Taken before the eligibility check, so players below the bar still count towards the
    // league's averages.
    const LeagueBaselines league = award_baselines(candidates);
    AwardRanking ranking;
    for (const AwardCandidate& c : candidates) {
        if (!is_award_eligible(c)) continue;
        ranking.push_back({&c, compute_player_war(league, award_war_input(c)).war});
    }
    sort_in_award_order(ranking);
    return ranking;
}

std::vector<std::int64_t> award_conference_ids(const AwardRanking& ranking) {
    std::vector<std::int64_t> ids;
    ids.reserve(ranking.size());
    for (const RankedCandidate& r : ranking) ids.push_back(r.candidate->conference_id);
    return distinct_ascending(std::move(ids));
}

AwardRanking ranking_of_conference(const AwardRanking& ranking, std::int64_t conference_id) {
    AwardRanking out;
    for (const RankedCandidate& r : ranking) {
        if (r.candidate->conference_id == conference_id) out.push_back(r);
    }
    return out;
}

}  // namespace bt
