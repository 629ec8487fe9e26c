#pragma once
// The athletic director's mandate for the user's head coach while a season runs: the expectation, the
// target that meets it, the pace by the live RPI rank, his job security and his tenure.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/career/goal.hpp"
#include "engine/career/pace.hpp"
#include "engine/career/security.hpp"
#include "engine/json/read.hpp"
#include "engine/postseason/rpi.hpp"
#include "engine/postseason/season_record.hpp"

namespace bt {

// What the save holds for the mandate of the year.
struct MandateInputs {
    std::int64_t year = 0;
    std::int64_t prestige = 0;  // the program's current prestige
    std::optional<std::int64_t> hired_year;
    std::optional<std::int64_t> hire_prestige;  // none counts as the program's prestige
    std::optional<std::int64_t> preseason_rank;
    std::optional<std::uint64_t> rpi;             // the live rank (live_rpi_rank)
    std::optional<std::int32_t> latest_security;  // his latest evaluation at this program
    std::uint64_t programs = 0;
    std::uint64_t field = 64;
    bool coach_firing = true;
};

struct Mandate {
    Goal goal;
    double expectation = 0;
    std::optional<std::uint64_t> rpi;
    std::optional<Pace> pace;  // none while rpi is none
    std::int32_t security = 0;
    SecurityStatus status = SecurityStatus::Stable;
    std::int64_t seasons = 0;  // at the program, this one included
    std::int64_t grace = 0;    // season closes, this one included, at which he cannot yet be fired
    bool firing = true;

    friend bool operator==(const Mandate&, const Mandate&) = default;
};

// The program's place by RPI among the year's programs (higher RPI first, equal RPI by lower id),
// or none before it has a decided game.
std::optional<std::uint64_t> live_rpi_rank(const SeasonRecords& records, std::span<const TeamResult> results,
                                           std::int64_t program_id);

Mandate compute_mandate(const MandateInputs& in);

// {goal, expectation, rpi, pace, security, status, seasons, grace, firing}.
json::OrderedJson write_mandate(const Mandate& mandate);

}  // namespace bt
