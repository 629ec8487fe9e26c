#pragma once
// The order of a recruit's suitors: every program by a key that puts interest first and breaks ties
// with a fixed hash of the recruit and the program, below a thousandth of a point of interest.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

// interest[r][p] * 1000 + (hash of the seed, the recruit's id and the program's id) mod 1000.
std::int64_t suitor_key(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index);

// suitor_key of every program for the recruit, in program order.
std::vector<std::int64_t> suitor_keys(const RecruitingWorld& world, std::size_t recruit_index);

// Every program's id, best suitor first: key descending, then program id ascending.
std::vector<std::int64_t> suitor_order(const RecruitingWorld& world, std::size_t recruit_index);

// What packing suitors into single numbers reads of the world's programs, worked out once for a class:
// their ids in program order and the bits the greatest of them takes.
struct SuitorPacking {
    std::vector<std::uint64_t> ids;
    int id_bits = 0;
};

// None when a program's id does not pack (negative, or 2^22 or more).
std::optional<SuitorPacking> suitor_packing(const RecruitingWorld& world);

// A recruit's suitors as numbers whose ascending order is the suitor order, each with its program's id in
// its low `id_bits` bits, in program order: the order without sorting it, for a reader that needs only
// its front.
std::vector<std::uint64_t> packed_suitors(const RecruitingWorld& world, const SuitorPacking& packing,
                                          std::size_t recruit_index);

// packed_suitors of every recruit, in the world's recruit order: drawn once for the readers of a class
// that each need every recruit's suitors (the commitment board, a program's standings).
std::vector<std::vector<std::uint64_t>> packed_class_suitors(const RecruitingWorld& world,
                                                             const SuitorPacking& packing);

// A program's rival among the recruit's other suitors: of the programs with a greater key, the nearest
// (the first in program order on equal keys), or with none of them the best of the rest (the last in
// program order on equal keys).
struct SuitorStanding {
    std::optional<std::size_t> rival;  // a place in the world's programs; none without another program
};
SuitorStanding suitor_standing(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index);

// The same standing read off a recruit's packed suitors (packed_suitors with `id_bits`), without drawing
// any tie-break again.
SuitorStanding packed_standing(std::span<const std::uint64_t> packed, int id_bits, std::size_t program_index);

// The program's place in the recruit's ranking of schools as the player is shown it: 1 + the number of
// other programs whose interest in the recruit is at least this program's. A program level with it in
// interest counts ahead of it whatever the tie-break of the suitor order, as it would in a pitch's
// projection, which cannot know the tie-breaks at an interest it has not reached yet.
std::uint64_t suitor_rank(const RecruitingWorld& world, std::size_t recruit_index, std::size_t program_index);

}  // namespace bt::recruiting
