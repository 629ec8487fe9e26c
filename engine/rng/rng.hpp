#pragma once
// Seeded random streams (PCG32, XSH RR 64/32) and the draws every part of the game makes from them.
// A stream is a plain value owned by its user; the number and order of draws a user makes decide
// every later value of its stream, so they are part of that user's behaviour.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>

namespace bt {

struct Rng {
    std::uint64_t state = 0;
    std::uint64_t inc = 0;  // always odd
};

inline constexpr std::uint64_t kRngMultiplier = 0x5851F42D4C957F2D;
inline constexpr std::uint64_t kDerivedStreamIncrement = 0xB47C73972972B7B7;
inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;  // the SplitMix64 step

constexpr Rng rng_new(std::uint64_t seed, std::uint64_t inc) { return Rng{(seed + inc) * kRngMultiplier + inc, inc}; }

constexpr std::uint32_t rng_next_u32(Rng& rng) {
    const std::uint64_t old = rng.state;
    rng.state = old * kRngMultiplier + rng.inc;
    const auto x = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto r = static_cast<unsigned>(old >> 59);
    return (x >> r) | (x << ((32U - r) & 31U));
}

// Two outputs, the first in the high half.
constexpr std::uint64_t rng_next_u64(Rng& rng) {
    const std::uint64_t high = rng_next_u32(rng);
    return (high << 32) | rng_next_u32(rng);
}

// A value in [0, 1) with 24 significant bits; one output.
constexpr double rng_uniform(Rng& rng) { return static_cast<double>(rng_next_u32(rng) >> 8) * 0x1p-24; }

// One step of the key fold: z = mix((z XOR key) + G), with the SplitMix64 finaliser as mix.
constexpr std::uint64_t fold_key(std::uint64_t z, std::uint64_t key) {
    std::uint64_t x = (z ^ key) + kGoldenGamma;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EB;
    return x ^ (x >> 31);
}

// The seed folded with the step constant itself, then the tag, then each key in order. Signed keys (ids, years) count
// as their 64-bit two's-complement value, unsigned ones (weeks, indexes) zero-extended. A caller with
// many items under one prefix may fold the prefix once and each item's key last with fold_key.
template <std::integral... Keys>
constexpr std::uint64_t hash_keys(std::uint64_t seed, std::uint64_t tag, Keys... keys) {
    std::uint64_t z = fold_key(fold_key(seed, kGoldenGamma), tag);
    ((z = fold_key(z, static_cast<std::uint64_t>(static_cast<std::int64_t>(keys)))), ...);
    return z;
}

template <std::integral... Keys>
constexpr Rng derive_stream(std::uint64_t seed, std::uint64_t tag, Keys... keys) {
    return rng_new(hash_keys(seed, tag, keys...), kDerivedStreamIncrement);
}

// A child stream seeded by the parent's next two outputs (computed on a copy: the parent is unchanged).
constexpr Rng rng_fork(const Rng& parent, std::uint64_t child_inc) {
    Rng copy = parent;
    return rng_new(rng_next_u64(copy), child_inc);
}

// Uniform in lo..=hi, by rejection from 64-bit draws (two outputs per try). hi < lo is a fatal error
// "empty range {lo}..={hi}".
std::uint32_t rng_gen_range(Rng& rng, std::uint32_t lo, std::uint32_t hi);
std::int32_t rng_gen_range(Rng& rng, std::int32_t lo, std::int32_t hi);

// Approximately standard normal in [-6, 6): twelve uniforms summed, minus 6 (twelve outputs).
double rng_normal(Rng& rng);

// Weighted choice by a linear scan over the weights (one output). A total weight that is not > 0 is a
// fatal error "no weight to draw from".
std::size_t rng_choose_weighted(Rng& rng, std::span<const double> weights);

// Weighted choice from cumulative weights by binary search (one output): the first index whose
// cumulative weight is above the draw, capped at the last index with a positive weight. The tables of
// names and places draw this way.
std::size_t rng_draw_cumulative(Rng& rng, std::span<const double> cumulative, std::size_t last_positive);

// Fisher-Yates from the top: n - 1 range draws, none for a list of one item or none.
template <std::ranges::random_access_range List>
void rng_shuffle(Rng& rng, List&& list) {
    const auto n = static_cast<std::int32_t>(std::ranges::size(list));
    auto first = std::ranges::begin(list);
    for (std::int32_t i = n - 1; i >= 1; --i) {
        const std::int32_t j = rng_gen_range(rng, 0, i);
        std::ranges::iter_swap(first + i, first + j);
    }
}

}  // namespace bt
