#pragma once
// Whom a program signs in a signing wave, from the recruits it leads: in the first two waves only those
// at or above the star level its prestige calls for, later any it has a use for; a position group with
// no need left takes only five-star recruits.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/recruiting/need.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

// The fewest stars a program signs in `wave`: 1 from wave 3 on; before, prestige (held within 0..99)
// / 30 + 1.
std::uint8_t minimum_signing_stars(std::int64_t prestige, std::uint32_t wave);

// At most `open` of the led recruits, best first: each scores (1 + 0.1 * need) * star weight while his
// group's need (target less depth and commitments) is 1 or more, else 0.5 * star weight with five stars,
// else nothing; the lower id on equal scores, and the group's need drops by one with each choice. Led ids
// that are not in the class, and a program that is not in the world, choose nobody.
std::vector<std::int64_t> choose_signings(const RecruitingWorld& world, std::int64_t program_id,
                                          std::span<const std::int64_t> led, const PositionCounts& committed,
                                          std::uint32_t open, std::uint32_t wave);

}  // namespace bt::recruiting
