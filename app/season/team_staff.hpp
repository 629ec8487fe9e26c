#pragma once
// The computer staff's team for one game: who starts, the bullpen in the order the manager calls on
// it, the batting order after resting tired starters, and the bench, each player as fit as his recent
// work leaves him on the game's day. The day simulation fields both teams of every game with it; the
// pregame fields them with the user's own pick applied.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/lineup/fatigue_logs.hpp"
#include "engine/lineup/roster.hpp"
#include "engine/lineup/validate.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/model.hpp"

namespace bt {

// What the staff reads besides the roster and the card.
struct DayContext {
    const PitchLog& pitch_log;
    const AppearanceLog& appearance_log;
    std::int32_t day = 0;
    bool regular = true;  // a regular-season game: the rotation's turn decides the starter
};

// The side the staff fields. `card`: the program's checked card, or none for the staff's own choices;
// then `staff`: the staff's lineup for this roster when the caller keeps one (staff_lineup), or none.
// `chosen_starter`: a rostered pitcher who starts in place of the staff's starter (an id that is no
// rostered pitcher is ignored); the staff's starter then sits out the game. `chosen_order` replaces
// the rested batting order. A program without a pitcher, or without a card and nine hitters, is the
// staff's refusal.
sim::Side choose_team_staff(const ProgramRoster& roster, const ResolvedCard* card, const StaffLineup* staff,
                            const DayContext& context, std::optional<std::int64_t> chosen_starter = std::nullopt,
                            const std::optional<std::vector<sim::Assignment>>& chosen_order = std::nullopt);

}  // namespace bt
