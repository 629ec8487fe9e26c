#pragma once
// Filling and seeding the national field by RPI, splitting a seeded list into the brackets of one
// national stage, and a conference's tournament pools from its members in conference order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/postseason/bracket.hpp"
#include "engine/postseason/rpi.hpp"

namespace bt {

// The teams of the last national stage before the final.
inline constexpr std::size_t kCwsTeams = 8;

// The national stages played before the final, in their order.
enum class NationalStage : std::uint8_t { Regional, Super, Cws };

template <>
struct EnumTexts<NationalStage> {
    static constexpr std::array<std::string_view, 3> kTexts{"regional", "super", "cws"};
};

// One bracket made from a seeded list: its teams in seed order.
struct StageBracket {
    BracketFormat format = BracketFormat::DoubleElim;
    std::vector<std::int64_t> teams;

    friend bool operator==(const StageBracket&, const StageBracket&) = default;
};

// The RPI order: higher RPI first, equal RPI by lower program id; a program without an RPI counts 0.
bool compare_by_rpi(const RpiMap& rpi, std::int64_t a, std::int64_t b);

// The seeded field, national seed 1 first: the automatic bids (the best `field_size` of them by RPI
// when there are that many), then the best programs of the RPI map not among them until the field is
// full, all in RPI order. Smaller than `field_size` only when fewer programs have an RPI.
std::vector<std::int64_t> order_seeds(std::span<const std::int64_t> automatic_bids, const RpiMap& rpi,
                                      std::size_t field_size);

// The same over teams numbered 0 to n - 1, team i with the RPI rpi_by_team[i]: every team is a
// candidate, and the lower number wins a tie.
std::vector<std::int64_t> order_seeds(std::span<const std::int64_t> automatic_bids, std::span<const double> rpi_by_team,
                                      std::size_t field_size);

// The brackets of one national stage, bracket 1 first.
//   regional: g = n / 4 double-elimination brackets; bracket k (from 0) takes positions k, 2g-1-k,
//             2g+k and 4g-1-k; positions past 4g are left out.
//   super:    n / 2 series; bracket i pairs positions i and n-1-i.
//   cws:      two double-elimination brackets from the first eight: positions 0, 3, 4, 7 and
//             1, 2, 5, 6. Fewer than eight seeds are a programming error (FatalError).
std::vector<StageBracket> pair_seeds(NationalStage stage, std::span<const std::int64_t> seeds);

// A conference's tournament pools, each in seed order: class 0 none; class 1 one pool of the first
// four members; class 2 two pools from the first eight, members 1, 4, 5, 8 and 2, 3, 6, 7. Too few
// members for the class, or another class, are a programming error (FatalError).
// The places in the member list (0 the first) of each of those pools, for callers that fill them
// without building the lists; the same errors.
using PoolPlaces = std::array<std::size_t, 4>;
std::span<const PoolPlaces> conference_tournament_pool_places(std::uint8_t size_class, std::size_t members);
std::vector<std::vector<std::int64_t>> conference_tournament_pools(std::uint8_t size_class,
                                                                   std::span<const std::int64_t> members);

}  // namespace bt
