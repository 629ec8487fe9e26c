#pragma once
// Pitcher workload: a pitcher's readiness on a day follows from the pitches he threw on that day and the
// six days before it, and from his stamina.

#include <cstdint>
#include <span>

#include "engine/sim/readiness.hpp"

namespace bt::sim {

// One game in which the pitcher threw; several entries may share a day.
struct PitchLogEntry {
    std::int32_t day = 0;
    std::uint32_t pitches = 0;

    friend bool operator==(const PitchLogEntry&, const PitchLogEntry&) = default;
};

// Readiness on `day` with both ready-in counts 0. Stamina is on the 20-80 scale.
Readiness readiness_on_day(std::span<const PitchLogEntry> log, std::int32_t day, double stamina);

// The full readiness: as readiness_on_day, plus the days until he can start and relieve if he throws
// no more (entries after `day` never count).
Readiness compute_readiness(std::int32_t day, std::span<const PitchLogEntry> log, double stamina);

}  // namespace bt::sim
