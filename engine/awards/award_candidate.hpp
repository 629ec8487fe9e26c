#pragma once
// A player's season prepared for the awards: his award position, whether he is a freshman, the
// totals the awards value, and his fielding at each position for that program. The league context of
// an award year is summed from its candidates, so every award of the year is valued against the
// same baselines.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/stats/stat_lines.hpp"
#include "engine/stats/war.hpp"

namespace bt {

// A player's fielding at one position for the candidate's program and year: position, pa, outs,
// and oaa and fld in units (plays and fielding runs above a 50-rated fielder, not league-relative).
using FieldingEntry = FieldingStint;

struct AwardCandidate {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t conference_id = 0;    // the program's conference when the awards are chosen
    Position position = Position::DH;  // the award position (award_position)
    bool freshman = false;
    BattingCounts batting;
    // Games, starts, outs, runs and earned runs; what the pitcher allowed otherwise counts as zero.
    PitchingCounts pitching;
    std::vector<FieldingEntry> fielding;
};

// One season row as the save holds it, before it becomes a candidate.
struct AwardSeasonRow {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t conference_id = 0;
    std::int64_t hs_class = 0;
    Position listed = Position::DH;  // the player's listed position
    BattingCounts batting;
    PitchingCounts pitching;
};

// A listed pitcher is a starter when his starts are at least half his appearances (no appearance
// counts as one, so a pitcher who never appeared is a reliever). Anyone else plays the position of
// his fielding line with the most games, the earlier position on equal games, or his listed
// position without lines. `lines` are his lines for the program and year in question.
Position award_position(Position listed, const PitchingCounts& pitching, std::span<const FieldingLine> lines);

// The candidate of a season row of `year`: `player_lines` are any of the player's fielding lines;
// those of the row's program and year become his entries. A freshman is in the season after his
// high-school class.
AwardCandidate make_award_candidate(const AwardSeasonRow& row, std::int64_t year,
                                    std::span<const FieldingLine> player_lines);

// The season line that values a candidate: his totals, his fielding entries and his award position.
WarInput award_war_input(const AwardCandidate& candidate);

// The year's league context: the sums of all candidates' totals (eligible or not, sums held at the
// 32-bit ceiling) and all their fielding entries.
LeagueBaselines award_baselines(std::span<const AwardCandidate> candidates);

}  // namespace bt
