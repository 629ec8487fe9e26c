#pragma once
// The computer programs' assistant moves when the budget phase ends. Programs take turns, highest net
// first, on one shared market of free coaches: a program in the red sheds its best-paid assistants
// down to three; a program in the black fills open places within a share of its net and may trade its
// weakest assistant for a clearly better free agent. A coach hired by one program is gone for the
// next; a coach released by one is on the market for those that follow.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"

namespace bt {

struct StaffCoach {
    std::int64_t id = 0;
    std::int32_t recruiting = 0;
    std::int32_t scouting = 0;
    std::int32_t development = 0;
    std::int64_t salary = 0;  // an assistant's stored salary; a free agent's asking salary

    friend bool operator==(const StaffCoach&, const StaffCoach&) = default;
};

// (recruiting + scouting + development) / 3 as a real.
double rating_average(const StaffCoach& coach);

struct StaffPolicy {
    std::int32_t staff_cap = 3;  // assistants the program fills up to
    double hiring_share = 0.10;  // of its net, the most it spends on hires
};

// builder 4 and 0.15, win_now 5 and 0.25, frugal 3 and 0.10.
StaffPolicy staff_policy(Persona persona);

// A computer program with books for the year.
struct StaffProgram {
    std::int64_t program_id = 0;
    std::int64_t net = 0;  // the year's income less its fixed costs, whole dollars
    Persona persona = Persona::Frugal;
    std::vector<StaffCoach> assistants;
};

struct StaffDecision {
    std::vector<StaffCoach> releases;  // in the order they leave
    std::vector<StaffCoach> hires;     // in the order they join, each with his asking salary
};

// One program's moves against the market as it stands at its turn (free agents best first, each with
// his asking salary).
StaffDecision decide_staff_moves(const StaffProgram& program, std::span<const StaffCoach> market);

enum class StaffMoveKind : std::uint8_t { Release, Hire };

struct StaffMove {
    StaffMoveKind kind = StaffMoveKind::Hire;
    std::int64_t program_id = 0;
    std::int64_t coach_id = 0;
    std::int64_t salary = 0;  // a hire's salary, his asking salary; 0 for a release

    friend bool operator==(const StaffMove&, const StaffMove&) = default;
};

// Every program's moves in the order they are written: programs by net, highest first, then by
// program id; within a program its releases, then its hires. `market` is the free agents ordered by
// rating sum, highest first, each with his asking salary. A released coach joins the market at his
// asking salary, after every coach of an equal or higher average.
std::vector<StaffMove> plan_staff_moves(std::span<const StaffProgram> programs, std::vector<StaffCoach> market);

}  // namespace bt
