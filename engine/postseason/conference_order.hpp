#pragma once
// How the programs of one conference rank against each other: the order that seeds its tournament
// and names its regular-season champion.

#include <array>
#include <cstdint>

#include "engine/postseason/rpi.hpp"
#include "engine/postseason/season_record.hpp"

namespace bt {

// The keys of the order, each higher first: conference winning percentage, overall winning
// percentage, RPI. A percentage without decisions is 0.
using StandingKeys = std::array<double, 3>;

StandingKeys conference_standing_keys(const SeasonRecord& record, double rpi);

// Whether the team with keys_a and id a ranks before the one with keys_b and id b: the keys in
// order, each higher first (compared in total order), then the lower id.
bool standing_keys_before(const StandingKeys& keys_a, std::int64_t a, const StandingKeys& keys_b, std::int64_t b);

// The keys as whole numbers in the same total order (total_order_key), for orders that compare them
// often: standing_rank_before of two teams' ranks is standing_keys_before of their keys.
using StandingRank = std::array<std::int64_t, 3>;
StandingRank standing_rank(const StandingKeys& keys);
bool standing_rank_before(const StandingRank& rank_a, std::int64_t a, const StandingRank& rank_b, std::int64_t b);

// Whether a ranks before b: higher conference winning percentage, then higher overall winning
// percentage, then higher RPI, then lower program id. A program without a record counts 0-0, without
// an RPI 0.
bool compare_conference_standing(const SeasonRecords& records, const RpiMap& rpi, std::int64_t a, std::int64_t b);

}  // namespace bt
