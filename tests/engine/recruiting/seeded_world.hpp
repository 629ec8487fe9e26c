#pragma once
// Small recruiting worlds drawn from a seed, for the properties of the signing period.

#include <cstdint>

#include "engine/recruiting/world.hpp"
#include "engine/rng/rng.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt::recruiting::testing {

// `programs` programs with a few rostered players and small roster limits, `recruits` recruits of every
// position and star level, and interest drawn from 0-99.
inline RecruitingWorld seeded_world(std::uint64_t seed, std::size_t programs, std::size_t recruits) {
    Rng rng = derive_stream(seed, 0x7E57);
    RecruitingWorld w;
    w.seed = static_cast<std::int64_t>(seed);
    w.year = 2031;
    for (std::size_t p = 0; p < programs; ++p) {
        RecruitProgram prog =
            program(static_cast<std::int64_t>(p) * 3 + 1, rng_gen_range(rng, 0, 12), rng_gen_range(rng, 0, 99));
        for (std::size_t pos = 0; pos < kEnumCount<Position>; ++pos) {
            add_depth(prog, static_cast<Position>(pos), static_cast<std::size_t>(rng_gen_range(rng, 0, 1)));
        }
        w.programs.push_back(prog);
    }
    for (std::size_t r = 0; r < recruits; ++r) {
        const auto position = static_cast<Position>(rng_gen_range(rng, 0, 10));
        const auto stars = static_cast<std::uint8_t>(rng_gen_range(rng, 1, 5));
        w.recruits.push_back(recruit(static_cast<std::int64_t>(r) * 2 + 100, position, stars, 50));
        std::vector<std::int32_t> row;
        for (std::size_t p = 0; p < programs; ++p) row.push_back(rng_gen_range(rng, 0, 99));
        w.interest.push_back(row);
    }
    return w;
}

}  // namespace bt::recruiting::testing
