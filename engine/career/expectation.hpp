#pragma once
// What the athletic director expects of a head coach, on the prestige scale: the program's standing,
// raised toward the prestige it had when he was hired, and blended with its preseason rank.

#include <cstdint>
#include <optional>

namespace bt {

// The larger of the prestige P and (P + H) x 0.5, the sum taken in whole numbers. A coach without a
// hire prestige is passed H = P.
double expectation_base(std::int64_t prestige, std::int64_t hire_prestige);

// (rank_score(rank, programs, field) + level) x 0.5.
double blend_rank_expectation(std::uint64_t rank, std::uint64_t programs, std::uint64_t field, double level);

// The coach expectation: expectation_base(P, H), blended with the program's preseason rank of the year
// when it has one.
double coach_expectation(std::optional<std::uint64_t> preseason_rank, std::uint64_t programs, std::uint64_t field,
                         std::int64_t prestige, std::int64_t hire_prestige);

}  // namespace bt
