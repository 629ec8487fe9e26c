#pragma once
// The pitch and appearance logs of a stretch of days, kept in memory: read once before the first day,
// then each finished game's work appended, so a later game of the same call sees it as if read back.

#include <cstdint>

#include "app/lineup/fatigue_logs.hpp"
#include "engine/sim/result.hpp"

namespace bt {

// The first day whose games count for fitness on `day`: the day itself and the six before it.
constexpr std::int32_t fitness_since(std::int32_t day) { return day - 6; }

// Appends a finished game's work to the logs as loading them from the save would read it: the pitching
// lines of the away side, then the home side, then their batting lines, each appearance with its seeded
// load (a started appearance is one without an entry mode).
void add_game_workload(const sim::GameResult& result, std::int32_t day, std::int64_t save_seed, std::int64_t game_id,
                       PitchLog& pitch_log, AppearanceLog& appearances);

// Drops the work done before fitness_since(day), which counts for no day from `day` on, so that the
// logs of a long stretch stay a week long.
void drop_stale_workload(std::int32_t day, PitchLog& pitch_log, AppearanceLog& appearances);

}  // namespace bt
