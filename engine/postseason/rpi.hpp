#pragma once
// The rating percentage index of a season, computed from one side's view of each finished game:
// 25% weighted winning percentage, 50% opponents' winning percentage, 25% opponents' opponents'.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace bt {

// One side of one finished game; every game gives two, the home side's first.
struct TeamResult {
    std::int64_t program_id = 0;
    std::int64_t opponent_id = 0;
    bool won = false;
    bool home = false;

    friend bool operator==(const TeamResult&, const TeamResult&) = default;
};

// Program id -> RPI, for exactly the programs with at least one result.
using RpiMap = std::map<std::int64_t, double>;

// Winning percentage with a road win and a home loss weighed 1.4, a home win and a road loss 0.6; an
// opponent's percentage leaves out its games against the program rated; means are over games, so an
// opponent met three times counts three times. An opponent without results of its own adds 0.
RpiMap compute_rpi(std::span<const TeamResult> results);

// The programs of an RPI map, in ascending id.
std::vector<std::int64_t> collect_record_program_ids(const RpiMap& rpi);

}  // namespace bt
