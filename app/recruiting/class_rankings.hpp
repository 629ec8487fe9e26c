#pragma once
// The national ranking of this year's signing classes as the Class Rankings view shows it: each program's
// signees scored by their national ranks, counted by stars, with their average stars and the best of them.
// Computed from the recruiting world; the stored class points are not read.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"
#include "engine/recruiting/world.hpp"

namespace bt {

struct ClassRankingRow {
    std::int64_t program_id = 0;
    std::string school;
    std::string conference;  // the abbreviation; empty when it is not found
    std::uint64_t rank = 0;  // set by number_class_rankings
    double real_points = 0.0;
    std::int32_t points = 0;  // real_points rounded half away from zero, saturating
    std::uint32_t signees = 0;
    std::array<std::uint32_t, 5> by_stars{};  // five, four, three, two, one
    double avg_stars = 0.0;
    std::optional<std::string> best;  // the signee with the best national rank
    std::optional<std::int64_t> best_id;
};

// Program id -> indices into the world's recruits of its signees, in class order.
using SigneesByProgram = std::map<std::int64_t, std::vector<std::size_t>>;

SigneesByProgram signees_by_program(const recruiting::RecruitingWorld& world);

// One row per program of the world, in its order (ascending id), rank not set. `national_ranks` is
// aligned with the world's recruits.
std::vector<ClassRankingRow> build_class_ranking_rows(const recruiting::RecruitingWorld& world,
                                                      std::span<const std::uint64_t> national_ranks,
                                                      const SigneesByProgram& signees,
                                                      const std::map<std::int64_t, std::int64_t>& conference_of,
                                                      const std::map<std::int64_t, std::string>& abbrevs);

// Stable: real points descending (in the total order of doubles), then school byte by byte.
std::vector<ClassRankingRow> sort_class_rankings(std::vector<ClassRankingRow> rows);

// Rank 1, 2, 3 ... in the given order; equal points never share a rank.
std::vector<ClassRankingRow> number_class_rankings(std::vector<ClassRankingRow> rows);

// The whole ranking of the save's current year, best class first.
std::vector<ClassRankingRow> load_class_rankings(db::Connection& connection);

json::OrderedJson write_class_rankings(std::span<const ClassRankingRow> rows);

}  // namespace bt
