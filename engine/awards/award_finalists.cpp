/*
 * Lists the top candidates of each single award by walking one shared ranking, first for the
 * nation and then for each conference. The conference lists filter that ranking instead of
 * computing a new one, so values and tie-breaks agree across scopes.
 */
#include "engine/awards/award_finalists.hpp"

#include <algorithm>
#include <limits>

#include "engine/awards/award_selection.hpp"

namespace bt {

void pick_finalists(const AwardRanking& ranking, std::optional<std::int64_t> conference, std::size_t count,
                    std::vector<AwardFinalist>& finalists) {
    // Ranks are small numbers; a count past 255 is held there.
    const std::size_t limit = std::min<std::size_t>(count, std::numeric_limits<std::uint8_t>::max());
    for (const AwardKind kind : kSingleAwardKinds) {
        std::size_t ranked = 0;
        for (const RankedCandidate& r : ranking) {
            if (ranked == limit) break;
            // Candidates who don't fit use up no rank. A freshman pitcher can be listed both as
            // pitcher and as freshman, since each kind scans from the top.
            if (!fits_single_award(kind, *r.candidate)) continue;
            ++ranked;
            finalists.push_back(
                {conference, r.candidate->player_id, r.candidate->program_id, kind, static_cast<std::uint8_t>(ranked)});
        }
    }
}

std::vector<AwardFinalist> choose_award_finalists(std::span<const AwardCandidate> candidates) {
    const AwardRanking ranking = rank_award_candidates(candidates);
    std::vector<AwardFinalist> finalists;
    pick_finalists(ranking, std::nullopt, kNationalFinalists, finalists);
    for (const std::int64_t conference : award_conference_ids(ranking)) {
        pick_finalists(ranking_of_conference(ranking, conference), conference, kConferenceFinalists, finalists);
    }
    return finalists;
}

}  // namespace bt
