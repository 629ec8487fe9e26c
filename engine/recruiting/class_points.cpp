/*
 * Turns national ranks into points, sums them per program and sorts the programs by their sums.
 * Both rankings share the same totals and differ in how they break ties and in what they return: a
 * rank for every listed program, or the standing of one. A program without commitments is missing
 * from the totals and is read as 0 points.
 */
#include "engine/recruiting/class_points.hpp"

#include <algorithm>
#include <compare>

#include "engine/core/rounding.hpp"

namespace bt::recruiting {
namespace {

constexpr double kTopPoints = 100.0;
constexpr double kPointsDecay = 0.997;

// Exponent 5 is 101 in binary: the result takes base, skips base^2 and takes base^4, which makes
// base^5 in three rounds.
double integer_power(double base, std::uint64_t exponent) {
    double result = 1.0;
    while (exponent > 0) {
        if ((exponent & 1U) != 0) result *= base;
        base *= base;
        exponent >>= 1U;
    }
    return result;
}

std::map<std::int64_t, double> points_by_program(std::span<const RankedCommitment> commitments) {
    std::map<std::int64_t, double> totals;
    for (const RankedCommitment& c : commitments) totals[c.program_id] += class_points(c.national_rank);
    return totals;
}

double points_of(const std::map<std::int64_t, double>& totals, std::int64_t program_id) {
    const auto it = totals.find(program_id);
    return it == totals.end() ? 0.0 : it->second;
}

}  // namespace

double class_points(std::int64_t national_rank) {
    // The rank is tested before the cast, because 0 or a negative rank would wrap to a huge
    // exponent and earn almost nothing instead of the full 100.
    const std::uint64_t exponent = national_rank <= 1 ? 0 : static_cast<std::uint64_t>(national_rank) - 1;
    return kTopPoints * integer_power(kPointsDecay, exponent);
}

std::optional<std::map<std::int64_t, std::int64_t>> rank_recruiting_classes(
    std::span<const RankedCommitment> commitments, std::span<const std::int64_t> program_ids) {
    if (commitments.empty()) return std::nullopt;
    const std::map<std::int64_t, double> totals = points_by_program(commitments);
    struct Row {
        std::int64_t program_id;
        double points;
    };
    std::vector<Row> rows;
    rows.reserve(program_ids.size());
    for (const std::int64_t id : program_ids) rows.push_back({id, points_of(totals, id)});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        // The arguments are swapped to sort descending: a negative order means that b has fewer
        // points, so a goes first.
        const auto order = std::strong_order(b.points, a.points);
        return order != 0 ? order < 0 : a.program_id < b.program_id;
    });
    std::map<std::int64_t, std::int64_t> ranks;
    // An id listed twice keeps its first, better rank but still uses up two places.
    for (std::size_t i = 0; i < rows.size(); ++i) ranks.emplace(rows[i].program_id, static_cast<std::int64_t>(i) + 1);
    return ranks;
}

ClassStanding class_standing(std::span<const RankedCommitment> commitments, std::span<const ProgramSchool> programs,
                             std::optional<std::int64_t> program_id) {
    if (!program_id) return {};
    const std::map<std::int64_t, double> totals = points_by_program(commitments);
    struct Row {
        const ProgramSchool* program;
        double points;
    };
    std::vector<Row> rows;
    rows.reserve(programs.size());
    for (const ProgramSchool& p : programs) rows.push_back({&p, points_of(totals, p.id)});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const auto order = std::strong_order(b.points, a.points);
        return order != 0 ? order < 0 : a.program->school < b.program->school;
    });
    ClassStanding standing;
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.program->id == *program_id; });
    if (at != rows.end()) standing.rank = static_cast<std::uint64_t>(at - rows.begin()) + 1;
    // The points come from the totals and not from the rows, so a program outside the list still
    // gets its points beside rank 0.
    standing.points = round_saturating_i32(points_of(totals, *program_id));
    return standing;
}

}  // namespace bt::recruiting
