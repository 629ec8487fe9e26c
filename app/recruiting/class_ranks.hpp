#pragma once
// The national ranking of a year's recruiting classes by class points, read from the save.

#include <cstdint>
#include <map>
#include <optional>

#include "app/db/connection.hpp"
#include "engine/recruiting/class_points.hpp"

namespace bt {

// Every program's class rank for `year` (1 for the most class points; equal points by lower program id),
// or none when no commitment of that year has a nationally ranked recruit.
std::optional<std::map<std::int64_t, std::int64_t>> rank_recruiting_classes(db::Connection& connection,
                                                                            std::int64_t year);

// What one commitment earns: 100 x 0.997^(national rank - 1), a rank below 1 counting as 1.
using recruiting::class_points;

}  // namespace bt
