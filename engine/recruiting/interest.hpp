#pragma once
// A recruit's interest in a program: a baseline of five parts computed from the recruit and the program
// alone (prestige, location, playing time, fit, facilities), plus the year's pitch gains of that program
// with him. Interest sums wrap in 32 bits, so no total is ever out of range.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

struct InterestParts {
    std::int32_t prestige = 0;
    std::int32_t location = 0;
    std::int32_t playing_time = 0;
    std::int32_t fit = 0;
    std::int32_t facilities = 0;

    friend bool operator==(const InterestParts&, const InterestParts&) = default;
};

// Reads of the recruit his id, home state and place, ovr, stars and position; of the program its id, state,
// place, prestige, depth lists (each from best to worst) and facility level.
InterestParts interest_parts(std::int64_t seed, const Recruit& recruit, const RecruitProgram& program);

// a + b with 32-bit wrap-around.
constexpr std::int32_t wrapping_add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The five parts and the pitch gain added up with 32-bit wrap-around.
std::int32_t interest_total(const InterestParts& parts, std::int32_t pitch_gain);

// One row per recruit (in list order), one entry per program (in list order). Gains of pairs that are
// not in the two lists are ignored.
std::vector<std::vector<std::int32_t>> compute_interest_matrix(std::span<const Recruit> recruits,
                                                               std::span<const RecruitProgram> programs,
                                                               std::int64_t seed, const PitchGains& pitch_gains);

}  // namespace bt::recruiting
