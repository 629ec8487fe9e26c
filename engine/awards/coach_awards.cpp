/*
 * Turns a year's evaluated coaches into ranked award rows. choose_coach_awards copies its input,
 * sorts the copy once with sort_in_coach_order and runs rank_scope over it, first for the nation
 * and then for each distinct conference id. Because rank_scope takes coaches as they come, it
 * depends on the list being sorted beforehand.
 */
#include "engine/awards/coach_awards.hpp"

#include <algorithm>
#include <compare>
#include <utility>

#include "engine/awards/distinct_ids.hpp"

namespace bt {
namespace {

void rank_scope(const std::vector<CoachAwardCandidate>& ordered, std::optional<std::int64_t> conference,
                std::size_t count, std::vector<CoachAward>& awards) {
    std::uint8_t rank = 0;
    for (const CoachAwardCandidate& c : ordered) {
        if (rank == count) break;
        // Coaches of other conferences are passed over before the rank rises, so a conference
        // whose coaches stand 2nd, 5th and 9th in the nation still gets ranks 1, 2 and 3.
        if (conference && c.conference_id != *conference) continue;
        ++rank;
        awards.push_back({conference, rank, c.coach_id, c.program_id});
    }
}

}  // namespace

void sort_in_coach_order(std::vector<CoachAwardCandidate>& candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CoachAwardCandidate& a, const CoachAwardCandidate& b) {
                         // Swapping b and a puts larger values first. std::strong_order also
                         // places NaN, which a plain < could not do consistently enough for a
                         // sort.
                         if (const auto order = std::strong_order(b.margin, a.margin); order != 0) return order < 0;
                         if (const auto order = std::strong_order(b.score, a.score); order != 0) return order < 0;
                         return a.coach_id < b.coach_id;
                     });
}

std::vector<CoachAward> choose_coach_awards(std::span<const CoachAwardCandidate> candidates) {
    std::vector<CoachAwardCandidate> ordered(candidates.begin(), candidates.end());
    sort_in_coach_order(ordered);
    std::vector<std::int64_t> conferences;
    for (const CoachAwardCandidate& c : ordered) conferences.push_back(c.conference_id);

    std::vector<CoachAward> awards;
    rank_scope(ordered, std::nullopt, kNationalCoachFinalists, awards);
    for (const std::int64_t conference : distinct_ascending(std::move(conferences))) {
        rank_scope(ordered, conference, kConferenceCoachFinalists, awards);
    }
    return awards;
}

}  // namespace bt
