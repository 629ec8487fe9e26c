/*
 * Rates how fit a pitcher is to throw, from a log of pitches and his stamina. Both public
 * functions go through readiness_at, which sorts the log into seven day buckets, charges each day
 * a cost that fades with rest, and takes the remainder from 100. compute_readiness then repeats
 * that calculation on the days ahead to find the waiting times. Nothing is kept between calls, and
 * the log may be in any order.
 */
#include "engine/sim/workload.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace bt::sim {
namespace {

constexpr int kWorkloadWindow = 7;        // the day and the six days before it
constexpr int kMaxReadyIn = 7;            // after a week every pitch is out of the window
constexpr std::uint8_t kStartLine = 85;   // readiness needed to start
constexpr std::uint8_t kReliefLine = 75;  // readiness needed to relieve

std::uint32_t add_saturating(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t sum = a + b;
    // An unsigned sum that wrapped is smaller than either operand, so this test catches overflow.
    return sum < a ? std::numeric_limits<std::uint32_t>::max() : sum;
}

// The day is 64-bit here so that the days after a late day (day + 7) cannot overflow.
Readiness readiness_at(std::span<const PitchLogEntry> log, std::int64_t day, double stamina) {
    std::array<std::uint32_t, kWorkloadWindow> pitches{};  // pitches[k]: thrown on day - k
    for (const PitchLogEntry& entry : log) {
        // Entries after the day give a negative k and are skipped.
        const std::int64_t k = day - entry.day;
        if (k >= 0 && k < kWorkloadWindow) pitches[k] = add_saturating(pitches[k], entry.pitches);
    }

    // Pitches' worth of cost recovered per day: 27 at stamina 50, 23.4 at 20, 30.6 at 80.
    const double recovery = (std::clamp(stamina, 20.0, 80.0) - 50.0) * 0.12 + 27.0;
    double shortfall = 0.0;
    for (int k = 0; k < kWorkloadWindow; ++k) {
        if (pitches[k] == 0) continue;
        const double p = pitches[k];
        const double cost = std::min((0.4 * std::max(p - 30.0, 0.0) + p) + 6.0, 150.0);
        // At stamina 50, 90 pitches cost 0.4 * 60 + 90 + 6 = 120; four days later 120 - 108 = 12
        // remains, so readiness is 88. The floor at 0 keeps a recovered day from offsetting
        // another.
        shortfall += std::max(0.0, cost - k * recovery);
    }

    // Counts back from yesterday to the first day off; today is left out.
    int streak = 0;
    while (streak + 1 < kWorkloadWindow && pitches[streak + 1] > 0) ++streak;

    Readiness r;
    const double rest = 100.0 - (8.0 * std::max(streak - 1, 0) + shortfall);
    r.percent = static_cast<std::uint8_t>(std::floor(std::clamp(rest, 0.0, 100.0)));
    r.pitched_today = pitches[0] > 0;
    r.pitches_7_days = 0;
    for (const std::uint32_t p : pitches) r.pitches_7_days = add_saturating(r.pitches_7_days, p);
    r.consecutive_days = static_cast<std::uint8_t>(streak);
    // Three straight days of work rule him out whatever his percentage.
    const bool tired_run = pitches[1] > 0 && pitches[2] > 0 && pitches[3] > 0;
    const bool can_pitch = !r.pitched_today && !tired_run;
    r.start_available = can_pitch && r.percent >= kStartLine;
    r.relief_available = can_pitch && r.percent >= kReliefLine;
    r.start_ready_in = 0;
    r.relief_ready_in = 0;
    return r;
}

}  // namespace

Readiness readiness_on_day(std::span<const PitchLogEntry> log, std::int32_t day, double stamina) {
    return readiness_at(log, day, stamina);
}

Readiness compute_readiness(std::int32_t day, std::span<const PitchLogEntry> log, double stamina) {
    Readiness r = readiness_at(log, day, stamina);

    // Later entries must go, or the projected days below would reach them.
    std::vector<PitchLogEntry> kept;
    kept.reserve(log.size());
    for (const PitchLogEntry& entry : log) {
        if (entry.day <= day) kept.push_back(entry);
    }

    bool start_found = false;
    bool relief_found = false;
    // At k = 7 every kept entry has left the window, so both searches end with a day found.
    for (int k = 0; k <= kMaxReadyIn && !(start_found && relief_found); ++k) {
        const Readiness later = readiness_at(kept, static_cast<std::int64_t>(day) + k, stamina);
        if (!start_found && later.start_available) {
            r.start_ready_in = static_cast<std::uint8_t>(k);
            start_found = true;
        }
        if (!relief_found && later.relief_available) {
            r.relief_ready_in = static_cast<std::uint8_t>(k);
            relief_found = true;
        }
    }
    return r;
}

}  // namespace bt::sim
