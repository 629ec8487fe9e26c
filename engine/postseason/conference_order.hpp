#pragma once
// How the programs of one conference rank against each other: the order that seeds its tournament
// and names its regular-season champion.

#include <cstdint>

#include "engine/postseason/rpi.hpp"
#include "engine/postseason/season_record.hpp"

namespace bt {

// Whether a ranks before b: higher conference winning percentage, then higher overall winning
// percentage, then higher RPI, then lower program id. A percentage without decisions is 0; a program
// without a record counts 0-0, without an RPI 0.
bool compare_conference_standing(const SeasonRecords& records, const RpiMap& rpi, std::int64_t a, std::int64_t b);

}  // namespace bt
