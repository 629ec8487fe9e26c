#pragma once
// What a rest line means: for each lineup position (rows in fill order) and each rest line 0-100, the
// long-run number of games a week (0-4) a regular who sits below that line starts.

#include <array>
#include <cstddef>

#include "engine/sim/model.hpp"

namespace bt::sim {

inline constexpr std::size_t kRestLines = 101;  // rest lines 0, 1, ..., 100

using CalibrationTable = std::array<std::array<double, kRestLines>, kLineupSize>;

// Built on first use (any thread; concurrent first uses wait for the one build), then shared read-only.
const CalibrationTable& fatigue_calibration();

// The computation behind fatigue_calibration, for callers that want a fresh table (its benchmark).
CalibrationTable build_fatigue_calibration();

}  // namespace bt::sim
