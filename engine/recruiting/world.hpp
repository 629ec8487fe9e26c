#pragma once
// The recruiting world: one year's recruiting as every recruiting step sees it. The programs with what
// recruiting needs of them, the year's class, the year's summed pitch gains per recruit and program, and
// every recruit's interest in every program. It is filled from the save for each step and never stored.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/finance/facility.hpp"

namespace bt::recruiting {

// The colour read for a program colour the save leaves empty.
inline constexpr std::string_view kMissingColor = "#5a5f66";

struct StaffCoach {
    std::int64_t coach_id = 0;
    std::uint8_t recruiting = 0;  // 0-100

    friend bool operator==(const StaffCoach&, const StaffCoach&) = default;
};

// Overall ratings per position (C ... RP), each list from best to worst.
using DepthLists = std::array<std::vector<std::int32_t>, kEnumCount<Position>>;

struct RecruitProgram {
    std::int64_t id = 0;
    std::string school;
    std::int64_t prestige = 0;
    double lat = 0.0;  // degrees
    double lon = 0.0;
    std::string state;  // compared byte for byte with a recruit's home state
    std::int64_t roster_limit = 0;
    std::string primary_color{kMissingColor};
    std::string secondary_color{kMissingColor};
    // The rostered players of earlier classes by listed position; this year's signed recruits are not in it.
    DepthLists depth;
    std::vector<StaffCoach> staff;    // head coach first, then assistants by id
    std::uint8_t facility_level = 0;  // the clubhouse's level less its age penalty
};

struct Recruit {
    std::int64_t id = 0;
    std::string first_name;
    std::string last_name;
    Position position = Position::C;
    std::string hometown;
    std::string home_state;
    double home_lat = 0.0;  // degrees
    double home_lon = 0.0;
    std::uint8_t stars = 0;                   // 1-5
    std::string potential;                    // a grade's text
    std::optional<std::int64_t> signed_with;  // his program once he has signed
    std::vector<std::int32_t> ratings;        // whole points, the position's rating set
    std::int32_t ovr = 0;                     // overall_rating(position, ratings)
};

// The year's summed pitch gain of each (recruit id, program id) pair that has pitches; a missing pair is 0.
using PitchGains = std::map<std::pair<std::int64_t, std::int64_t>, std::int32_t>;

struct RecruitingWorld {
    std::optional<std::int64_t> user_program_id;
    std::int64_t seed = 0;
    std::int64_t year = 0;
    Phase phase = Phase::Recruiting;
    std::vector<RecruitProgram> programs;  // ascending id
    std::vector<Recruit> recruits;         // the year's class, ascending id
    // interest[r][p]: recruit r's interest in program p, by their places in the two lists above.
    std::vector<std::vector<std::int32_t>> interest;
    PitchGains pitch_gains;
};

// The clubhouse level that draws recruits: the first clubhouse entry's level less one when it is dated
// and two when it is worn, never below 0; 0 without a clubhouse entry.
std::uint8_t clubhouse_interest_level(std::span<const Facility> facilities);

// A program's rostered players of earlier classes: the lengths of its depth lists added up.
std::uint64_t rostered_count(const RecruitProgram& program);

// max(0, roster limit - rostered players of earlier classes), capped at the 32-bit range.
std::uint32_t open_roster_spots(const RecruitProgram& program);

// Places in the world's lists by id; none when the id is not there.
std::optional<std::size_t> find_program(const RecruitingWorld& world, std::int64_t program_id);
std::optional<std::size_t> find_recruit(const RecruitingWorld& world, std::int64_t recruit_id);

}  // namespace bt::recruiting
