#pragma once
// The season close's grading of every head coach: expectation, season score, recruiting part, grade,
// job security, outcome and coach points, one evaluation per coach from what the save holds of his
// program's season.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/career/evaluation.hpp"
#include "engine/core/enums.hpp"

namespace bt {

// Program id -> place from 1.
using ProgramPlaces = std::map<std::int64_t, std::int64_t>;

// A program with a season row of the year and its prestige before that season.
struct ProgramPrestige {
    std::int64_t program_id = 0;
    std::int64_t prestige = 0;
};

// The place of each program by prestige, highest first, equal prestige by lower id: the class rank a
// program of its standing is expected to sign.
ProgramPlaces expected_class_ranks(std::span<const ProgramPrestige> programs);

// clamp(4 x log2(max(expected, 1) / max(actual, 1)), -6, 6): positive when the class ranks better than
// the program's standing promised.
double recruiting_part(std::int64_t class_rank, std::int64_t expected_class_rank);

// Whether a computer coach retires at this season close: one uniform draw below 0.04 from the stream
// of the save seed keyed by the year and the coach.
bool draws_retirement(std::uint64_t seed, std::int64_t year, std::int64_t coach_id);

// What holds for every coach graded at one season close.
struct GradingLeague {
    std::uint64_t seed = 0;
    std::int64_t year = 0;
    std::uint64_t programs = 0;  // every program of the league
    std::uint64_t field = 64;    // the national tournament's field
    bool coach_firing = true;    // whether the user's coach may be fired
    // The previous year's class ranks; none when no class of that year had a ranked recruit.
    std::optional<ProgramPlaces> class_ranks;
    ProgramPlaces expected_class_ranks;
};

// One head coach and what the save holds of his program's season.
struct CoachSeason {
    std::int64_t coach_id = 0;
    std::int64_t program_id = 0;
    std::int64_t hired_year = 0;     // the graded year itself when the save has none
    std::int64_t hire_prestige = 0;  // the program's current prestige when the save has none
    bool users = false;              // the user's head coach
    // The program's season row of the year.
    std::int64_t prestige_before = 0;
    std::optional<std::int64_t> rpi_rank;
    Finish finish = Finish::None;  // an unreadable stored finish is passed as none
    std::optional<std::int64_t> preseason_rank;
    std::vector<double> earlier_grades;  // his grades at this program before this year, newest first
    std::int64_t titles = 0;             // the program's titles in the last five seasons under him
};

// The coach's evaluation of the league's year. Fired at seasons >= 3 with security below 15 (the
// user's coach only while coach firing is on); otherwise the user's coach is kept and a computer coach
// retires by his draw or is kept.
Evaluation evaluate_head_coach(const GradingLeague& league, const CoachSeason& coach);

}  // namespace bt
