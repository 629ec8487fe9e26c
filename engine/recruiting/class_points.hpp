#pragma once
// Class points: each committed recruit earns his program points by his national rank in the class, and
// programs are ranked by their totals. The year's class ranks break equal totals by program id; a
// program's standing through a signing wave breaks them by school name.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bt::recruiting {

// 100 * 0.997^(national rank - 1), the power by square-and-multiply; a rank below 1 counts as 1.
double class_points(std::int64_t national_rank);

// One commitment of a recruit with a national rank.
struct RankedCommitment {
    std::int64_t program_id = 0;
    std::int64_t national_rank = 0;
};

// Every program's class rank (1 for the most points; equal points by lower program id), the points summed
// in row order; none when no commitment is given, rather than every program level at 0.
std::optional<std::map<std::int64_t, std::int64_t>> rank_recruiting_classes(
    std::span<const RankedCommitment> commitments, std::span<const std::int64_t> program_ids);

struct ClassStanding {
    std::uint64_t rank = 0;   // 0 without a program, or for a program not in the list
    std::int32_t points = 0;  // rounded half away from zero, saturating

    friend bool operator==(const ClassStanding&, const ClassStanding&) = default;
};

struct ProgramSchool {
    std::int64_t id = 0;
    std::string school;
};

// A program's standing among `programs` from the commitments counted (those through the wave asked for):
// points descending in the total order of doubles, equal points by school name byte by byte.
ClassStanding class_standing(std::span<const RankedCommitment> commitments, std::span<const ProgramSchool> programs,
                             std::optional<std::int64_t> program_id);

}  // namespace bt::recruiting
