#pragma once
// How ready a pitcher is on one day: worked out from the pitches he threw on the days before it and
// from his stamina (workload.hpp), carried inside each Pitcher of a Side and shown by the views.

#include <cstdint>

namespace bt::sim {

struct Readiness {
    std::uint8_t percent = 100;         // 0-100, how rested he is
    std::uint32_t pitches_7_days = 0;   // the day and the six days before it, saturating
    std::uint8_t consecutive_days = 0;  // 0-6, the run of days with pitches right before the day
    bool pitched_today = false;
    bool start_available = true;
    bool relief_available = true;
    std::uint8_t start_ready_in = 0;   // 0-7 days until start_available
    std::uint8_t relief_ready_in = 0;  // 0-7 days until relief_available

    friend bool operator==(const Readiness&, const Readiness&) = default;
};

// A pitcher with no pitches in the window: the default value.
inline constexpr Readiness kFullyRested{};

}  // namespace bt::sim
