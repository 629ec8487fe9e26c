#pragma once
// Streams whose next outputs a test chooses, and the message of a fatal error, for engine tests.

#include <cstdint>
#include <string>

#include "engine/core/fatal.hpp"
#include "engine/rng/rng.hpp"
#include "tests/support/thrown.hpp"

namespace bt::test {

// A state whose next output is `out`: the rotation (top five bits) is zero and the low 27 bits, which
// no output reads, stay free.
inline std::uint64_t state_with_output(std::uint32_t out) {
    std::uint64_t state = 0;
    auto bit = [&](int j) { return j < 59 ? (state >> j) & 1U : 0U; };
    for (int i = 31; i >= 0; --i) {
        const std::uint64_t b = ((out >> i) & 1U) ^ bit(45 + i);
        state |= b << (27 + i);
    }
    return state;
}

// A stream whose next two outputs are `first` and `second`.
inline Rng stream_with_outputs(std::uint32_t first, std::uint32_t second) {
    const std::uint64_t s1 = state_with_output(first);
    std::uint64_t s2 = state_with_output(second);
    if (((s2 - s1 * kRngMultiplier) & 1U) == 0) s2 |= 1U;  // keeps the increment odd
    return Rng{s1, s2 - s1 * kRngMultiplier};
}

inline void skip(Rng& rng, int outputs) {
    for (int i = 0; i < outputs; ++i) rng_next_u32(rng);
}

// The message of the fatal error `f` raises, or "(nothing thrown)".
template <typename F>
std::string fatal_message(F&& f) {
    return thrown_message<FatalError>(f);
}

}  // namespace bt::test
