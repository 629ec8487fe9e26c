#pragma once
// The player awards of one year, chosen from its candidates: for the nation and for each conference
// a player, a pitcher and a freshman of the year; three All-American teams and one All-Conference
// team per conference; a gold glove and a silver slugger at each position, nationally and per
// conference. Nothing is random: the same candidates always give the same records in the same order.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/awards/award_kind.hpp"
#include "engine/awards/award_ranking.hpp"

namespace bt {

// One chosen award before it is stored.
struct AwardRecord {
    std::optional<std::int64_t> conference;  // none for a national award
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    AwardKind kind = AwardKind::PlayerOfYear;
    std::optional<AwardSlot> slot;  // none for the single awards
    std::uint8_t team = 1;          // 1, 2 or 3 for All-American teams; 1 otherwise

    bool operator==(const AwardRecord&) const = default;
};

// Whether a candidate can win a single award: the player of the year plays C to DH, the pitcher of
// the year SP or RP, the freshman of the year is a freshman at any position.
bool fits_single_award(AwardKind kind, const AwardCandidate& candidate);

// Appends the scope's player, pitcher and freshman of the year, in this order: each the first
// fitting candidate of the ranking; a kind without one gives no record.
void pick_single_awards(const AwardRanking& ranking, std::optional<std::int64_t> conference,
                        std::vector<AwardRecord>& records);

// Appends one team of 14 places (C, 1B, 2B, SS, 3B, OF x3, DH, SP x4, RP): each goes to the first
// candidate of the ranking who fits it and is not in `used`, whose id is then added to `used`. DH
// takes any position player; a place that no one fits stays empty.
void fill_award_team(const AwardRanking& ranking, AwardKind kind, std::optional<std::int64_t> conference,
                     std::uint8_t team, std::vector<std::int64_t>& used, std::vector<AwardRecord>& records);

// A fielder's gold glove value at his award position: his fielding runs there less the league's
// fielding runs per out times his outs there. None for a pitcher or under 540 outs at the position.
std::optional<double> gold_glove_value(const AwardCandidate& candidate, const LeagueBaselines& league);

// The gold gloves (C, 1B, 2B, SS, 3B, LF, CF, RF) and silver sluggers (C, 1B, 2B, SS, 3B, OF x3, DH,
// where only a DH fits DH) of the nation and then of each conference with a candidate for either,
// ascending. Not limited to the candidates eligible for the other awards: a gold glove needs 540
// outs at the position, a silver slugger 100 plate appearances, valued by batting runs.
std::vector<AwardRecord> select_glove_and_slugger_awards(std::span<const AwardCandidate> candidates);

// Every award of the year in the order it is stored: national single awards, All-American teams 1
// to 3 (a player on at most one), then per conference ascending its single awards and its
// All-Conference team, then the gold gloves and silver sluggers.
std::vector<AwardRecord> choose_player_awards(std::span<const AwardCandidate> candidates);

}  // namespace bt
