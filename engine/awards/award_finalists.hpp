#pragma once
// The leading candidates of each single award: five nationally and three in each conference, ranked
// from the same ranking as the awards, so each scope's winner heads its finalists.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/awards/award_kind.hpp"
#include "engine/awards/award_ranking.hpp"

namespace bt {

struct AwardFinalist {
    std::optional<std::int64_t> conference;  // none for the national finalists
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    AwardKind kind = AwardKind::PlayerOfYear;
    std::uint8_t rank = 1;  // 1 is the winner

    bool operator==(const AwardFinalist&) const = default;
};

inline constexpr std::size_t kNationalFinalists = 5;
inline constexpr std::size_t kConferenceFinalists = 3;

// Appends, for the player, pitcher and freshman of the year in this order, the first `count`
// fitting candidates of the ranking, ranked from 1; fewer when fewer fit.
void pick_finalists(const AwardRanking& ranking, std::optional<std::int64_t> conference, std::size_t count,
                    std::vector<AwardFinalist>& finalists);

// The year's finalists in the order they are stored: the nation's, then each conference's ascending.
std::vector<AwardFinalist> choose_award_finalists(std::span<const AwardCandidate> candidates);

}  // namespace bt
