#pragma once
// The national ranking of a year's recruiting classes by class points.

#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"

namespace bt {

// Every program's class rank for `year` (1 for the most class points; equal points by lower
// program id), or none when no commitment of that year has a nationally ranked recruit.
std::optional<std::map<std::int64_t, std::int64_t>> rank_recruiting_classes(db::Connection& connection,
                                                                            std::int64_t year);

// What one commitment earns: 100 x 0.997^(national rank - 1), a rank below 1 counting as 1.
double class_points(std::int64_t national_rank);

}  // namespace bt
