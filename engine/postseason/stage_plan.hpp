#pragma once
// The postseason calendar and the national stages a field plays before the final.

#include <cstdint>
#include <vector>

#include "engine/league/rules.hpp"
#include "engine/postseason/seeding.hpp"

namespace bt {

// Conference pools open on this day whatever the schedule: the regular season's last possible game
// day is 97.
inline constexpr std::int32_t kConferencePoolFirstDay = 99;
// A conference final is played the day after the year's last game day so far; a national stage and
// the final leave one day without games.
inline constexpr std::int32_t kConferenceFinalGap = 1;
inline constexpr std::int32_t kNationalStageGap = 2;

// The size class of a conference's tournament (see conference_tournament_pools): none without
// tournaments or with fewer than four programs, two pools under standard tournaments from ten
// programs, one pool otherwise.
std::uint8_t conference_tournament_class(ConferenceTournaments tournaments, std::size_t programs);

// 64: regional, super, cws; 32: regional, cws; 16: super, cws; any other field: cws alone.
std::vector<NationalStage> stage_plan(std::uint64_t field);

}  // namespace bt
