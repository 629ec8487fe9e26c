/*
 * Works out how many recruits a program covers and picks that many from the class. The count comes
 * from the database, while the pick works on the loaded world alone, so covered_recruits can be
 * called with any count; scouting_coverage joins the two.
 */
#include "app/recruiting/scouting_coverage.hpp"

#include <algorithm>
#include <compare>
#include <limits>
#include <vector>

#include "app/recruiting/pitch_allowance.hpp"
#include "engine/world/hometown.hpp"

namespace bt {
namespace {

constexpr std::int64_t kAllocationPerCoveredRecruit = 5000;

}  // namespace

std::uint32_t load_coverage_count(db::Connection& connection, std::int64_t program_id) {
    const auto scouting =
        connection.query_value<std::int64_t>("SELECT COALESCE(SUM(scouting), 0) FROM coaches WHERE program_id = ?1",
                                             program_id);
    const std::int64_t recruiting = load_budget_split(connection, program_id).second;
    // The division drops the remainder: scouting that sums to 150 and an allocation of 23,000 give
    // 150 + 4 = 154. Each part is floored at 0 by itself, so a negative one can't eat into the
    // other.
    const std::int64_t count = std::max<std::int64_t>(0, scouting) +
                               std::max<std::int64_t>(0, recruiting) / kAllocationPerCoveredRecruit;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

// `national_ranks` is read by the recruit's position in the world, so it needs an entry for each
// recruit, in the same order.
IdSet covered_recruits(const recruiting::RecruitingWorld& world, std::size_t program_index,
                       std::span<const std::uint64_t> national_ranks, std::uint64_t count) {
    struct Candidate {
        std::int64_t id;
        double miles;
        std::uint64_t national_rank;
    };
    const recruiting::RecruitProgram& program = world.programs[program_index];
    const GeoPoint campus = geo_point(program.lat, program.lon);
    std::vector<Candidate> candidates;
    candidates.reserve(world.recruits.size());
    for (std::size_t i = 0; i < world.recruits.size(); ++i) {
        const recruiting::Recruit& r = world.recruits[i];
        candidates.push_back({r.id, distance_miles(geo_point(r.home_lat, r.home_lon), campus), national_ranks[i]});
    }
    // A count above the class size covers the whole class; without the limit the sort's middle
    // would lie past the end.
    const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(count, candidates.size()));
    // The id makes the order total, so the partial sort gives what a full sort would.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(taken), candidates.end(),
                      [](const Candidate& a, const Candidate& b) {
                          // strong_order ranks every double, even a NaN, where a plain < could
                          // break the consistent ordering the sort relies on. Two recruits exactly
                          // as far away go on to the rank, and equal ranks to the id.
                          if (const auto order = std::strong_order(a.miles, b.miles); order != 0) return order < 0;
                          if (a.national_rank != b.national_rank) return a.national_rank < b.national_rank;
                          return a.id < b.id;
                      });
    IdSet covered;
    covered.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i) covered.insert(candidates[i].id);
    return covered;
}

IdSet scouting_coverage(db::Connection& connection, const recruiting::RecruitingWorld& world,
                        std::size_t program_index, std::span<const std::uint64_t> national_ranks) {
    const std::uint32_t count = load_coverage_count(connection, world.programs[program_index].id);
    return covered_recruits(world, program_index, national_ranks, count);
}

}  // namespace bt
