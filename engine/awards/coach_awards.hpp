#pragma once
// Coach of the year: the head coaches whose programs most exceeded the athletic director's
// expectation, five ranked nationally and three in each conference; rank 1 of a scope wins it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bt {

// One evaluated head coach of the year whose program won or lost at least one game.
struct CoachAwardCandidate {
    std::int64_t coach_id = 0;
    std::int64_t program_id = 0;     // the program he was evaluated at
    std::int64_t conference_id = 0;  // that program's conference when the awards are chosen
    double margin = 0.0;             // the evaluation's score less its expectation
    double score = 0.0;              // the evaluation's score
};

struct CoachAward {
    std::optional<std::int64_t> conference;  // none for the national award
    std::uint8_t rank = 1;
    std::int64_t coach_id = 0;
    std::int64_t program_id = 0;

    bool operator==(const CoachAward&) const = default;
};

inline constexpr std::size_t kNationalCoachFinalists = 5;
inline constexpr std::size_t kConferenceCoachFinalists = 3;

// Coach order: the larger margin first, then the larger score, then the smaller coach id; doubles by
// their total order. A stable sort.
void sort_in_coach_order(std::vector<CoachAwardCandidate>& candidates);

// The year's coach awards in the order they are stored: the nation's ranks 1 to 5, then each
// conference's ranks 1 to 3, conferences ascending; a scope with fewer candidates has fewer ranks.
std::vector<CoachAward> choose_coach_awards(std::span<const CoachAwardCandidate> candidates);

}  // namespace bt
