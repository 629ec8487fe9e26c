#pragma once
// How many recruits a program's staff covers without a report, and which: the nearest to campus, the
// better national rank and then the lower id first. A covered recruit shows his public window.

#include <cstdint>
#include <span>
#include <unordered_set>

#include "app/db/connection.hpp"
#include "engine/recruiting/world.hpp"

namespace bt {

using IdSet = std::unordered_set<std::int64_t>;

// The scouting of every coach of the program, head coach included, plus one for each 5,000 of its
// recruiting allocation; a negative sum or allocation adds nothing.
std::uint32_t load_coverage_count(db::Connection& connection, std::int64_t program_id);

// The first coverage-count recruits of the class ordered by distance from the program's campus (not
// rounded), national rank, then id. `national_ranks` is aligned with the world's recruits.
IdSet scouting_coverage(db::Connection& connection, const recruiting::RecruitingWorld& world,
                        std::size_t program_index, std::span<const std::uint64_t> national_ranks);

// The recruits the count covers, without the database (the count given).
IdSet covered_recruits(const recruiting::RecruitingWorld& world, std::size_t program_index,
                       std::span<const std::uint64_t> national_ranks, std::uint64_t count);

}  // namespace bt
